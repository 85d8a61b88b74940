#include "dlis/SLB_440_CHANNEL_Object.h"

#include <cstdio>

// Fills one 440-CHANNEL object from its parsed component; a label given twice keeps its last
// value.
void SLB_440_CHANNEL_Object::ParseObjectComponentData(ObjectComponentData const& object) {
  name = object.name;
  for (AttributeComponentData const& a : object.attributes) {
    if (a.label == "DISPLAY-UNITS") {
      DISPLAY_UNITS = a.value.ConvertToString();
    } else if (a.label == "STORAGE-UNITS") {
      STORAGE_UNITS = a.value.ConvertToString();
    } else if (a.label == "TOOL_STRING_MEASURE_POINT_OFFSET") {
      char buf[400];  // "%f" of the largest float fits
      // The value is narrowed to float before "%f" prints it with six decimals, so 1.5 with units
      // "m" becomes "1.500000 m".
      std::snprintf(buf, sizeof buf, "%f", double(static_cast<float>(a.value.ConvertToFloatingPoint())));
      TOOL_STRING_MEASURE_POINT_OFFSET = std::string(buf) + " " + a.units;
    } else if (a.label == "MULTI_INSTANCE_RAW_NAME") {
      MULTI_INSTANCE_RAW_NAME = a.value.ConvertToString();
    }
    // A private set: attributes outside this list are passed over.
  }
}
