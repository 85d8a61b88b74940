/*
 * Datum, vertical zero, elevations, declination and three named coordinates of a well reference; a
 * number that is not given stays 0 and a text stays empty.
 */
#pragma once

#include "dlis/EFLRComponents.h"

#include <string>

// The object of a WELL-REFERENCE set (no name kept).
class WellReferencePointObject {
 public:
  void ParseObjectComponentData(ObjectComponentData const& object);

  std::string PERMANENT_DATUM;
  std::string VERTICAL_ZERO;
  float PERMANENT_DATUM_ELEVATION = 0.0f;
  float ABOVE_PERMANENT_DATUM = 0.0f;
  float MAGNETIC_DECLINATION = 0.0f;
  std::string COORDINATE_1_NAME;
  float COORDINATE_1_VALUE = 0.0f;
  std::string COORDINATE_2_NAME;
  float COORDINATE_2_VALUE = 0.0f;
  std::string COORDINATE_3_NAME;
  float COORDINATE_3_VALUE = 0.0f;
};
