#include "dlis/ParameterObject.h"

void ParameterObject::ParseObjectComponentData(ObjectComponentData const& object) {
  name = object.name;
  for (AttributeComponentData const& a : object.attributes) {
    if (a.label == "VALUES") {
      VALUES = a.value;
      VALUES_representation_code = static_cast<uint8_t>(a.value.GetRepresentationCode());
      VALUES_units = a.units;
    } else if (a.label == "LONG-NAME") {
      LONG_NAME = a.value.ConvertToString();
    }
    // every other attribute (DIMENSION, AXIS, ZONES, private ones) is passed over
  }
}
