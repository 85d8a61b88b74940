#pragma once

#include "las/ParameterDataLine.h"
#include "model/core/LASHeaderSection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One LAS 3.0 header section: its lines in file order.
class HeaderSection
{
public:
  using const_iterator = std::vector<ParameterDataLine>::const_iterator;

  HeaderSection() = default;
  explicit HeaderSection(std::vector<ParameterDataLine> const& lines);

  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }
  std::uint64_t size() const { return lines_.size(); }
  int GetLineCount() const { return static_cast<int>(lines_.size()); }
  // Throws std::out_of_range when i is not below size().
  ParameterDataLine const& at(std::uint64_t i) const { return lines_.at(i); }

  // A copy of the first line whose mnemonic equals the argument exactly.
  std::optional<ParameterDataLine> GetParameterLine(std::string const& mnemonic) const;

  // One header row per line (mnemonic, unit, value, description as UTF-8);
  // format and associations are dropped.
  LASHeaderSection ConvertToV2() const;

private:
  std::vector<ParameterDataLine> lines_;
};
