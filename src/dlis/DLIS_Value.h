#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/RepresentationCodes.h"

#include <cstdint>
#include <string>

// One DLIS value: a representation code, an element count and the location of
// its bytes inside record bytes it does not own. Elements are decoded on
// demand. The value also keeps the end of the bytes it was read from, so no
// conversion ever reads past the record.
class DLIS_Value {
 public:
  DLIS_Value() = default;
  DLIS_Value(DLIS_file::REPRESENTATION_CODES code, uint32_t count);

  DLIS_file::REPRESENTATION_CODES GetRepresentationCode() const { return code_; }
  uint32_t GetCount() const { return count_; }
  bool HasData() const { return location_ != nullptr; }

  // Sets the location to position and moves position past count elements.
  // end is one past the last byte that the value may occupy.
  void ReadValue(const char*& position, const char* end);

  // Each conversion reads one element at position, or at the value's own
  // location when position is null, and leaves position after it.
  int32_t ConvertToInt(const char*& position) const;
  DLIS_Types::LogDataType ConvertToFloatingPoint(const char*& position) const;
  double ConvertToDouble(const char*& position) const;
  std::string ConvertToString(const char*& position) const;
  DLIS_Types::OBNAME ConvertToOBNAME(const char*& position) const;
  DLIS_Types::DTIME ConvertToDTIME(const char*& position) const;

  // The text with which ConvertToFloatingPoint refuses values of the code;
  // empty when their values become numbers.
  static std::string FloatingPointRefusal(uint8_t code);

  int32_t ConvertToInt() const;
  DLIS_Types::LogDataType ConvertToFloatingPoint() const;
  std::string ConvertToString() const;

 private:
  const char* Start(const char* position) const { return position != nullptr ? position : location_; }

  const char* location_ = nullptr;
  const char* end_ = nullptr;
  DLIS_file::REPRESENTATION_CODES code_ = static_cast<DLIS_file::REPRESENTATION_CODES>(0);
  uint32_t count_ = 0;
};

// Product of the value's elements as integers; 0 for a value without data or
// with count 0. Throws when the product does not fit a signed 32-bit integer.
int32_t CalculateIntValueProduct(DLIS_Value const& value);
