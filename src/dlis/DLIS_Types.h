#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class QDebug;

// Small value types of the DLIS reader: object names, object references,
// date-times and the numeric type of decoded values.
namespace DLIS_Types {

using LogDataType = double;

struct OBNAME {
  uint32_t origin = 0;
  uint8_t copy_number = 0;
  std::string identifier;
};

struct OBJREF {
  std::string object_type;
  OBNAME name;
};

struct DTIME {
  uint8_t year = 0;  // years since 1900
  uint8_t month = 0;
  uint8_t time_zone = 0;
  uint8_t day = 0;
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;
  uint16_t millisecond = 0;
};

bool operator==(OBNAME const& a, OBNAME const& b);
inline bool operator!=(OBNAME const& a, OBNAME const& b) { return !(a == b); }
// Origin, then copy number, then identifier bytes compared as unsigned bytes.
bool operator<(OBNAME const& a, OBNAME const& b);

// "origin&copy&identifier"
std::ostream& operator<<(std::ostream& os, OBNAME const& name);
// "type origin&copy&identifier"
std::ostream& operator<<(std::ostream& os, OBJREF const& ref);
// "YYYY-MM-DD hh:mm:ss.mmm +z"
std::ostream& operator<<(std::ostream& os, DTIME const& time);

std::string ToString(OBNAME const& name);
std::string ToString(OBJREF const& ref);
std::string ToString(DTIME const& time);

QDebug operator<<(QDebug debug, OBNAME const& name);
QDebug operator<<(QDebug debug, OBJREF const& ref);
QDebug operator<<(QDebug debug, DTIME const& time);

}  // namespace DLIS_Types
