/*
 * Decodes DLIS values by representation code into int, double, string, OBNAME or DTIME. ReadValue
 * measures count_ elements from a byte range and stores where they start and where the range ends.
 * The value keeps pointers, not a copy, so those bytes must stay alive while it is converted. Each
 * converter decodes from the cursor it is given (one element, or every element for UVARI text) and
 * writes the cursor back past what it read. The converters differ in which codes they refuse, in
 * whether unknown codes give a neutral result, and in how they treat a value without data.
 */
#include "dlis/DLIS_Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

using namespace DLIS_file;

namespace {

std::string Code(uint8_t code) { return std::to_string(code); }

// Codes that ConvertToInt, ConvertToFloatingPoint and ConvertToString refuse before decoding.
bool IsUnsupported(uint8_t code) {
  switch (code) {
    case FSHORT: case FSING1: case FSING2: case ISINGL: case VSINGL:
    case FDOUB1: case FDOUB2: case CSINGL: case CDOUBL: case ATTREF:
      return true;
    default:
      return false;
  }
}

// Code 0 and every code numerically above UNITS count as unknown. The int, floating-point and
// string converters give 0, 0.0 or an empty string for them instead of throwing.
bool IsUnknown(uint8_t code) { return code == 0 || code > UNITS; }

int32_t TruncateToInt(double v) {
  // Truncates toward zero: 3.9 gives 3 and -3.9 gives -3. NaN fails both comparisons, so NaN and
  // values outside int32, such as 3e9, give INT32_MIN.
  const double t = std::trunc(v);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

// The rules of std::stoi without its exceptions: 0 when no number or out of range.
int32_t TextToInt(std::string const& text) {
  // errno is reset so that an ERANGE left by an earlier call is not mistaken for this one.
  errno = 0;
  char* stop = nullptr;
  // Leading whitespace is skipped and parsing stops at the first non-digit. "12abc" gives 12 and
  // "abc" gives 0. "3000000000" fits long long but not int32, so it also gives 0.
  const long long v = std::strtoll(text.c_str(), &stop, 10);
  if (stop == text.c_str() || errno == ERANGE) return 0;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(v);
}

// The rules of std::stod without its exceptions: 0.0 when no number or out of range.
double TextToDouble(std::string const& text) {
  errno = 0;
  char* stop = nullptr;
  const double v = std::strtod(text.c_str(), &stop);
  // Overflow such as "1e999" sets ERANGE and gives 0.0.
  if (stop == text.c_str() || errno == ERANGE) return 0.0;
  return v;
}

std::string FixedText(double v) {
  char buf[400];  // "%f" of the largest double takes 316 characters
  // "%f" prints six decimals, so 1.5 gives "1.500000".
  std::snprintf(buf, sizeof buf, "%f", v);
  return buf;
}

[[noreturn]] void NullValue(const char* function) {
  throw std::invalid_argument(std::string(function) + ": Trying to convert null pointer value.");
}

}  // namespace

DLIS_Value::DLIS_Value(DLIS_file::REPRESENTATION_CODES code, uint32_t count) : code_(code), count_(count) {}

void DLIS_Value::ReadValue(const char*& position, const char* end) {
  if (position == nullptr) NullValue("void DLIS_Value::ReadValue(const char*&)");
  uint64_t extent = 0;
  // All count_ elements are measured against end before anything is stored. A value running past
  // the record throws with location_ and end_ unchanged.
  if (!MeasureValues(code_, position, count_, end, extent))
    throw std::invalid_argument("ReadValue: value of representation code " + Code(code_) +
                                " extends beyond the end of the logical record");
  location_ = position;
  end_ = end;
  // Moves the caller past every element, so consecutive values in a record are read by repeated
  // calls.
  position += extent;
}

int32_t DLIS_Value::ConvertToInt(const char*& position) const {
  // A value that was never read gives 0 and leaves position untouched.
  if (location_ == nullptr) return 0;
  const char* p = Start(position);
  // An unknown code decodes nothing; position only takes Start's result.
  if (IsUnknown(code_)) {
    position = p;
    return 0;
  }
  if (IsUnsupported(code_)) throw std::invalid_argument("ConvertToInt(): Unsupported representation code: " + Code(code_));
  int32_t r = 0;
  switch (code_) {
    // Floating codes go through TruncateToInt, so 2.7 gives 2.
    case FSINGL: r = TruncateToInt(ReadFSINGL(p, end_)); break;
    case FDOUBL: r = TruncateToInt(ReadFDOUBL(p, end_)); break;
    case SSHORT: r = ReadSSHORT(p, end_); break;
    case SNORM: r = ReadSNORM(p, end_); break;
    case SLONG: r = ReadSLONG(p, end_); break;
    case USHORT: r = ReadUSHORT(p, end_); break;
    case UNORM: r = ReadUNORM(p, end_); break;
    case ULONG: r = static_cast<int32_t>(ReadULONG(p, end_)); break;
    case UVARI: r = static_cast<int32_t>(ReadUVARI(p, end_)); break;
    case ORIGIN: r = static_cast<int32_t>(ReadORIGIN(p, end_)); break;
    case STATUS: r = ReadSTATUS(p, end_); break;
    // Text codes go through TextToInt, so non-numeric text gives 0 instead of throwing.
    case IDENT: r = TextToInt(ReadIDENT(p, end_)); break;
    case ASCII: r = TextToInt(ReadASCII(p, end_)); break;
    case DTIME: throw std::invalid_argument("ConvertToInt(): Cannot convert DTIME to integer");
    case OBNAME: throw std::invalid_argument("ConvertToInt(): Cannot convert OBNAME to integer");
    case OBJREF: throw std::invalid_argument("ConvertToInt(): Cannot convert OBJREF to integer");
    case UNITS: throw std::invalid_argument("ConvertToInt(): Cannot convert UNITS to integer");
    default: break;
  }
  // Written back only after a successful decode, so a throw leaves the caller's position
  // unchanged.
  position = p;
  return r;
}

DLIS_Types::LogDataType DLIS_Value::ConvertToFloatingPoint(const char*& position) const {
  // Unlike ConvertToInt, a value without data is refused only when no position is given either.
  if (location_ == nullptr && position == nullptr)
    NullValue("DLIS_Types::LogDataType DLIS_Value::ConvertToFloatingPoint(const char*&) const");
  const char* p = Start(position);
  if (IsUnknown(code_)) {
    position = p;
    return 0.0;
  }
  // The message comes from FloatingPointRefusal, so it matches what a caller gets by asking that
  // function first.
  if (IsUnsupported(code_)) throw std::invalid_argument(FloatingPointRefusal(code_));
  // A position given for a value without data has no known end: measure from the position
  // only when the value itself carries its end.
  const char* end = end_;
  double r = 0.0;
  switch (code_) {
    case FSINGL: r = ReadFSINGL(p, end); break;
    case FDOUBL: r = ReadFDOUBL(p, end); break;
    case SSHORT: r = ReadSSHORT(p, end); break;
    case SNORM: r = ReadSNORM(p, end); break;
    case SLONG: r = ReadSLONG(p, end); break;
    case USHORT: r = ReadUSHORT(p, end); break;
    case UNORM: r = ReadUNORM(p, end); break;
    case ULONG: r = ReadULONG(p, end); break;
    case UVARI: r = ReadUVARI(p, end); break;
    case ORIGIN: r = ReadORIGIN(p, end); break;
    case STATUS: r = ReadSTATUS(p, end); break;
    // ASCII text is parsed by TextToDouble. IDENT, which ConvertToInt accepts, is refused here.
    case ASCII: r = TextToDouble(ReadASCII(p, end)); break;
    case IDENT: case DTIME: case OBNAME: case OBJREF: case UNITS:
      throw std::invalid_argument(FloatingPointRefusal(code_));
    default: break;
  }
  position = p;
  return r;
}

// Gives the message ConvertToFloatingPoint throws for a code, or an empty string for codes it
// converts, unknown codes included. FSINGL and code 0 give empty; IDENT gives the "Cannot convert
// IDENT" text.
std::string DLIS_Value::FloatingPointRefusal(uint8_t code) {
  if (IsUnknown(code)) return std::string();
  if (IsUnsupported(code)) return "ConvertToFloatingPoint(): Unsupported representation code: " + Code(code);
  const char* name = nullptr;
  switch (code) {
    case IDENT: name = "IDENT"; break;
    case DTIME: name = "DTIME"; break;
    case OBNAME: name = "OBNAME"; break;
    case OBJREF: name = "OBJREF"; break;
    case UNITS: name = "UNITS"; break;
    default: return std::string();
  }
  return std::string("ConvertToFloatingPoint(): Cannot convert ") + name + " to floating point";
}

double DLIS_Value::ConvertToDouble(const char*& position) const {
  // Stricter than ConvertToFloatingPoint: there is no unknown-code shortcut, so code 0 reaches
  // default and throws. ORIGIN and STATUS are also refused.
  if (location_ == nullptr && position == nullptr) NullValue("double DLIS_Value::ConvertToDouble(const char*&) const");
  const char* p = Start(position);
  double r = 0.0;
  switch (code_) {
    case FSHORT:
      // FSHORT gets the ConvertToFloatingPoint wording, while the other unsupported codes reach
      // default with the ConvertToDouble wording.
      throw std::invalid_argument("ConvertToFloatingPoint(): Unsupported representation code: " + Code(code_));
    case FSINGL: r = ReadFSINGL(p, end_); break;
    case FDOUBL: r = ReadFDOUBL(p, end_); break;
    case SSHORT: r = ReadSSHORT(p, end_); break;
    case SNORM: r = ReadSNORM(p, end_); break;
    case SLONG: r = ReadSLONG(p, end_); break;
    case USHORT: r = ReadUSHORT(p, end_); break;
    case UNORM: r = ReadUNORM(p, end_); break;
    case ULONG: r = ReadULONG(p, end_); break;
    case UVARI: r = ReadUVARI(p, end_); break;
    case ASCII: r = TextToDouble(ReadASCII(p, end_)); break;
    case IDENT: throw std::invalid_argument("ConvertToFloatingPoint(): Cannot convert IDENT to floating point");
    case OBNAME: throw std::invalid_argument("ConvertToFloatingPoint(): Cannot convert OBNAME to floating point");
    case UNITS: throw std::invalid_argument("ConvertToFloatingPoint(): Cannot convert UNITS to floating point");
    case DTIME: throw std::invalid_argument("ConvertToDouble(): Cannot convert DTIME to double");
    case ORIGIN: throw std::invalid_argument("ConvertToDouble(): Cannot convert ORIGIN to double");
    case OBJREF: throw std::invalid_argument("ConvertToDouble(): Cannot convert OBJREF to double");
    case STATUS: throw std::invalid_argument("ConvertToDouble(): Cannot convert STATUS to double");
    default: throw std::invalid_argument("ConvertToDouble(): Unsupported representation code: " + Code(code_));
  }
  position = p;
  return r;
}

std::string DLIS_Value::ConvertToString(const char*& position) const {
  // A value that was never read gives an empty string and leaves position untouched.
  if (location_ == nullptr) return std::string();
  const char* p = Start(position);
  if (IsUnknown(code_)) {
    position = p;
    return std::string();
  }
  if (IsUnsupported(code_))
    throw std::invalid_argument("ConvertToString(): Unsupported representation code: " + Code(code_));
  std::string r;
  switch (code_) {
    case FSINGL: r = FixedText(ReadFSINGL(p, end_)); break;
    case FDOUBL: r = FixedText(ReadFDOUBL(p, end_)); break;
    case SSHORT: r = std::to_string(int(ReadSSHORT(p, end_))); break;
    case SNORM: r = std::to_string(int(ReadSNORM(p, end_))); break;
    case SLONG: r = std::to_string(ReadSLONG(p, end_)); break;
    case USHORT: r = std::to_string(unsigned(ReadUSHORT(p, end_))); break;
    case UNORM: r = std::to_string(unsigned(ReadUNORM(p, end_))); break;
    case ULONG: r = std::to_string(ReadULONG(p, end_)); break;
    case ORIGIN: r = std::to_string(ReadORIGIN(p, end_)); break;
    case UVARI:
      // UVARI is the only code read whole in one call. Count 1 gives "7", count 3 gives "[1, 2,
      // 3]" and count 0 gives "[]", and position ends after all the elements.
      if (count_ == 1) {
        r = std::to_string(ReadUVARI(p, end_));
      } else {
        r = "[";
        for (uint32_t i = 0; i < count_; ++i) {
          if (i > 0) r += ", ";
          r += std::to_string(ReadUVARI(p, end_));
        }
        r += "]";
      }
      break;
    case IDENT: r = ReadIDENT(p, end_); break;
    case ASCII: r = ReadASCII(p, end_); break;
    case UNITS: r = ReadUNITS(p, end_); break;
    case DTIME: r = DLIS_Types::ToString(ReadDTIME(p, end_)); break;
    case OBNAME: r = DLIS_Types::ToString(ReadOBNAME(p, end_)); break;
    case OBJREF: r = DLIS_Types::ToString(ReadOBJREF(p, end_)); break;
    // Any nonzero STATUS prints "true".
    case STATUS: r = ReadSTATUS(p, end_) != 0 ? "true" : "false"; break;
    default: break;
  }
  position = p;
  return r;
}

DLIS_Types::OBNAME DLIS_Value::ConvertToOBNAME(const char*& position) const {
  // A value without data returns a default OBNAME (origin 0, copy 0, empty identifier) before the
  // code is checked, even when the code is not OBNAME.
  if (location_ == nullptr) return DLIS_Types::OBNAME();
  if (code_ != OBNAME)
    throw std::invalid_argument("ConvertToOBNAME(): Cannot convert representation code: " + Code(code_) + " to OBNAME");
  const char* p = Start(position);
  DLIS_Types::OBNAME r = ReadOBNAME(p, end_);
  position = p;
  return r;
}

DLIS_Types::DTIME DLIS_Value::ConvertToDTIME(const char*& position) const {
  if (location_ == nullptr && position == nullptr)
    NullValue("DLIS_Types::DTIME DLIS_Value::ConvertToDTIME(const char*&) const");
  // Unlike ConvertToOBNAME, a missing value throws instead of returning a default, and the code
  // must be exactly DTIME.
  if (code_ != DTIME)
    throw std::invalid_argument("ConvertToDTIME(): Cannot convert representation code: " + Code(code_) + " to DTIME");
  const char* p = Start(position);
  DLIS_Types::DTIME r = ReadDTIME(p, end_);
  position = p;
  return r;
}

int32_t DLIS_Value::ConvertToInt() const {
  // Starts from a null cursor and decodes one element; where reading stopped is discarded.
  const char* p = nullptr;
  return ConvertToInt(p);
}

DLIS_Types::LogDataType DLIS_Value::ConvertToFloatingPoint() const {
  const char* p = nullptr;
  return ConvertToFloatingPoint(p);
}

std::string DLIS_Value::ConvertToString() const {
  const char* p = nullptr;
  return ConvertToString(p);
}

int32_t CalculateIntValueProduct(DLIS_Value const& value) {
  // No data or zero elements give 0, not the empty product 1.
  if (!value.HasData() || value.GetCount() == 0) return 0;
  const char* p = nullptr;
  // p is carried across the calls, so each ConvertToInt continues after the element before it.
  // Example: elements 3 and 4 give 12.
  int64_t product = value.ConvertToInt(p);
  for (uint32_t i = 1; i < value.GetCount(); ++i) {
    product *= value.ConvertToInt(p);
    // Each factor and the running product fit int32, so the int64 multiplication cannot overflow
    // before this check. 70000 × 70000 = 4.9e9 is caught here.
    if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
      throw std::invalid_argument("CalculateIntValueProduct(): the product of the value's " +
                                  std::to_string(value.GetCount()) + " elements does not fit a 32-bit integer");
  }
  // An element with an unknown code converts to 0, which makes the whole product 0.
  return static_cast<int32_t>(product);
}
