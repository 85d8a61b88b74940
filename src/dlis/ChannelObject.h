#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/DLIS_Value.h"
#include "dlis/EFLRComponents.h"

#include <cstdint>
#include <string>
#include <vector>

// One object of a CHANNEL set. DIMENSION refers to the bytes of the record it
// came from; the logical file keeps those while it lives.
class ChannelObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  // Values the channel contributes to each frame row: the product of the
  // DIMENSION elements, taken in 64 bits; 1 without DIMENSION data or with a
  // DIMENSION of no elements (a scalar); 0 when an element is 0 or negative.
  int64_t CalculateNumberOfSeparateValues() const;
  // One column name per value, in frame order. Throws std::invalid_argument
  // when the channel has more values than max_values.
  std::vector<std::string> GenerateChannelNames(int64_t max_values = INT64_MAX) const;

  DLIS_Types::OBNAME name;
  std::string LONG_NAME;
  std::string PROPERTIES;
  uint8_t REPRESENTATION_CODE = 0;
  std::string UNITS;
  DLIS_Value DIMENSION;
  int32_t ELEMENT_LIMIT = 0;
};
