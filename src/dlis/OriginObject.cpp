/*
 * Copies the attributes of one ORIGIN object into OriginObject's fields, choosing the field by
 * exact, case-sensitive label. A label outside the listed set throws invalid_argument, which ends
 * parsing of the whole object.
 */
#include "dlis/OriginObject.h"

#include "dlis/AttributeReaders.h"

#include <stdexcept>

using namespace DlisAttributeReaders;

// Name is always replaced. A field whose label the object lacks keeps its earlier value.
void OriginObject::ParseObjectComponentData(ObjectComponentData const& object) {
  name = object.name;
  for (AttributeComponentData const& a : object.attributes) {
    const std::string& l = a.label;
    // If a label appears twice in one object, the later value overwrites the earlier one. PROGRAMS
    // is the exception.
    if (l == "FILE-ID") FILE_ID = TextForm(a);
    else if (l == "FILE-SET-NAME") FILE_SET_NAME = TextForm(a);
    else if (l == "FILE-SET-NUMBER") FILE_SET_NUMBER = IntForm(a);
    else if (l == "FILE-NUMBER") FILE_NUMBER = IntForm(a);
    else if (l == "FILE-TYPE") FILE_TYPE = TextForm(a);
    else if (l == "PRODUCT") PRODUCT = TextForm(a);
    else if (l == "VERSION") VERSION = TextForm(a);
    else if (l == "PROGRAMS") {
      // PROGRAMS is appended to rather than replaced, so parsing the same object twice lists its
      // programs twice.
      std::vector<std::string> more = TextList(a);
      PROGRAMS.insert(PROGRAMS.end(), more.begin(), more.end());
    } else if (l == "CREATION-TIME") {
      const char* p = nullptr;
      CREATION_TIME = a.value.ConvertToDTIME(p);
    } else if (l == "ORDER-NUMBER") ORDER_NUMBER = TextForm(a);
    else if (l == "DESCENT-NUMBER") DESCENT_NUMBER = IntForm(a);
    else if (l == "RUN-NUMBER") RUN_NUMBER = IntForm(a);
    else if (l == "WELL-ID") WELL_ID = TextForm(a);
    else if (l == "WELL-NAME") WELL_NAME = TextForm(a);
    else if (l == "FIELD-NAME") FIELD_NAME = TextForm(a);
    else if (l == "PRODUCER-CODE") PRODUCER_CODE = static_cast<uint16_t>(IntForm(a) & 0xFFFF);
    else if (l == "PRODUCER-NAME") PRODUCER_NAME = TextForm(a);
    else if (l == "COMPANY") COMPANY = TextForm(a);
    else if (l == "NAME-SPACE-NAME") NAME_SPACE_NAME = TextForm(a);
    else if (l == "NAME-SPACE-VERSION") NAME_SPACE_VERSION = IntForm(a);
    else throw std::invalid_argument("Incorrect LABEL in Origin Logical Record OBJECT");
  }
}
