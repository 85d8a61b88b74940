/*
 * Holds one 440-CHANNEL object: its name and four texts, which stay empty when the attribute is
 * absent.
 */
#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/EFLRComponents.h"

#include <string>

// One object of the private 440-CHANNEL set.
class SLB_440_CHANNEL_Object {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  DLIS_Types::OBNAME name;
  std::string DISPLAY_UNITS;
  std::string STORAGE_UNITS;
  std::string TOOL_STRING_MEASURE_POINT_OFFSET;
  std::string MULTI_INSTANCE_RAW_NAME;
};
