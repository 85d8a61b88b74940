/*
 * Holds the lines of one LAS 3.0 header section by value, finds a line by exact mnemonic with a
 * linear scan, and converts the lines into the LAS 2.0 header row type through UTF-8 strings, for
 * code that reads 2.0 sections.
 */
#include "las/HeaderSection.h"

#include "model/core/HeaderRow.h"

#include <QString>

HeaderSection::HeaderSection(std::vector<ParameterDataLine> const& lines) : lines_(lines) {}

std::optional<ParameterDataLine> HeaderSection::GetParameterLine(std::string const& mnemonic) const
{
  for (ParameterDataLine const& line : lines_)
    if (line.GetMnem() == mnemonic)
      return line;
  return std::nullopt;
}

LASHeaderSection HeaderSection::ConvertToV2() const
{
  LASHeaderSection section;
  for (ParameterDataLine const& line : lines_)
    section.push_back(HeaderRow(
        QString::fromStdString(line.GetMnem()), QString::fromStdString(line.GetUnit()),
        QString::fromStdString(line.GetValue()), QString::fromStdString(line.GetDescription())));
  return section;
}
