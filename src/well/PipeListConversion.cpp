/*
 * Converts flat pipe rows into pipe strings, turning each row into a single component whose length
 * is the row's depth span.
 */
#include "well/PipeListConversion.h"

#include "well/PipeData.h"

namespace {

PipeComponent ComponentOf(Pipe const& pipe)
{
  // Length is bottom minus top: a row from 1200 m to 1450 m gives a 250 m component.
  return PipeComponent(pipe.od, pipe.id, pipe.weight, pipe.depth.bottom - pipe.depth.top,
                       pipe.description);
}

}  // namespace

void ConvertPipeListToPipeStringVector(QList<Pipe> const& pipes, std::vector<PipeString>& strings)
{
  // The PipeData copy is used only to pick out and sort the tubing rows; the casing strings come
  // from pipes in input order.
  PipeData data;
  data.SetPipes_OD_Sorted(pipes);

  for (Pipe const& pipe : pipes)
  {
    if (pipe.is_tubing)
      continue;
    strings.emplace_back(pipe.description, pipe.depth.bottom, false,
                         std::vector<PipeComponent>{ComponentOf(pipe)});
  }

  QList<Pipe> const tubing = data.FindTubingAssembly_Depth_Sorted();
  // Without tubing rows no Tubing string is appended, not even an empty one.
  if (tubing.isEmpty())
    return;
  std::vector<PipeComponent> components;
  components.reserve(static_cast<std::size_t>(tubing.size()));
  for (Pipe const& pipe : tubing)
    components.push_back(ComponentOf(pipe));
  strings.emplace_back(QStringLiteral("Tubing"), tubing.last().depth.bottom, true, components);
}
