#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/EFLRComponents.h"

#include <cstdint>
#include <string>
#include <vector>

// One object of a FRAME set.
class FrameObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  DLIS_Types::OBNAME name;
  std::string DESCRIPTION;
  bool DESCRIPTION_present = false;
  std::vector<DLIS_Types::OBNAME> CHANNELS;
  // One representation code per value column, filled by the frame collection.
  std::vector<uint8_t> representation_codes;
  std::string INDEX_TYPE;
  bool INDEX_TYPE_present = false;
  std::string DIRECTION;
  bool DIRECTION_present = false;
  double SPACING = 0.0;
  std::string SPACING_units;
  bool SPACING_present = false;
  double INDEX_MIN = 0.0;
  std::string INDEX_MIN_units;
  bool INDEX_MIN_present = false;
  double INDEX_MAX = 0.0;
  std::string INDEX_MAX_units;
  bool INDEX_MAX_present = false;
};
