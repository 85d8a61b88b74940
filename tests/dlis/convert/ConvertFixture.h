/*
 * Builds DLIS test files from plain structs: a File holds an Origin, Parameters and Frames, and
 * each Frame holds its Channels and row values. WriteDlis writes one logical file, or the same one
 * twice, through AddLogicalFile. That emits a header set, the ORIGIN, an optional PARAMETER set,
 * one CHANNEL set for the channels of every frame, one FRAME set per frame, and then one data
 * record per row. Each *Record helper returns a set body: a SetComponent, a template of labelled
 * attributes, then per object an ObjectComponent followed by exactly one attribute or
 * AbsentComponent per template entry, in template order.
 */
#pragma once

#include "DlisFileMaker.h"
#include "DlisWriter.h"
#include "dlis/DLIS_File.h"

#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// Synthetic DLIS files for the conversion tests: an ORIGIN with chosen texts,
// PARAMETERs, channels with units and long names, frames with SPACING and
// INDEX-TYPE, and frame data given row by row.
namespace converttest {

using dlistest::AbsentComponent;
using dlistest::AttributeComponent;
using dlistest::Bytes;
using dlistest::ObjectComponent;
using dlistest::SetComponent;

struct Channel {
  std::string id;
  std::string units;
  // Product of the entries is the number of elements a row holds for this channel, e.g. {2, 3}
  // gives six.
  std::vector<uint32_t> dimension = {1};
  // Written as the LONG-NAME text; empty still writes an empty text attribute, not an absent one.
  std::string long_name = "";
  unsigned code = 2;  // FSINGL; 7 FDOUBL; 19 IDENT and 20 ASCII take their values from Frame::texts
};

struct Frame {
  std::string name;
  std::vector<Channel> channels;           // the first is the index
  std::vector<std::vector<double>> rows;   // one value per value column
  std::vector<std::vector<std::string>> texts;  // per row, the values of its text columns in order
  // Unset writes SPACING as absent.
  std::optional<double> spacing;
  // Empty writes SPACING without units.
  std::string spacing_units;
  std::string index_type;                  // empty: no INDEX-TYPE
  std::optional<std::pair<double, double>> index_range;  // INDEX-MIN, INDEX-MAX in the index units
};

struct Parameter {
  std::string name;
  unsigned code;
  std::string values;  // encoded elements
  // Zero writes VALUES as absent and ignores values, code and units.
  uint32_t count = 1;
  // Empty writes VALUES without units.
  std::string units;
  std::string long_name;
};

struct Origin {
  // The five texts are written in this order as the ORIGIN text attributes.
  std::string file_id = "FID";
  std::string producer = "Producer";
  std::string company = "ACME";
  std::string well = "W-1";
  std::string field = "North";
  // year since 1900, month, day, hour, minute; month 0: no CREATION-TIME
  std::vector<int> created = {119, 3, 5, 14, 7};
};

struct File {
  Origin origin;
  std::vector<Parameter> parameters;
  std::vector<Frame> frames;
  // When set, the identical set of records is written a second time after the first.
  bool second_logical_file = false;
};

// Value-only attribute: label, count, code and units are left to the set's template, and the text
// goes in through Bytes::ascii.
inline std::string TextAttr(std::string const& text) {
  return AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ascii(text).str());
}

inline std::string OriginRecord(Origin const& o) {
  std::string body = SetComponent("ORIGIN");
  for (const char* label : {"FILE-ID", "PRODUCER-NAME", "COMPANY", "WELL-NAME", "FIELD-NAME"})
    body += AttributeComponent(std::string(label), std::nullopt, 20u);
  body += AttributeComponent(std::string("CREATION-TIME"), std::nullopt, 21u);
  body += ObjectComponent(1, 0, "ORIGIN");
  body += TextAttr(o.file_id) + TextAttr(o.producer) + TextAttr(o.company) + TextAttr(o.well) + TextAttr(o.field);
  // Only a five-entry vector with a nonzero month gives CREATION-TIME; e.g. the default {119, 3,
  // 5, 14, 7} gives the bytes 119, 3, 5, 14, 7, then a zero byte and a zero 16-bit field.
  if (o.created.size() == 5 && o.created[1] != 0) {
    Bytes t;
    t.u8(unsigned(o.created[0])).u8(unsigned(o.created[1])).u8(unsigned(o.created[2]));
    t.u8(unsigned(o.created[3])).u8(unsigned(o.created[4])).u8(0).u16(0);
    body += AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, t.str());
  } else {
    body += AbsentComponent();
  }
  return body;
}

inline std::string ParameterRecord(std::vector<Parameter> const& parameters) {
  std::string body = SetComponent("PARAMETER") + AttributeComponent(std::string("LONG-NAME"), std::nullopt, 20u) +
                     AttributeComponent(std::string("VALUES"));
  // Per parameter: its long name, then VALUES carrying count, code, optional units and the already
  // encoded elements.
  for (Parameter const& p : parameters) {
    body += ObjectComponent(1, 0, p.name) + TextAttr(p.long_name);
    if (p.count == 0)
      body += AbsentComponent();
    else
      body += AttributeComponent(std::nullopt, p.count, p.code,
                                 p.units.empty() ? std::nullopt : std::optional<std::string>(p.units), p.values);
  }
  return body;
}

inline std::string ChannelRecord(std::vector<Channel> const& channels) {
  std::string body = SetComponent("CHANNEL") + AttributeComponent(std::string("LONG-NAME"), std::nullopt, 20u) +
                     AttributeComponent(std::string("REPRESENTATION-CODE"), std::nullopt, 15u) +
                     AttributeComponent(std::string("UNITS"), std::nullopt, 27u) +
                     AttributeComponent(std::string("DIMENSION"), std::nullopt, 18u);
  for (Channel const& c : channels) {
    Bytes dims;
    // Each entry is a UVARI, and the component's count is the number of entries, so {2, 3} writes
    // count 2.
    for (uint32_t d : c.dimension) dims.uvari(d);
    // The four components follow the template order: long name, code as one byte, units as IDENT,
    // dimension.
    body += ObjectComponent(1, 0, c.id) + TextAttr(c.long_name) +
            AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().u8(c.code).str()) +
            AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Bytes().ident(c.units).str()) +
            AttributeComponent(std::nullopt, uint32_t(c.dimension.size()), std::nullopt, std::nullopt, dims.str());
  }
  return body;
}

inline std::string FrameRecord(Frame const& f) {
  Bytes names;
  // Same origin 1 and copy 0 as ChannelRecord's objects, so each name refers to a written channel.
  for (Channel const& c : f.channels) names.obname(1, 0, c.id);
  std::string body = SetComponent("FRAME") + AttributeComponent(std::string("CHANNELS"), std::nullopt, 23u) +
                     AttributeComponent(std::string("INDEX-TYPE"), std::nullopt, 19u) +
                     AttributeComponent(std::string("SPACING"), std::nullopt, 7u) +
                     AttributeComponent(std::string("INDEX-MIN"), std::nullopt, 7u) +
                     AttributeComponent(std::string("INDEX-MAX"), std::nullopt, 7u) + ObjectComponent(1, 0, f.name) +
                     AttributeComponent(std::nullopt, uint32_t(f.channels.size()), std::nullopt, std::nullopt,
                                        names.str());
  body += f.index_type.empty()
              ? AbsentComponent()
              : AttributeComponent(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                   Bytes().ident(f.index_type).str());
  body += f.spacing ? AttributeComponent(std::nullopt, std::nullopt, std::nullopt,
                                         f.spacing_units.empty() ? std::nullopt
                                                                 : std::optional<std::string>(f.spacing_units),
                                         Bytes().fdoubl(*f.spacing).str())
                    : AbsentComponent();
  // INDEX-MIN and INDEX-MAX carry the units of the first channel, the index; no channels or empty
  // units write them without units.
  const std::optional<std::string> units =
      f.channels.empty() || f.channels.front().units.empty() ? std::nullopt
                                                               : std::optional<std::string>(f.channels.front().units);
  if (f.index_range) {
    body += AttributeComponent(std::nullopt, std::nullopt, std::nullopt, units, Bytes().fdoubl(f.index_range->first).str());
    body += AttributeComponent(std::nullopt, std::nullopt, std::nullopt, units, Bytes().fdoubl(f.index_range->second).str());
  } else {
    body += AbsentComponent() + AbsentComponent();
  }
  return body;
}

inline std::string RowBytes(Frame const& f, std::vector<double> const& row,
                            std::vector<std::string> const& texts = {}) {
  Bytes b;
  std::size_t k = 0;
  std::size_t t = 0;
  // Channels are walked in frame order, each adding its element count; k steps through row for
  // every element, t through texts only for codes 19 and 20. Missing numbers become 0.0, missing
  // texts empty; any code other than 7, 19 or 20 is written as FSINGL.
  for (Channel const& c : f.channels) {
    uint32_t n = 1;
    for (uint32_t d : c.dimension) n *= d;
    for (uint32_t i = 0; i < n; ++i, ++k) {
      const double v = k < row.size() ? row[k] : 0.0;
      if (c.code == 19 || c.code == 20) {
        const std::string text = t < texts.size() ? texts[t] : std::string();
        ++t;
        if (c.code == 19)
          b.ident(text);
        else
          b.ascii(text);
      } else if (c.code == 7)
        b.fdoubl(v);
      else
        b.fsingl(float(v));
    }
  }
  return b.str();
}

inline void AddLogicalFile(dlistest::FileBuilder& builder, File const& file) {
  builder.AddRecord(true, 0, dlistest::FileHeaderSet());
  builder.AddRecord(true, 1, OriginRecord(file.origin));
  if (!file.parameters.empty()) builder.AddRecord(true, 5, ParameterRecord(file.parameters));
  // A single CHANNEL set lists the channels of all frames in frame order; a channel listed by two
  // frames is written twice.
  std::vector<Channel> all;
  for (Frame const& f : file.frames)
    for (Channel const& c : f.channels) all.push_back(c);
  builder.AddRecord(true, 3, ChannelRecord(all));
  for (Frame const& f : file.frames) builder.AddRecord(true, 4, FrameRecord(f));
  // One record per row, in frame order then row order: frame OBNAME, the row number counted from 1
  // as UVARI, then the row's bytes; rows past texts get no texts.
  for (Frame const& f : file.frames)
    for (std::size_t r = 0; r < f.rows.size(); ++r)
      builder.AddRecord(false, 0,
                        Bytes()
                            .obname(1, 0, f.name)
                            .uvari(uint32_t(r + 1))
                            .raw(RowBytes(f, f.rows[r], r < f.texts.size() ? f.texts[r] : std::vector<std::string>()))
                            .str());
}

inline std::string WriteDlis(std::string const& path, File const& file) {
  dlistest::FileBuilder builder;
  AddLogicalFile(builder, file);
  // The second copy reuses the same names, so both logical files describe the same frames.
  if (file.second_logical_file) AddLogicalFile(builder, file);
  // The result is passed back; the tests open it as the DLIS path.
  return dlistest::WriteFile(path, builder.Finish());
}

// Every channel of every frame.
inline DLIS_File::ChannelSelection AllChannels(DLIS_File const& file) {
  DLIS_File::ChannelSelection selection;
  // Keyed by frame name, each entry lists the OBNAMEs of every channel of that frame.
  for (std::string const& frame : file.GetFrameNames()) selection[frame] = file.GetChannelOBNAMEs(frame);
  return selection;
}

// A file that cannot be opened gives an empty vector; getline drops the newline but keeps any
// carriage return.
inline std::vector<std::string> ReadLines(std::string const& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A depth frame: index in metres (FDOUBL) from top with the given step.
inline Frame DepthFrame(std::string const& name, double top, double step, int count,
                        std::vector<Channel> channels = {{"GR", "gAPI"}}) {
  // The index channel is named "DEPT_" + name, so each frame has its own index id.
  Frame f;
  f.name = name;
  f.channels.push_back(Channel{"DEPT_" + name, "m", {1}, "Depth", 7});
  for (Channel const& c : channels) f.channels.push_back(c);
  f.spacing = step;
  f.spacing_units = "m";
  // Last index value, e.g. top 1000, step 0.5, count 5 gives 1002.
  f.index_range = std::make_pair(top, top + step * (count - 1));
  for (int i = 0; i < count; ++i) {
    std::vector<double> row{top + i * step};
    std::size_t values = 0;
    for (Channel const& c : channels) {
      uint32_t n = 1;
      for (uint32_t d : c.dimension) n *= d;
      values += n;
    }
    // Value v of row i is i + v/10, e.g. row 2's third value is 2.2.
    for (std::size_t v = 0; v < values; ++v) row.push_back(double(i) + double(v) / 10.0);
    f.rows.push_back(row);
  }
  return f;
}

}  // namespace converttest
