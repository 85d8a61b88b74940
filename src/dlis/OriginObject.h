/*
 * Holds one ORIGIN object as public fields, filled by ParseObjectComponentData. Numeric fields
 * start at zero and text fields start empty.
 */
#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/EFLRComponents.h"

#include <cstdint>
#include <string>
#include <vector>

// One object of an ORIGIN set.
class OriginObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  // The origin number of this name is the key under which the origin collection files the object.
  DLIS_Types::OBNAME name;
  bool defining_origin = false;  // set by the origin collection
  std::string FILE_ID;
  std::string FILE_SET_NAME;
  int32_t FILE_SET_NUMBER = 0;
  int32_t FILE_NUMBER = 0;
  std::string FILE_TYPE;
  std::string PRODUCT;
  std::string VERSION;
  std::vector<std::string> PROGRAMS;
  DLIS_Types::DTIME CREATION_TIME;
  std::string ORDER_NUMBER;
  int32_t DESCENT_NUMBER = 0;
  int32_t RUN_NUMBER = 0;
  std::string WELL_ID;
  std::string WELL_NAME;
  std::string FIELD_NAME;
  // Keeps only the low 16 bits of the integer that was read.
  uint16_t PRODUCER_CODE = 0;
  std::string PRODUCER_NAME;
  std::string COMPANY;
  std::string NAME_SPACE_NAME;
  int32_t NAME_SPACE_VERSION = 0;
};
