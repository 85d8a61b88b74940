/*
 * Reads a FILE-HEADER object's SEQUENCE-NUMBER and ID as text. Any other label throws, and a label
 * given twice keeps its last value.
 */
#include "dlis/FileHeaderObject.h"

#include <stdexcept>

void FileHeaderObject::ParseObjectComponentData(ObjectComponentData const& object) {
  for (AttributeComponentData const& a : object.attributes) {
    if (a.label == "SEQUENCE-NUMBER") SEQUENCE_NUMBER = a.value.ConvertToString();
    else if (a.label == "ID") ID = a.value.ConvertToString();
    else throw std::invalid_argument("Incorrect LABEL in FILE-HEADER Logical Record OBJECT");
  }
}
