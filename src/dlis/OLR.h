#pragma once

#include "dlis/DLIS_map.h"
#include "dlis/EFLR.h"
#include "dlis/OriginObject.h"
#include "dlis/WellReferencePointObject.h"

#include <cstdint>

// The origin collection: origins by origin number, the defining origin and the
// well reference point.
class OLR {
 public:
  void ProcessOLR(EFLR const& eflr);
  // The first origin of the logical file is the defining one; an origin that
  // replaces the defining origin keeps that role.
  void InsertOrigin(OriginObject& origin);
  OriginObject const& GetDefiningOrigin() const;
  DLIS_map<uint32_t, OriginObject> const& GetOrigins() const { return origins_; }
  WellReferencePointObject const& GetWellReferencePoint() const { return well_reference_; }

 private:
  DLIS_map<uint32_t, OriginObject> origins_;
  WellReferencePointObject well_reference_;
};
