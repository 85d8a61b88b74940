#pragma once

#include "las/FileBuffer.h"

#include <cstdint>
#include <istream>
#include <string>

// Reads the numbers of a LAS ASCII data section as a stream of values,
// wherever the line breaks fall. Separators are every byte below 'A' that
// cannot start a number (blanks, tabs, line ends, '+', ',', ':', ...) and every
// byte from 0x80 up. Before the first number a '#' starts a comment that runs
// to the end of its line; from there on it is a separator like a blank.
// Letters and the other bytes from 'A' to 0x7F are invalid values. The parser
// ignores the locale and allocates nothing except for its error texts. The
// scanner counts the line ends it passes (a line feed, a carriage return or
// both together end one line), so that a reader can tell which line a number
// stands on.
class AsciiNumberScanner
{
public:
  // Digits an integer part or a fraction may hold.
  static constexpr int MAX_DIGITS = 19;

  AsciiNumberScanner(std::istream& stream, std::size_t bufferSize);

  // Moves to the start of the next number (a digit, '-' or '.'). False when the
  // data ends first; throws std::logic_error on an invalid value.
  bool FindNextNumber();
  // The same, before the first number of the data: comment lines are skipped.
  bool FindFirstNumber();

  // Parses the number at the reading position and moves past it.
  double ParseFloat();

  // The line of the number found last, counted from 0 for the line on which
  // the data begins.
  std::uint64_t Line() const { return lineEnds_; }

private:
  bool Available() { return cursor_ != end_ || buffer_.CheckElements(cursor_, end_); }
  // Accumulates a run of fraction digits; `digits` counts all of them, the
  // ones beyond MAX_DIGITS are kept as text in `overflow` for the error message.
  std::uint64_t StringToLong(int& digits, std::string& overflow);
  // Moves to the next line feed (or the end of the data).
  void FindEol();
  bool FindNumber(bool skipComments);
  // Counts the line end at the cursor and moves past it; a carriage return
  // followed by a line feed counts once, at the line feed.
  void PassLineEnd();
  // The general parser: refills the buffer inside a number and reports
  // numbers that cannot be represented.
  double ParseFloatSlowly();
  [[noreturn]] void ThrowInvalidNumber(std::string text);

  const char* cursor_ = nullptr;
  const char* end_ = nullptr;
  FileBuffer buffer_;
  std::uint64_t lineEnds_ = 0;
};
