/*
 * Builds the byte bodies of DLIS sets and frame-data records for tests, out of the Bytes and
 * component helpers of DlisWriter.h. Each set builder writes a template of labels, sometimes with
 * a fixed representation code, then one or more objects. Their attribute components pass
 * std::nullopt for every characteristic they do not set. Callers wrap the returned strings into
 * records, as FileBuilder::AddRecord does.
 */
#pragma once

#include "DlisWriter.h"

#include <optional>
#include <string>
#include <vector>

// Builders of whole synthetic DLIS files from sets and frame data.
namespace dlistest {

// One channel for ChannelSet and FrameSet. id, origin and copy form the name used in both the
// CHANNEL set and the frame's CHANNELS list, so the same spec must be passed to both.
struct ChannelSpec {
  ChannelSpec(std::string id_, unsigned code_ = 2, std::vector<uint32_t> dimension_ = {1}, std::string units_ = "",
              uint32_t origin_ = 0, unsigned copy_ = 0)
      : id(std::move(id_)), code(code_), dimension(std::move(dimension_)), units(std::move(units_)),
        origin(origin_), copy(copy_) {}
  std::string id;
  unsigned code;                   // REPRESENTATION-CODE
  std::vector<uint32_t> dimension;  // empty: no DIMENSION attribute
  std::string units;
  uint32_t origin;
  unsigned copy;
};

// label goes into the template. value holds count already-encoded elements of the given code, and
// an empty units string means none is written.
struct AttributeSpec {
  std::string label;
  unsigned code;
  std::string value;  // encoded elements
  uint32_t count = 1;
  std::string units = "";
};

// A set of one object whose template names the labels and whose object gives the values.
inline std::string ObjectSet(std::string const& type, std::string const& name, std::vector<AttributeSpec> const& attributes,
                             uint32_t origin = 0, unsigned copy = 0) {
  // All labels go into the template first and the values follow in the same order, so both loops
  // must walk attributes identically.
  std::string body = SetComponent(type);
  for (AttributeSpec const& a : attributes) body += AttributeComponent(a.label);
  body += ObjectComponent(origin, copy, name);
  for (AttributeSpec const& a : attributes)
    body += AttributeComponent(std::nullopt, a.count, a.code,
                               a.units.empty() ? std::nullopt : std::optional<std::string>(a.units), a.value);
  return body;
}

// The template fixes code 20 for SEQUENCE-NUMBER, so the object's component carries only the ASCII
// text of sequence.
inline std::string FileHeaderSet(std::string const& sequence = "1") {
  return SetComponent("FILE-HEADER") + AttributeComponent(std::string("SEQUENCE-NUMBER"), std::nullopt, 20u) +
         ObjectComponent(0, 0, "0") +
         AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ascii(sequence).str());
}

// The object is named "O" plus the origin and its FILE-NUMBER is the same number as a UVARI. type
// allows a set type other than ORIGIN.
inline std::string OriginSet(uint32_t origin, std::string const& type = "ORIGIN") {
  return SetComponent(type) + AttributeComponent(std::string("FILE-NUMBER"), std::nullopt, 18u) +
         ObjectComponent(origin, 0, "O" + std::to_string(origin)) +
         AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().uvari(origin).str());
}

// The template fixes codes 15, 27 and 18 for REPRESENTATION-CODE, UNITS and DIMENSION. Each object
// then gives the code as one byte, the units as IDENT and the dimensions, in that order.
inline std::string ChannelSet(std::vector<ChannelSpec> const& channels) {
  std::string body = SetComponent("CHANNEL") + AttributeComponent(std::string("REPRESENTATION-CODE"), std::nullopt, 15u) +
                     AttributeComponent(std::string("UNITS"), std::nullopt, 27u) +
                     AttributeComponent(std::string("DIMENSION"), std::nullopt, 18u);
  for (ChannelSpec const& c : channels) {
    body += ObjectComponent(c.origin, c.copy, c.id) +
            AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().u8(c.code).str()) +
            AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ident(c.units).str());
    // An absent component leaves the channel with no DIMENSION value. Otherwise the count is the
    // number of dimensions, e.g. {2} gives one UVARI element of 2.
    if (c.dimension.empty()) {
      body += AbsentComponent();
    } else {
      Bytes dims;
      for (uint32_t d : c.dimension) dims.uvari(d);
      body += AttributeComponent(std::nullopt, uint32_t(c.dimension.size()), std::nullopt, std::nullopt, dims.str());
    }
  }
  return body;
}

// A FRAME set of one frame; extra holds further attribute components of the object.
inline std::string FrameSet(std::string const& frame, std::vector<ChannelSpec> const& channels,
                            std::string const& extra_template = "", std::string const& extra = "",
                            uint32_t origin = 0) {
  // The CHANNELS template fixes code 23 and the count is the number of channels. extra must hold
  // one component per label in extra_template, in the same order.
  Bytes names;
  for (ChannelSpec const& c : channels) names.obname(c.origin, c.copy, c.id);
  return SetComponent("FRAME") + AttributeComponent(std::string("CHANNELS"), std::nullopt, 23u) + extra_template +
         ObjectComponent(origin, 0, frame) +
         AttributeComponent(std::nullopt, uint32_t(channels.size()), std::nullopt, std::nullopt, names.str()) + extra;
}

// A frame-data body consists of the frame's name with origin 0 and copy 0, the frame number as a
// UVARI, and then the channel bytes unchanged. Tests append further frames of the same record as a
// number plus values, with no name.
inline std::string FrameData(std::string const& frame, uint32_t number, std::string const& values) {
  return Bytes().obname(0, 0, frame).uvari(number).raw(values).str();
}

// Concatenates 4-byte FSINGL encodings, so n values take 4n bytes.
inline std::string Fsingls(std::vector<float> const& values) {
  Bytes b;
  for (float v : values) b.fsingl(v);
  return b.str();
}

}  // namespace dlistest
