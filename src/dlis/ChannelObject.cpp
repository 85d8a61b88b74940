/*
 * Fills a channel from its attribute components and derives how many values, and which column
 * names, it gives each frame row, following the DIMENSION elements in stored order.
 */
#include "dlis/ChannelObject.h"

#include "dlis/AttributeReaders.h"

#include <stdexcept>

using namespace DlisAttributeReaders;

void ChannelObject::ParseObjectComponentData(ObjectComponentData const& object) {
  name = object.name;
  for (AttributeComponentData const& a : object.attributes) {
    // Labels match exactly; AXIS and SOURCE are skipped and any other label throws, failing the
    // whole record. Only the low byte of REPRESENTATION-CODE is kept.
    if (a.label == "LONG-NAME") LONG_NAME = TextForm(a);
    else if (a.label == "PROPERTIES") PROPERTIES = TextForm(a);
    else if (a.label == "REPRESENTATION-CODE") REPRESENTATION_CODE = static_cast<uint8_t>(IntForm(a) & 0xFF);
    else if (a.label == "UNITS") UNITS = TextForm(a);
    else if (a.label == "DIMENSION") DIMENSION = a.value;  // any number of dimensions is kept
    else if (a.label == "ELEMENT-LIMIT") ELEMENT_LIMIT = IntForm(a);
    else if (a.label == "AXIS" || a.label == "SOURCE") continue;
    else throw std::invalid_argument("Unsupported LABEL in CHANNL Logical Record OBJECT: " + a.label);
  }
}

int64_t ChannelObject::CalculateNumberOfSeparateValues() const {
  // No DIMENSION, or one without elements: a scalar.
  if (!DIMENSION.HasData() || DIMENSION.GetCount() == 0) return 1;
  const char* p = nullptr;
  int64_t product = 1;
  // p steps through the DIMENSION elements, one per ConvertToInt call.
  for (uint32_t i = 0; i < DIMENSION.GetCount(); ++i) {
    const int64_t element = DIMENSION.ConvertToInt(p);
    if (element <= 0) return 0;
    // Saturates far above any possible row; the frame layout bounds it by the file size.
    constexpr int64_t kCap = int64_t(1) << 40;
    // Tested before multiplying so the product cannot overflow: with product 2^30 and element
    // 2^20, 2^30 exceeds 2^40 / 2^20, so the result is held at 2^40.
    product = product > kCap / element ? kCap : product * element;
  }
  return product;
}

std::vector<std::string> ChannelObject::GenerateChannelNames(int64_t max_values) const {
  const int64_t n = CalculateNumberOfSeparateValues();
  // Tested before the scalar case, so even a one-value channel is compared with max_values.
  if (n > max_values)
    throw std::invalid_argument("Channel " + DLIS_Types::ToString(name) +
                                " has more values per row than the DLIS file has bytes");
  if (n == 1) return {name.identifier};
  if (n <= 0) return {};
  if (DIMENSION.GetCount() > 2) throw std::invalid_argument("CHANNLs with more than 2 dimensions are not supported");
  const char* p = nullptr;
  const int64_t first = DIMENSION.ConvertToInt(p);
  const int64_t second = DIMENSION.GetCount() > 1 ? DIMENSION.ConvertToInt(p) : 1;
  std::vector<std::string> names;
  names.reserve(std::size_t(n));
  // DIMENSION {3, 2} on X gives X_0[0], X_0[1], X_0[2], X_1[0], X_1[1], X_1[2]; {4} gives X[0] to
  // X[3]; a dimension of 1 adds no suffix.
  for (int64_t i = 0; i < second; ++i) {
    for (int64_t j = 0; j < first; ++j) {
      std::string s = name.identifier;
      if (second != 1) s += "_" + std::to_string(i);
      if (first != 1) s += "[" + std::to_string(j) + "]";
      names.push_back(std::move(s));
    }
  }
  return names;
}
