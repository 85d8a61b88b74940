#include "survey/TextFile.h"

#include "las/Trim.h"

#include <QMessageBox>
#include <QObject>

TextFile::TextFile(std::string const& fileName, std::string const& delimiters, int firstDataLine)
    : std::ifstream(fileName, std::ios::in),
      file_name_(fileName),
      first_data_line_(firstDataLine),
      delimiters_(delimiters)
{
}

std::uint32_t TextFile::EofPos()
{
  std::streampos const current = tellg();
  seekg(0, std::ios::end);
  std::streampos const end = tellg();
  seekg(current);
  return static_cast<std::uint32_t>(static_cast<std::streamoff>(end));
}

std::vector<std::string> TextFile::ParseTextLine(std::istream& stream) const
{
  std::string line;
  std::getline(stream, line);
  // A line feed preceded by a carriage return ends the line as well, as text
  // mode reads it on systems that write both.
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  std::vector<std::string> fields;
  // Blanks may repeat to align columns, so with a blank among the delimiters a
  // run of delimiters is one separator. Without blanks (tab, comma, semicolon)
  // each delimiter ends one cell, and two in a row enclose an empty cell.
  if (delimiters_.find(' ') == std::string::npos)
  {
    if (line.empty())
      return fields;
    std::string::size_type start = 0;
    for (;;)
    {
      std::string::size_type const end = line.find_first_of(delimiters_, start);
      std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
      trim(field);
      fields.push_back(std::move(field));
      if (end == std::string::npos)
        return fields;
      start = end + 1;
    }
  }

  line += delimiters_;
  std::string::size_type start = line.find_first_not_of(delimiters_);
  while (start != std::string::npos)
  {
    std::string::size_type const end = line.find_first_of(delimiters_, start);
    std::string field = line.substr(start, end - start);
    trim(field);
    fields.push_back(std::move(field));
    start = line.find_first_not_of(delimiters_, end);
  }
  return fields;
}

std::vector<std::vector<std::string>> TextFile::ParseData()
{
  for (int line = 1; line < first_data_line_ && good(); ++line)
  {
    std::string skipped;
    std::getline(*this, skipped);
  }

  std::vector<std::string> fields = ParseTextLine(*this);
  std::size_t const columnCount = fields.size();
  std::vector<std::vector<std::string>> columns(columnCount);
  for (;;)
  {
    for (std::size_t k = 0; k < columnCount; ++k)
      columns[k].push_back(std::move(fields[k]));
    if (eof() || fail())
      break;
    fields = ParseTextLine(*this);
    if (fields.size() == columnCount)
      continue;
    // A blank line or a short footer after the data is normal; more than that
    // may be data that was not read.
    if (!eof() && !fail())
    {
      std::streamoff const position = static_cast<std::streamoff>(tellg());
      if (position >= 0 && position + 20 < static_cast<std::streamoff>(EofPos()))
        QMessageBox::information(nullptr, QObject::tr("Survey Import"),
                                 QObject::tr("Premature end of import. Confirm that all data "
                                             "has been imported"),
                                 QMessageBox::Ok);
    }
    break;
  }
  return columns;
}
