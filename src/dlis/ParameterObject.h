#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/DLIS_Value.h"
#include "dlis/EFLRComponents.h"

#include <cstdint>
#include <string>

// One object of a PARAMETER set. VALUES refers to the bytes of its record.
class ParameterObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  DLIS_Types::OBNAME name;
  DLIS_Value VALUES;
  uint8_t VALUES_representation_code = 0;
  std::string VALUES_units;
  std::string LONG_NAME;
};
