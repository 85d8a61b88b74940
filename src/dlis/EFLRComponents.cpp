/*
 * Prints decoded EFLR components to a QDebug stream for diagnostics. An object prints its name and
 * then each of its attributes; an attribute prints its elements, label, count, representation code
 * and units.
 */
#include "dlis/EFLRComponents.h"

#include <QDebug>
#include <QStringList>

QDebug operator<<(QDebug debug, AttributeComponentData const& a) {
  QStringList elements;
  const char* p = nullptr;
  // The loop does not run when the value has no data, so the value list prints empty. UVARI
  // elements print as unsigned numbers, other codes through the string conversion, with the cursor
  // p handed to each call in turn.
  for (uint32_t i = 0; i < a.value.GetCount() && a.value.HasData(); ++i) {
    if (a.value.GetRepresentationCode() == DLIS_file::UVARI)
      elements << QString::number(static_cast<uint32_t>(a.value.ConvertToInt(p)));
    else
      elements << QString::fromStdString(a.value.ConvertToString(p));
  }
  debug << "\t\tAttributeComponentData\n"
        << "\t\t     Value : " << elements << "\n"
        << "\t\t     Label : " << QString::fromStdString(a.label) << "\n"
        << "\t\t     Count : " << a.value.GetCount() << "\n"
        << "\t\t     Representation Code" << unsigned(a.value.GetRepresentationCode()) << "\n"
        << "\t\t     Units : " << QString::fromStdString(a.units) << "\n";
  return debug;
}

QDebug operator<<(QDebug debug, ObjectComponentData const& o) {
  debug << o.name << "\n";
  for (AttributeComponentData const& a : o.attributes) debug << a;
  return debug;
}
