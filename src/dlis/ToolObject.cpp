/*
 * Builds a ToolObject from one parsed TOOL object: texts are kept as text, the three name lists
 * grow with each matching attribute, STATUS keeps a byte, and any other label throws with the
 * label in the message.
 */
#include "dlis/ToolObject.h"

#include "dlis/AttributeReaders.h"

#include <stdexcept>

using namespace DlisAttributeReaders;

namespace {
// Appends instead of replacing, so a list label given twice gathers both lists.
void Append(std::vector<DLIS_Types::OBNAME>& list, std::vector<DLIS_Types::OBNAME> const& more) {
  list.insert(list.end(), more.begin(), more.end());
}
}  // namespace

void ToolObject::ParseObjectComponentData(ObjectComponentData const& object) {
  name = object.name;
  for (AttributeComponentData const& a : object.attributes) {
    if (a.label == "DESCRIPTION") DESCRIPTION = TextForm(a);
    else if (a.label == "TRADEMARK-NAME") TRADEMARK_NAME = TextForm(a);
    else if (a.label == "GENERIC-NAME") GENERIC_NAME = TextForm(a);
    else if (a.label == "PARTS") Append(PARTS, ObnameList(a));
    else if (a.label == "STATUS") STATUS = static_cast<uint8_t>(IntForm(a) & 0xFF);
    else if (a.label == "CHANNELS") Append(CHANNELS, ObnameList(a));
    else if (a.label == "PARAMETERS") Append(PARAMETERS, ObnameList(a));
    else throw std::invalid_argument("Incorrect LABEL in TOOLS Logical Record OBJECT: " + a.label);
  }
}
