#pragma once

#include "dlis/DLIS_Types.h"

#include <cstdint>
#include <fstream>
#include <string>

// RP 66 version 1 representation codes and the readers of their values.
//
// Byte-cursor readers decode one value at a location inside an assembled
// logical record and move the location past it. Every one of them takes the
// end of the record (one past its last byte) and throws std::invalid_argument
// instead of reading beyond it. Stream readers decode the same values from a
// file stream and throw when the file ends inside the value.
namespace DLIS_file {

enum REPRESENTATION_CODES : uint8_t {
  FSHORT = 1,
  FSINGL = 2,
  FSING1 = 3,
  FSING2 = 4,
  ISINGL = 5,
  VSINGL = 6,
  FDOUBL = 7,
  FDOUB1 = 8,
  FDOUB2 = 9,
  CSINGL = 10,
  CDOUBL = 11,
  SSHORT = 12,
  SNORM = 13,
  SLONG = 14,
  USHORT = 15,
  UNORM = 16,
  ULONG = 17,
  UVARI = 18,
  IDENT = 19,
  ASCII = 20,
  DTIME = 21,
  ORIGIN = 22,
  OBNAME = 23,
  OBJREF = 24,
  ATTREF = 25,
  STATUS = 26,
  UNITS = 27,
};

// Size in bytes of one element of a fixed-size code; 0 for variable-size
// codes and for numbers that are no representation code.
uint32_t FixedSize(uint8_t code);

// --- byte-cursor readers -------------------------------------------------
float ReadFSINGL(const char*& p, const char* end);
double ReadFDOUBL(const char*& p, const char* end);
int8_t ReadSSHORT(const char*& p, const char* end);
int16_t ReadSNORM(const char*& p, const char* end);
int32_t ReadSLONG(const char*& p, const char* end);
uint8_t ReadUSHORT(const char*& p, const char* end);
uint16_t ReadUNORM(const char*& p, const char* end);
uint32_t ReadULONG(const char*& p, const char* end);
uint32_t ReadUVARI(const char*& p, const char* end);
uint32_t ReadORIGIN(const char*& p, const char* end);
uint8_t ReadSTATUS(const char*& p, const char* end);
std::string ReadIDENT(const char*& p, const char* end);
std::string ReadASCII(const char*& p, const char* end);
std::string ReadUNITS(const char*& p, const char* end);
DLIS_Types::DTIME ReadDTIME(const char*& p, const char* end);
DLIS_Types::OBNAME ReadOBNAME(const char*& p, const char* end);
DLIS_Types::OBJREF ReadOBJREF(const char*& p, const char* end);

// --- stream readers ------------------------------------------------------
float ReadFSINGL(std::ifstream& is);
double ReadFDOUBL(std::ifstream& is);
int8_t ReadSSHORT(std::ifstream& is);
int16_t ReadSNORM(std::ifstream& is);
int32_t ReadSLONG(std::ifstream& is);
uint8_t ReadUSHORT(std::ifstream& is);
uint16_t ReadUNORM(std::ifstream& is);
uint16_t ReadUNORM_No_Check(std::ifstream& is);
uint32_t ReadULONG(std::ifstream& is);
uint32_t ReadUVARI(std::ifstream& is);
uint32_t ReadORIGIN(std::ifstream& is);
uint8_t ReadSTATUS(std::ifstream& is);
std::string ReadIDENT(std::ifstream& is);
std::string ReadASCII(std::ifstream& is);
std::string ReadUNITS(std::ifstream& is);
DLIS_Types::DTIME ReadDTIME(std::ifstream& is);
DLIS_Types::OBNAME ReadOBNAME(std::ifstream& is);
DLIS_Types::OBJREF ReadOBJREF(std::ifstream& is);
// Copies count raw bytes from the stream into destination.
void ReadData(std::ifstream& is, char* destination, int32_t count);

// --- length functions ----------------------------------------------------
// Bytes taken by count consecutive values starting at p; throw when they
// would pass end. A count of 0 gives 0.
uint32_t LengthUVARI(const char* p, uint32_t count, const char* end);
uint32_t LengthIDENT(const char* p, uint32_t count, const char* end);
uint32_t LengthASCII(const char* p, uint32_t count, const char* end);
uint32_t LengthOBNAME(const char* p, uint32_t count, const char* end);
uint32_t LengthOBJREF(const char* p, uint32_t count, const char* end);

// Bytes taken by count values of any representation code, measured in 64 bits.
// Returns false (leaving extent unset) when the values would pass end; throws
// "Unknown representatation code: " for code 0 and codes above 27.
bool MeasureValues(uint8_t code, const char* p, uint64_t count, const char* end, uint64_t& extent);

// Text of one value at p (not null). Throws for codes without a text here.
std::string ConvertValueToString(const char* p, uint8_t code, const char* end);

}  // namespace DLIS_file
