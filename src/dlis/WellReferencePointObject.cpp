/*
 * Reads the object of a WELL-REFERENCE set into text and float fields; numbers go through
 * ConvertToFloatingPoint and are narrowed to float, and an unknown label throws without naming it.
 */
#include "dlis/WellReferencePointObject.h"

#include "dlis/AttributeReaders.h"

#include <stdexcept>

using namespace DlisAttributeReaders;

namespace {
// Narrowing to float keeps about seven significant digits of the decoded value.
float Single(AttributeComponentData const& a) { return static_cast<float>(a.value.ConvertToFloatingPoint()); }
}  // namespace

// The object's name is not read; a label given twice keeps its last value.
void WellReferencePointObject::ParseObjectComponentData(ObjectComponentData const& object) {
  for (AttributeComponentData const& a : object.attributes) {
    const std::string& l = a.label;
    if (l == "PERMANENT-DATUM") PERMANENT_DATUM = TextForm(a);
    else if (l == "VERTICAL-ZERO") VERTICAL_ZERO = TextForm(a);
    else if (l == "PERMANENT-DATUM-ELEVATION") PERMANENT_DATUM_ELEVATION = Single(a);
    else if (l == "ABOVE-PERMANENT-DATUM") ABOVE_PERMANENT_DATUM = Single(a);
    else if (l == "MAGNETIC-DECLINATION") MAGNETIC_DECLINATION = Single(a);
    else if (l == "COORDINATE-1-NAME") COORDINATE_1_NAME = TextForm(a);
    else if (l == "COORDINATE-1-VALUE") COORDINATE_1_VALUE = Single(a);
    else if (l == "COORDINATE-2-NAME") COORDINATE_2_NAME = TextForm(a);
    else if (l == "COORDINATE-2-VALUE") COORDINATE_2_VALUE = Single(a);
    else if (l == "COORDINATE-3-NAME") COORDINATE_3_NAME = TextForm(a);
    else if (l == "COORDINATE-3-VALUE") COORDINATE_3_VALUE = Single(a);
    else throw std::invalid_argument("Incorrect LABEL in Well Reference Logical Record OBJECT");
  }
}
