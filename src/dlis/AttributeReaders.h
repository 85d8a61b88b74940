#pragma once

#include "dlis/DLIS_Types.h"
#include "dlis/EFLRComponents.h"

#include <string>
#include <vector>

// Conversions shared by the object records: each starts from the value's own
// first byte.
namespace DlisAttributeReaders {

// ConvertToString of the first element (all elements of a UVARI list); empty without data.
inline std::string TextForm(AttributeComponentData const& a) { return a.value.ConvertToString(); }

inline int32_t IntForm(AttributeComponentData const& a) { return a.value.ConvertToInt(); }

inline double DoubleForm(AttributeComponentData const& a) {
  const char* p = nullptr;
  return a.value.ConvertToDouble(p);
}

inline std::vector<DLIS_Types::OBNAME> ObnameList(AttributeComponentData const& a) {
  std::vector<DLIS_Types::OBNAME> list;
  list.reserve(a.value.GetCount());
  const char* p = nullptr;
  for (uint32_t i = 0; i < a.value.GetCount(); ++i) list.push_back(a.value.ConvertToOBNAME(p));
  return list;
}

inline std::vector<std::string> TextList(AttributeComponentData const& a) {
  std::vector<std::string> list;
  list.reserve(a.value.GetCount());
  const char* p = nullptr;
  for (uint32_t i = 0; i < a.value.GetCount(); ++i) list.push_back(a.value.ConvertToString(p));
  return list;
}

}  // namespace DlisAttributeReaders
