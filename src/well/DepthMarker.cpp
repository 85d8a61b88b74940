/*
 * Builds markers and compares them by depth in metres; ordering ignores the text, but equality
 * also needs equal text.
 */
#include "well/DepthMarker.h"

DepthMarker::DepthMarker(Depth const& depth, QString const& text) : depth(depth), text(text) {}

bool operator<(DepthMarker const& a, DepthMarker const& b)
{
  return a.depth.GetValue_metric() < b.depth.GetValue_metric();
}

bool operator==(DepthMarker const& a, DepthMarker const& b)
{
  return a.depth.GetValue_metric() == b.depth.GetValue_metric() && a.text == b.text;
}
