/*
 * Files ORIGIN and WELL-REFERENCE sets into the origin collection. Only the first object of a set
 * is read. Origins are keyed by their origin number, so a later origin with the same number
 * replaces the earlier one.
 */
#include "dlis/OLR.h"

#include <stdexcept>

using DLIS_file::SET_TYPES;

void OLR::ProcessOLR(EFLR const& eflr) {
  auto const& objects = eflr.GetComponentVector();
  if (eflr.GetSetType() == SET_TYPES::ORIGIN) {
    if (objects.empty()) return;
    OriginObject origin;
    origin.ParseObjectComponentData(objects.front());
    InsertOrigin(origin);
  } else if (eflr.GetSetType() == SET_TYPES::WELL_REFERENCE) {
    if (!objects.empty()) well_reference_.ParseObjectComponentData(objects.front());
  } else {
    throw std::invalid_argument("Incorrect SetType in ORIGIN Logical Record");
  }
}

void OLR::InsertOrigin(OriginObject& origin) {
  auto existing = origins_.find(origin.name.origin);
  // A replacement inherits the flag of the entry it replaces. A new number is defining only when
  // the map is still empty, so only the first origin filed starts out defining.
  if (existing != origins_.end()) origin.defining_origin = existing->second.defining_origin;
  else origin.defining_origin = origins_.empty();
  origins_[origin.name.origin] = origin;
}

OriginObject const& OLR::GetDefiningOrigin() const {
  for (auto const& entry : origins_)
    if (entry.second.defining_origin) return entry.second;
  throw std::invalid_argument("Unable to find defining origin");
}
