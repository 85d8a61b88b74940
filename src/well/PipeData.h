#pragma once

#include "well/Pipe.h"

#include <QList>

// The flat pipe list.
class PipeData
{
public:
  PipeData() = default;

  // Replaces the list by the given one as it stands (no sorting).
  void SetPipes_OD_Sorted(QList<Pipe> const& pipes);
  // The tubing rows, by top and then bottom.
  QList<Pipe> FindTubingAssembly_Depth_Sorted() const;

private:
  QList<Pipe> pipes_;
};
