/*
 * Parses one FRAME object into FrameObject fields by matching each attribute's label. Scalar
 * attributes set a present flag, numeric ones also keep their units, and a label that repeats
 * overwrites the earlier value.
 */
#include "dlis/FrameObject.h"

#include "dlis/AttributeReaders.h"

#include <stdexcept>

using namespace DlisAttributeReaders;

void FrameObject::ParseObjectComponentData(ObjectComponentData const& object) {
  name = object.name;
  for (AttributeComponentData const& a : object.attributes) {
    if (a.label == "DESCRIPTION") {
      DESCRIPTION = TextForm(a);
      DESCRIPTION_present = true;
    } else if (a.label == "CHANNELS") {
      // CHANNELS has no present flag, so when it is absent the list stays empty. Callers then
      // treat the frame as having no channels.
      CHANNELS = ObnameList(a);
    } else if (a.label == "INDEX-TYPE") {
      INDEX_TYPE = TextForm(a);
      INDEX_TYPE_present = true;
    } else if (a.label == "DIRECTION") {
      DIRECTION = TextForm(a);
      DIRECTION_present = true;
    } else if (a.label == "SPACING") {
      SPACING = DoubleForm(a);
      SPACING_units = a.units;
      SPACING_present = true;
    } else if (a.label == "INDEX-MIN") {
      INDEX_MIN = DoubleForm(a);
      INDEX_MIN_units = a.units;
      INDEX_MIN_present = true;
    } else if (a.label == "INDEX-MAX") {
      INDEX_MAX = DoubleForm(a);
      INDEX_MAX_units = a.units;
      INDEX_MAX_present = true;
    } else if (a.label == "ENCRYPTED") {
      continue;  // a standard FRAME attribute that the reader has no use for
    } else {
      // Any label other than the handled ones and ENCRYPTED throws, so the whole frame object is
      // refused.
      throw std::invalid_argument("Incorrect LABEL in FRAME Logical Record OBJECT");
    }
  }
}
