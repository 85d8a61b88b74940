/*
 * One decoded TOOL object: its name, three texts, a status byte that stays 0 until set, and three
 * lists of object names.
 */
#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/EFLRComponents.h"

#include <cstdint>
#include <string>
#include <vector>

// One object of a TOOL set.
class ToolObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  DLIS_Types::OBNAME name;
  std::string DESCRIPTION;
  std::string TRADEMARK_NAME;
  std::string GENERIC_NAME;
  std::vector<DLIS_Types::OBNAME> PARTS;
  uint8_t STATUS = 0;
  std::vector<DLIS_Types::OBNAME> CHANNELS;
  std::vector<DLIS_Types::OBNAME> PARAMETERS;
};
