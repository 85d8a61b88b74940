#include "well/PipeStringData.h"

#include "well/NanLastOrder.h"

#include <algorithm>

void PipeStringData::SetPipeStringVector(std::vector<PipeString> const& strings)
{
  strings_ = strings;
  // A null nominal ID (-999.25) sorts first in its group; an undefined one last.
  std::sort(strings_.begin(), strings_.end(), [](PipeString const& a, PipeString const& b) {
    if (a.GetIsTubing() != b.GetIsTubing())
      return a.GetIsTubing();
    return NanLastOrder::Less(a.GetNominalID().GetInch(), b.GetNominalID().GetInch());
  });
}
