#pragma once

#include "model/core/Depth.h"
#include "model/core/GenericInterval.h"
#include "well/WellComponentType.h"

#include <QString>

// A downhole item (packer, nipple, plug, ...) over a depth range in metres.
class WellComponent
{
public:
  WellComponent() = default;
  // Note the order: interval, description, type.
  WellComponent(GenericInterval<Depth> const& depth, QString description, WellComponentType type);

  // By top, then by bottom; type and description take no part.
  bool operator<(WellComponent const& other) const;
  bool operator==(WellComponent const& other) const;
  bool operator!=(WellComponent const& other) const { return !(*this == other); }

  GenericInterval<Depth> depth;
  WellComponentType type = WellComponentType::None;
  QString description;
};
