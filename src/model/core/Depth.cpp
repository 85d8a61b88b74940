#include "model/core/Depth.h"

#include "model/core/GenericInterval.h"

Depth::Depth(Length const& length) : Length(length) {}

namespace {

// Named registration, so that both types are also known by name (queued
// string-based connections, QMetaType::fromName).
const int depthTypesRegistered = [] {
  qRegisterMetaType<Depth>("Depth");
  qRegisterMetaType<GenericInterval<Depth>>("GenericInterval<Depth>");
  return 0;
}();

}  // namespace
