/*
 * Compares and formats OBNAME, OBJREF and DTIME values. The std::ostream operators give compact
 * one-line forms, which ToString captures through a string stream. The QDebug operators print a
 * labelled multi-line layout for diagnostics.
 */
#include "dlis/DLIS_Types.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace DLIS_Types {

bool operator==(OBNAME const& a, OBNAME const& b) {
  return a.copy_number == b.copy_number && a.identifier == b.identifier && a.origin == b.origin;
}

bool operator<(OBNAME const& a, OBNAME const& b) {
  // Origin decides first, so names with equal identifiers but different origins never sort
  // together.
  if (a.origin != b.origin) return a.origin < b.origin;
  if (a.copy_number != b.copy_number) return a.copy_number < b.copy_number;
  const std::size_t n = std::min(a.identifier.size(), b.identifier.size());
  // memcmp compares bytes as unsigned char, so byte 0xC0 sorts after 'A'. The n == 0 guard skips
  // the call for an empty identifier.
  const int c = n == 0 ? 0 : std::memcmp(a.identifier.data(), b.identifier.data(), n);
  if (c != 0) return c < 0;
  // With equal prefixes the shorter identifier comes first, so "AB" < "ABC".
  return a.identifier.size() < b.identifier.size();
}

std::ostream& operator<<(std::ostream& os, OBNAME const& name) {
  // The casts stop the uint8_t copy number from printing as a character. Example: origin 2, copy 0
  // and identifier DEPTH give 2&0&DEPTH.
  os << static_cast<unsigned long>(name.origin) << '&' << static_cast<unsigned>(name.copy_number) << '&';
  // write copies the identifier bytes as they are, zero bytes included.
  os.write(name.identifier.data(), static_cast<std::streamsize>(name.identifier.size()));
  return os;
}

std::ostream& operator<<(std::ostream& os, OBJREF const& ref) {
  os.write(ref.object_type.data(), static_cast<std::streamsize>(ref.object_type.size()));
  return os << ' ' << ref.name;
}

std::ostream& operator<<(std::ostream& os, DTIME const& t) {
  // Fill '0' together with setw zero-pads each field, and setw is repeated because it resets after
  // every insertion. Example: year 87, month 3, day 5, 14:07:09, millisecond 5 and zone 1 give
  // "1987-03-05 14:07:09.005 +1".
  const char old_fill = os.fill('0');
  os << (1900u + t.year) << '-' << std::setw(2) << unsigned(t.month) << '-' << std::setw(2) << unsigned(t.day)
     << ' ' << std::setw(2) << unsigned(t.hour) << ':' << std::setw(2) << unsigned(t.minute) << ':'
     << std::setw(2) << unsigned(t.second) << '.' << std::setw(3) << unsigned(t.millisecond) << " +"
     << unsigned(t.time_zone);
  // Restores the caller's fill character so that later output is not zero-padded.
  os.fill(old_fill);
  return os;
}

namespace {
template <typename T>
std::string Text(T const& v) {
  std::ostringstream os;
  os << v;
  return os.str();
}
}  // namespace

std::string ToString(OBNAME const& name) { return Text(name); }
std::string ToString(OBJREF const& ref) { return Text(ref); }
std::string ToString(DTIME const& time) { return Text(time); }

QDebug operator<<(QDebug debug, OBNAME const& name) {
  debug << "\t\tOBNAME\n"
        << "\t\t     Origin Reference : " << name.origin << "\n"
        << "\t\t     Copy Number : " << unsigned(name.copy_number) << "\n"
        << "\t\t     Identifier : " << QString::fromStdString(name.identifier) << "\n";
  return debug;
}

QDebug operator<<(QDebug debug, OBJREF const& ref) {
  debug << "OBJREF\n"
        << "     Type : " << QString::fromStdString(ref.object_type) << "\n"
        << "     Name : " << ref.name << "\n";
  return debug;
}

QDebug operator<<(QDebug debug, DTIME const& t) {
  debug << "DTIME\n"
        << "     Year : " << 1900u + t.year << "\n"
        << "     Month : " << unsigned(t.month) << "\n"
        << "     Day : " << unsigned(t.day) << "\n"
        << "     Hour : " << unsigned(t.hour) << "\n"
        << "     Minute : " << unsigned(t.minute) << "\n"
        << "     Second : " << unsigned(t.second) << "\n"
        << "     Millisecond : " << unsigned(t.millisecond) << "\n"
        << "     Timezone : " << unsigned(t.time_zone) << "\n";
  return debug;
}

}  // namespace DLIS_Types
