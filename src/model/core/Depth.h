#pragma once

#include "model/core/Length.h"

#include <QMetaType>

// A measured depth in metres.
class Depth : public Length
{
public:
  Depth() = default;
  Depth(double metres) : Length(metres) {}
  Depth(Length const& length);
};

Q_DECLARE_METATYPE(Depth)
