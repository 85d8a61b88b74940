/*
 * Decodes big-endian DLIS representation codes from two sources: a byte cursor bounded by the end
 * of its logical record, and a file stream. Cursor readers call Need before touching bytes and
 * throw invalid_argument naming the reader and code, so a cursor only ever advances past a whole
 * value. Stream readers read a value's bytes into a local buffer and decode them with the cursor
 * readers. Measure functions size variable-size values without decoding them and return 0 for
 * values that do not fit; Walk, MeasureValues and the Length functions build on them.
 */
#include "dlis/RepresentationCodes.h"
#include "dlis/BigEndian.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace DLIS_file {

namespace {

using namespace big_endian;

// Marked noreturn, so callers need no path after it.
[[noreturn]] void Beyond(const char* reader, uint8_t code) {
  throw std::invalid_argument(std::string(reader) + ": value of representation code " + std::to_string(code) +
                              " extends beyond the end of the logical record");
}

inline void Need(const char* p, const char* end, uint64_t n, const char* reader, uint8_t code) {
  // A null p, an end before p, or fewer than n bytes left all count as too short. End - p is only
  // converted after end >= p is known.
  if (p == nullptr || end < p || uint64_t(end - p) < n) Beyond(reader, code);
}

// Bytes of one UVARI by its first byte.
inline uint32_t UvariSize(uint8_t b) { return b < 0x80 ? 1 : (b < 0xC0 ? 2 : 4); }

// Measures one value of a variable-size code at p; 0 when it would pass end.
uint64_t MeasureUVARI(const char* p, const char* end) {
  // Empty input measures 0, which every caller reads as "does not fit".
  if (p >= end) return 0;
  // The width comes from the first byte: below 0x80 is one byte, up to 0xBF is two, and 0xC0 or
  // above is four. For example, 0x85 needs two bytes.
  const uint32_t n = UvariSize(U8(p));
  return uint64_t(end - p) < n ? 0 : n;
}
uint64_t MeasureIDENT(const char* p, const char* end) {
  if (p >= end) return 0;
  // A length byte followed by that many characters. A first byte of 3 gives 4 bytes in all.
  const uint64_t n = 1 + uint64_t(U8(p));
  return uint64_t(end - p) < n ? 0 : n;
}
uint64_t MeasureASCII(const char* p, const char* end) {
  const uint64_t h = MeasureUVARI(p, end);
  if (h == 0) return 0;
  const char* q = p;
  // Cannot throw, since MeasureUVARI has already confirmed h bytes. Reading through the copy q
  // keeps p at the value's start.
  const uint32_t len = ReadUVARI(q, end);
  // A one-byte length of 5 gives n = 6.
  const uint64_t n = h + len;
  return uint64_t(end - p) < n ? 0 : n;
}
uint64_t MeasureOBNAME(const char* p, const char* end) {
  const uint64_t o = MeasureUVARI(p, end);
  // Origin, one copy-number byte, then an IDENT. The o + 1 check ensures the copy byte exists
  // before the IDENT after it is measured.
  if (o == 0 || uint64_t(end - p) < o + 1) return 0;
  const uint64_t i = MeasureIDENT(p + o + 1, end);
  return i == 0 ? 0 : o + 1 + i;
}
// A type IDENT followed by an OBNAME. A zero from either part makes the whole measure zero.
uint64_t MeasureOBJREF(const char* p, const char* end) {
  const uint64_t t = MeasureIDENT(p, end);
  if (t == 0) return 0;
  const uint64_t o = MeasureOBNAME(p + t, end);
  return o == 0 ? 0 : t + o;
}
// A type IDENT, an OBNAME, and a label IDENT. Each part is measured from where the previous one
// ended.
uint64_t MeasureATTREF(const char* p, const char* end) {
  const uint64_t t = MeasureIDENT(p, end);
  if (t == 0) return 0;
  const uint64_t o = MeasureOBNAME(p + t, end);
  if (o == 0) return 0;
  const uint64_t l = MeasureIDENT(p + t + o, end);
  return l == 0 ? 0 : t + o + l;
}

using Measure1 = uint64_t (*)(const char*, const char*);

// Walks count values; false when they pass end. Each value takes at least one
// byte, so the walk is bounded by the bytes left.
bool Walk(Measure1 one, const char* p, uint64_t count, const char* end, uint64_t& extent) {
  // Values are measured back to back from p + total.
  uint64_t total = 0;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t n = one(p + total, end);
    if (n == 0) return false;
    total += n;
  }
  // Extent is written only on success; a failed walk leaves the caller's value untouched.
  extent = total;
  return true;
}

uint32_t Length(Measure1 one, const char* p, uint32_t count, const char* end, const char* name, uint8_t code) {
  uint64_t extent = 0;
  // With count 0 the function returns before p is checked, so a null p with no values is accepted.
  // Otherwise a walk past end throws.
  if (count == 0) return 0;
  if (p == nullptr || !Walk(one, p, count, end, extent)) Beyond(name, code);
  return static_cast<uint32_t>(extent);
}

// Stream helpers.
void StreamBytes(std::ifstream& is, char* dest, std::size_t n, const char* reader) {
  // A zero count never touches the stream. A short read throws, whatever number of bytes did
  // arrive.
  if (n == 0) return;
  if (!is.read(dest, static_cast<std::streamsize>(n)))
    throw std::invalid_argument(std::string(reader) + ": the DLIS file ends inside the value");
}

// Reads exactly N bytes into a stack buffer and gives decode a cursor bounded by that buffer. The
// cursor readers' own checks therefore apply unchanged.
template <std::size_t N, typename F>
auto StreamFixed(std::ifstream& is, const char* reader, F decode) {
  char buf[N];
  StreamBytes(is, buf, N, reader);
  const char* p = buf;
  return decode(p, buf + N);
}

}  // namespace

// Bytes in one value of a fixed-size code. Every code not listed, including UVARI, IDENT and
// unknown codes, returns 0, so 0 means "no fixed size" and never a length.
uint32_t FixedSize(uint8_t code) {
  switch (code) {
    case SSHORT: case USHORT: case STATUS: return 1;
    case FSHORT: case SNORM: case UNORM: return 2;
    case FSINGL: case SLONG: case ULONG: case ISINGL: case VSINGL: return 4;
    case FDOUBL: case DTIME: case FSING1: case CSINGL: return 8;
    case FSING2: return 12;
    case FDOUB1: case CDOUBL: return 16;
    case FDOUB2: return 24;
    default: return 0;
  }
}

// --- byte-cursor readers -------------------------------------------------

float ReadFSINGL(const char*& p, const char* end) {
  // The four bytes are assembled with U32 and their bit pattern copied into a float with memcpy.
  // This reinterprets the bits rather than converting the number.
  Need(p, end, 4, "ReadFSINGL", FSINGL);
  const uint32_t bits = U32(p);
  float f;
  std::memcpy(&f, &bits, 4);
  p += 4;
  return f;
}

double ReadFDOUBL(const char*& p, const char* end) {
  Need(p, end, 8, "ReadFDOUBL", FDOUBL);
  // Same as ReadFSINGL, with all eight bytes taken by U64.
  const uint64_t bits = U64(p);
  double d;
  std::memcpy(&d, &bits, 8);
  p += 8;
  return d;
}

int8_t ReadSSHORT(const char*& p, const char* end) {
  Need(p, end, 1, "ReadSSHORT", SSHORT);
  // Reads the byte, then advances. The cast turns 0xFF into -1.
  return static_cast<int8_t>(U8(p++));
}

int16_t ReadSNORM(const char*& p, const char* end) {
  Need(p, end, 2, "ReadSNORM", SNORM);
  // The cast reinterprets the 16 bits, so 0xFFFE becomes -2.
  const uint16_t v = U16(p);
  p += 2;
  return static_cast<int16_t>(v);
}

int32_t ReadSLONG(const char*& p, const char* end) {
  Need(p, end, 4, "ReadSLONG", SLONG);
  const uint32_t v = U32(p);
  p += 4;
  return static_cast<int32_t>(v);
}

uint8_t ReadUSHORT(const char*& p, const char* end) {
  Need(p, end, 1, "ReadUSHORT", USHORT);
  return U8(p++);
}

uint16_t ReadUNORM(const char*& p, const char* end) {
  Need(p, end, 2, "ReadUNORM", UNORM);
  const uint16_t v = U16(p);
  p += 2;
  return v;
}

uint32_t ReadULONG(const char*& p, const char* end) {
  Need(p, end, 4, "ReadULONG", ULONG);
  const uint32_t v = U32(p);
  p += 4;
  return v;
}

namespace {
uint32_t ReadVariable(const char*& p, const char* end, const char* reader, uint8_t code) {
  // One byte is checked first to learn the width, then the whole width. A two- or four-byte value
  // cut short therefore throws instead of reading past end.
  Need(p, end, 1, reader, code);
  const uint8_t b = U8(p);
  const uint32_t n = UvariSize(b);
  Need(p, end, n, reader, code);
  uint32_t v;
  // The width bits are masked off. Bytes 0x81 0x02 give (0x01 << 8) | 0x02 = 258. The four-byte
  // form keeps 30 bits.
  if (n == 1) v = b;
  else if (n == 2) v = (uint32_t(b & 0x3F) << 8) | U8(p + 1);
  else v = (uint32_t(b & 0x3F) << 24) | (uint32_t(U8(p + 1)) << 16) | (uint32_t(U8(p + 2)) << 8) | U8(p + 3);
  p += n;
  return v;
}
std::string ReadText(const char*& p, const char* end, const char* reader, uint8_t code) {
  // One length byte then at most 255 characters. Both checks run before the string is built.
  Need(p, end, 1, reader, code);
  const uint32_t n = U8(p);
  Need(p, end, 1 + uint64_t(n), reader, code);
  std::string s(p + 1, n);
  p += 1 + n;
  return s;
}
}  // namespace

uint32_t ReadUVARI(const char*& p, const char* end) { return ReadVariable(p, end, "ReadUVARI", UVARI); }
// ORIGIN values use the same encoding as UVARI.
uint32_t ReadORIGIN(const char*& p, const char* end) { return ReadVariable(p, end, "ReadORIGIN", ORIGIN); }

uint8_t ReadSTATUS(const char*& p, const char* end) {
  Need(p, end, 1, "ReadSTATUS", STATUS);
  return U8(p++);
}

std::string ReadIDENT(const char*& p, const char* end) { return ReadText(p, end, "ReadIDENT", IDENT); }
std::string ReadUNITS(const char*& p, const char* end) { return ReadText(p, end, "ReadUNITS", UNITS); }

std::string ReadASCII(const char*& p, const char* end) {
  const char* q = p;
  // The length here is a UVARI, so it can be far more than 255.
  const uint32_t n = ReadVariable(q, end, "ReadASCII", ASCII);
  // Checks the text against the bytes left before the string is allocated.
  Need(q, end, n, "ReadASCII", ASCII);
  std::string s(q, n);
  p = q + n;
  return s;
}

DLIS_Types::DTIME ReadDTIME(const char*& p, const char* end) {
  Need(p, end, 8, "ReadDTIME", DTIME);
  DLIS_Types::DTIME t;
  t.year = U8(p);
  // The second byte packs the time zone in its high nibble and the month in its low nibble: 0x2A
  // gives time zone 2 and month 10.
  t.time_zone = static_cast<uint8_t>(U8(p + 1) >> 4);
  t.month = static_cast<uint8_t>(U8(p + 1) & 0x0F);
  t.day = U8(p + 2);
  t.hour = U8(p + 3);
  t.minute = U8(p + 4);
  t.second = U8(p + 5);
  // The milliseconds are the last two bytes, big-endian.
  t.millisecond = U16(p + 6);
  p += 8;
  return t;
}

DLIS_Types::OBNAME ReadOBNAME(const char*& p, const char* end) {
  // Works on the copy q, so p moves only after the origin, copy number and identifier are all
  // read. A throw partway through leaves p where it was.
  const char* q = p;
  DLIS_Types::OBNAME name;
  name.origin = ReadVariable(q, end, "ReadOBNAME", OBNAME);
  Need(q, end, 1, "ReadOBNAME", OBNAME);
  name.copy_number = U8(q++);
  name.identifier = ReadText(q, end, "ReadOBNAME", OBNAME);
  p = q;
  return name;
}

DLIS_Types::OBJREF ReadOBJREF(const char*& p, const char* end) {
  const char* q = p;
  DLIS_Types::OBJREF ref;
  // Errors in the type part name code OBJREF.
  ref.object_type = ReadText(q, end, "ReadOBJREF", OBJREF);
  ref.name = ReadOBNAME(q, end);
  p = q;
  return ref;
}

// --- stream readers ------------------------------------------------------

float ReadFSINGL(std::ifstream& is) { return StreamFixed<4>(is, "ReadFSINGL", [](const char*& p, const char* e) { return ReadFSINGL(p, e); }); }
// Each stream reader reads its code's fixed width from the stream, then decodes it with the cursor
// reader of the same name.
double ReadFDOUBL(std::ifstream& is) { return StreamFixed<8>(is, "ReadFDOUBL", [](const char*& p, const char* e) { return ReadFDOUBL(p, e); }); }
int8_t ReadSSHORT(std::ifstream& is) { return StreamFixed<1>(is, "ReadSSHORT", [](const char*& p, const char* e) { return ReadSSHORT(p, e); }); }
int16_t ReadSNORM(std::ifstream& is) { return StreamFixed<2>(is, "ReadSNORM", [](const char*& p, const char* e) { return ReadSNORM(p, e); }); }
int32_t ReadSLONG(std::ifstream& is) { return StreamFixed<4>(is, "ReadSLONG", [](const char*& p, const char* e) { return ReadSLONG(p, e); }); }
uint8_t ReadUSHORT(std::ifstream& is) { return StreamFixed<1>(is, "ReadUSHORT", [](const char*& p, const char* e) { return ReadUSHORT(p, e); }); }
uint16_t ReadUNORM(std::ifstream& is) { return StreamFixed<2>(is, "ReadUNORM", [](const char*& p, const char* e) { return ReadUNORM(p, e); }); }
// Reads exactly as ReadUNORM does, with the same end-of-file check.
uint16_t ReadUNORM_No_Check(std::ifstream& is) { return ReadUNORM(is); }
uint32_t ReadULONG(std::ifstream& is) { return StreamFixed<4>(is, "ReadULONG", [](const char*& p, const char* e) { return ReadULONG(p, e); }); }
uint8_t ReadSTATUS(std::ifstream& is) { return StreamFixed<1>(is, "ReadSTATUS", [](const char*& p, const char* e) { return ReadSTATUS(p, e); }); }
DLIS_Types::DTIME ReadDTIME(std::ifstream& is) { return StreamFixed<8>(is, "ReadDTIME", [](const char*& p, const char* e) { return ReadDTIME(p, e); }); }

namespace {
uint32_t StreamVariable(std::ifstream& is, const char* reader) {
  // Four bytes is enough room for the widest UVARI.
  char buf[4];
  StreamBytes(is, buf, 1, reader);
  const uint32_t n = UvariSize(U8(buf));
  // The one-byte form reads 0 more bytes, and StreamBytes returns at once.
  StreamBytes(is, buf + 1, n - 1, reader);
  const char* p = buf;
  // Errors from the decode name code UVARI, whichever reader asked.
  return ReadVariable(p, buf + n, reader, UVARI);
}
std::string StreamText(std::ifstream& is, uint32_t n, const char* reader) {
  // Read in bounded steps so that a damaged length allocates no more than the file holds.
  std::string s;
  // A length of 200000 is read in steps of 65536, 65536, 65536 and 3392 bytes. The string grows
  // one step at a time, and a short read throws before the next step.
  constexpr uint32_t kStep = 1u << 16;
  while (n > 0) {
    const uint32_t k = n < kStep ? n : kStep;
    const std::size_t old = s.size();
    s.resize(old + k);
    StreamBytes(is, &s[old], k, reader);
    n -= k;
  }
  return s;
}
std::string StreamIdent(std::ifstream& is, const char* reader) {
  char len;
  StreamBytes(is, &len, 1, reader);
  // The length byte is read as char and cast to uint8_t, so bytes from 0x80 up count as 128 to 255
  // rather than negative.
  return StreamText(is, static_cast<uint8_t>(len), reader);
}
}  // namespace

uint32_t ReadUVARI(std::ifstream& is) { return StreamVariable(is, "ReadUVARI"); }
uint32_t ReadORIGIN(std::ifstream& is) { return StreamVariable(is, "ReadORIGIN"); }
std::string ReadIDENT(std::ifstream& is) { return StreamIdent(is, "ReadIDENT"); }
std::string ReadUNITS(std::ifstream& is) { return StreamIdent(is, "ReadUNITS"); }
// The UVARI length is streamed first, then that many text bytes.
std::string ReadASCII(std::ifstream& is) { return StreamText(is, StreamVariable(is, "ReadASCII"), "ReadASCII"); }

DLIS_Types::OBNAME ReadOBNAME(std::ifstream& is) {
  DLIS_Types::OBNAME name;
  name.origin = StreamVariable(is, "ReadOBNAME");
  char copy;
  StreamBytes(is, &copy, 1, "ReadOBNAME");
  name.copy_number = static_cast<uint8_t>(copy);
  name.identifier = StreamIdent(is, "ReadOBNAME");
  return name;
}

DLIS_Types::OBJREF ReadOBJREF(std::ifstream& is) {
  DLIS_Types::OBJREF ref;
  ref.object_type = StreamIdent(is, "ReadOBJREF");
  ref.name = ReadOBNAME(is);
  return ref;
}

void ReadData(std::ifstream& is, char* destination, int32_t count) {
  // Rejected here, because casting to size_t would turn a negative count into a huge byte count.
  if (count < 0) throw std::invalid_argument("ReadData: negative byte count");
  StreamBytes(is, destination, static_cast<std::size_t>(count), "ReadData");
}

// --- length functions ----------------------------------------------------

uint32_t LengthUVARI(const char* p, uint32_t count, const char* end) { return Length(MeasureUVARI, p, count, end, "LengthUVARI", UVARI); }
// Unlike MeasureValues, which returns false, the Length functions throw when the values pass end.
uint32_t LengthIDENT(const char* p, uint32_t count, const char* end) { return Length(MeasureIDENT, p, count, end, "LengthIDENT", IDENT); }
uint32_t LengthASCII(const char* p, uint32_t count, const char* end) { return Length(MeasureASCII, p, count, end, "LengthASCII", ASCII); }
uint32_t LengthOBNAME(const char* p, uint32_t count, const char* end) { return Length(MeasureOBNAME, p, count, end, "LengthOBNAME", OBNAME); }
uint32_t LengthOBJREF(const char* p, uint32_t count, const char* end) { return Length(MeasureOBJREF, p, count, end, "LengthOBJREF", OBJREF); }

bool MeasureValues(uint8_t code, const char* p, uint64_t count, const char* end, uint64_t& extent) {
  // Codes outside 1 to UNITS throw, whatever the count.
  if (code == 0 || code > UNITS) throw std::invalid_argument("Unknown representatation code: " + std::to_string(code));
  // A count of 0 succeeds before p is looked at.
  if (count == 0) {
    extent = 0;
    return true;
  }
  // From here on, values that do not fit return false and leave extent as it was.
  if (p == nullptr || end < p) return false;
  const uint64_t available = uint64_t(end - p);
  const uint32_t size = FixedSize(code);
  if (size != 0) {
    // count < 2^32 and size <= 24: the product fits 64 bits.
    const uint64_t n = count * size;
    if (n > available) return false;
    extent = n;
    return true;
  }
  switch (code) {
    case UVARI: case ORIGIN: return Walk(MeasureUVARI, p, count, end, extent);
    case IDENT: case UNITS: return Walk(MeasureIDENT, p, count, end, extent);
    case ASCII: return Walk(MeasureASCII, p, count, end, extent);
    case OBNAME: return Walk(MeasureOBNAME, p, count, end, extent);
    case OBJREF: return Walk(MeasureOBJREF, p, count, end, extent);
    case ATTREF: return Walk(MeasureATTREF, p, count, end, extent);
    // Reached by an in-range code that has neither a fixed size nor a measure function; it reads
    // as not fitting.
    default: return false;
  }
}

// p is a copy, so the caller's cursor does not move. Reading past end throws from the reader.
std::string ConvertValueToString(const char* p, uint8_t code, const char* end) {
  char buf[400];  // "%f" of the largest double takes 316 characters
  switch (code) {
    // %f prints six decimals: 1.5 gives "1.500000".
    case FSINGL: std::snprintf(buf, sizeof buf, "%f", double(ReadFSINGL(p, end))); return buf;
    case FDOUBL: std::snprintf(buf, sizeof buf, "%f", ReadFDOUBL(p, end)); return buf;
    case SSHORT: return std::to_string(int(ReadSSHORT(p, end)));
    case SNORM: return std::to_string(int(ReadSNORM(p, end)));
    case SLONG: return std::to_string(ReadSLONG(p, end));
    case USHORT: return std::to_string(unsigned(ReadUSHORT(p, end)));
    case UNORM: return std::to_string(unsigned(ReadUNORM(p, end)));
    case ULONG: return std::to_string(ReadULONG(p, end));
    case UVARI: return std::to_string(ReadUVARI(p, end));
    case STATUS: return std::to_string(unsigned(ReadSTATUS(p, end)));
    case IDENT: return ReadIDENT(p, end);
    case ASCII: return ReadASCII(p, end);
    case UNITS: return ReadUNITS(p, end);
    case DTIME: return DLIS_Types::ToString(ReadDTIME(p, end));
    case OBNAME: return DLIS_Types::ToString(ReadOBNAME(p, end));
    case OBJREF: return DLIS_Types::ToString(ReadOBJREF(p, end));
    // Codes such as FSHORT and CSINGL have a fixed size but no conversion here, so they throw.
    default:
      throw std::invalid_argument("ConvertValueToString: Unknown Representation Code: " + std::to_string(code));
  }
}

}  // namespace DLIS_file
