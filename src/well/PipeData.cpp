/*
 * Stores the flat pipe list unchanged and extracts its tubing rows, sorted by depth.
 */
#include "well/PipeData.h"

#include "well/NanLastOrder.h"

#include <algorithm>

void PipeData::SetPipes_OD_Sorted(QList<Pipe> const& pipes)
{
  pipes_ = pipes;
}

QList<Pipe> PipeData::FindTubingAssembly_Depth_Sorted() const
{
  // Only copies are sorted: casing rows are dropped here, and the stored list keeps its own order.
  QList<Pipe> tubing;
  for (Pipe const& pipe : pipes_)
    if (pipe.is_tubing)
      tubing.append(pipe);
  // Same order as Pipe::operator<, with rows of an undefined depth last.
  std::sort(tubing.begin(), tubing.end(), [](Pipe const& a, Pipe const& b) {
    return NanLastOrder::Less(a.depth.top.GetValue_metric(), a.depth.bottom.GetValue_metric(),
                              b.depth.top.GetValue_metric(), b.depth.bottom.GetValue_metric());
  });
  return tubing;
}
