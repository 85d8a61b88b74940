#pragma once

#include "well/PipeString.h"

#include <vector>

// All pipe strings of the well in the stored order: every tubing string before
// every casing, each group by ascending nominal ID. Wherever two strings could
// stand at the same depth, the earlier one is the inner one.
class PipeStringData
{
public:
  PipeStringData() = default;

  // Stores a copy of the strings, sorted into the stored order (strings with the
  // same flag and nominal ID in no particular order).
  void SetPipeStringVector(std::vector<PipeString> const& strings);
  std::vector<PipeString> const& GetPipeStringVector() const { return strings_; }

private:
  std::vector<PipeString> strings_;
};
