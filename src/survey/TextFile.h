#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

// A delimited text file read as columns: skips the header lines, splits each
// line into trimmed fields and collects the equally long lines that follow the
// first data line. The object is the input stream; the file closes with it.
class TextFile : public std::ifstream
{
public:
  // Every character of `delimiters` separates fields. firstDataLine is
  // one-based; 0 and 1 both mean the first line. A file that cannot be opened
  // leaves the stream failed.
  TextFile(std::string const& fileName, std::string const& delimiters, int firstDataLine);

  bool Is_Open() const { return is_open(); }
  // The end position of the stream; the current position is kept.
  std::uint32_t EofPos();
  // The fields of the next line, trimmed. When blank is a delimiter, runs of
  // delimiters count as one, so no empty fields come from them; otherwise each
  // delimiter separates two fields, which may be empty. An empty line gives
  // none. A carriage return before the line feed belongs to the line end.
  std::vector<std::string> ParseTextLine(std::istream& stream) const;
  // The data block as columns. The first data line fixes the column count; the
  // first line with another field count ends the block. When the block ends
  // more than 20 bytes before the end of the file, an information box says so;
  // the columns read are returned either way.
  std::vector<std::vector<std::string>> ParseData();

private:
  std::string file_name_;
  int first_data_line_ = 0;
  std::string delimiters_;
};
