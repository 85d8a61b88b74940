/*
 * Checks DLIS_Parser, which reads the storage unit label, the visible records and their segments,
 * and joins segments into logical records. Public sample files and one recorded file are compared
 * against expected record types and lengths. They are also compared against RawLayout and
 * RawRecords, which walk the same bytes without the parser. Files built from raw bytes cover
 * continuation, trailers, encryption, very large records, records crossing read blocks and damaged
 * structures, and each damaged case must fail with an exact message.
 */
#include "DlisWalk.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "common/TestData.h"
#include "dlis/DLIS_Parser.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

using namespace dlistest;

namespace {

// Path of a file under the dlis test data directory.
std::string Data(const char* name) { return cxtest::DataPath(QString("dlis/") + name).toStdString(); }

class DlisParserFiles : public ::testing::Test {
 protected:
  // Writes the bytes under the given name; reusing a name overwrites the earlier file.
  std::string Write(std::string const& name, std::string const& bytes) {
    return WriteFile(dir_.filePath(QString::fromStdString(name)).toStdString(), bytes);
  }
  QTemporaryDir dir_;
};

// Counts visible records and segments straight from the bytes, independently of the parser.
struct RawLayout {
  // Counts of visible records, segments and logical records, plus the IFLRs whose segments start
  // in one visible record and end in a later one.
  int visible_records = 0;
  int segments = 0;
  int records = 0;
  int iflrs_across_visible_records = 0;
};

// Skips the 80-byte storage unit label, then reads each visible record's big-endian 16-bit length,
// which includes its own 4-byte header. It walks the segments by their lengths, which include
// header and trailer. A segment without bit 0x20 ends a record, and if that record lacks 0x80 and
// began in an earlier visible record, it counts as crossing.
RawLayout Layout(std::string const& bytes) {
  RawLayout layout;
  auto u16 = [&](std::size_t at) { return (unsigned(uint8_t(bytes[at])) << 8) | uint8_t(bytes[at + 1]); };
  std::size_t pos = 80;
  // −1 means no record is open; otherwise this holds the visible record of the open record's first
  // segment.
  int first_visible_of_record = -1;
  while (pos < bytes.size()) {
    const std::size_t vr_end = pos + u16(pos);
    ++layout.visible_records;
    pos += 4;
    while (pos < vr_end) {
      const unsigned attributes = uint8_t(bytes[pos + 2]);
      ++layout.segments;
      if (first_visible_of_record < 0) first_visible_of_record = layout.visible_records;
      if (!(attributes & 0x20)) {
        ++layout.records;
        if (!(attributes & 0x80) && first_visible_of_record != layout.visible_records)
          ++layout.iflrs_across_visible_records;
        first_visible_of_record = -1;
      }
      pos += u16(pos);
    }
  }
  return layout;
}

// Record bodies assembled straight from the bytes, independently of the parser.
std::vector<std::string> RawRecords(std::string const& bytes) {
  // Reads a big-endian 16-bit value at the given offset.
  auto u16 = [&](std::size_t at) { return (unsigned(uint8_t(bytes[at])) << 8) | uint8_t(bytes[at + 1]); };
  std::vector<std::string> records;
  std::string current;
  std::size_t pos = 80;
  while (pos < bytes.size()) {
    const std::size_t vr_end = pos + u16(pos);
    pos += 4;
    while (pos < vr_end) {
      const std::size_t length = u16(pos);
      const unsigned attributes = uint8_t(bytes[pos + 2]);
      // Encrypted segments (0x10) contribute no bytes to the record.
      if (!(attributes & 0x10)) {
        // The trailer holds 2 bytes for a checksum (0x04) and 2 for a trailing length (0x02). With
        // 0x01 it also holds the pad bytes, whose count is the last pad byte, just before those
        // parts. For example, length 20, attributes 0x07 and a count of 3 read at offset 15 give a
        // 7-byte trailer and 9 body bytes.
        std::size_t trailer = ((attributes & 0x04) ? 2 : 0) + ((attributes & 0x02) ? 2 : 0);
        if (attributes & 0x01) trailer += uint8_t(bytes[pos + length - trailer - 1]);
        current += bytes.substr(pos + 4, length - 4 - trailer);
      }
      // A segment without bit 0x20 closes the record, so its joined bytes are stored; they are
      // empty if every segment was encrypted.
      if (!(attributes & 0x20)) {
        records.push_back(current);
        current.clear();
      }
      pos += length;
    }
  }
  return records;
}

TEST(DlisParser, SmallFileEnvelopeAndRecord) {
  // The label fields are fixed-width and not terminated, hence the strings of given size.
  DLIS_Parser parser(Data("small.dlis"));
  StorageUnitLabel const& label = parser.GetVisibleEnvelope().storage_unit_label;
  EXPECT_EQ(std::string(label.storage_unit_sequence_number, 4), "   1");
  EXPECT_EQ(std::string(label.dlis_version, 5), "V1.00");
  EXPECT_EQ(std::string(label.storage_unit_structure, 6), "RECORD");
  EXPECT_EQ(std::string(label.maximum_record_length, 5), " 8192");
  EXPECT_EQ(std::string(label.storage_set_identifier, 60), "Default Storage Set" + std::string(41, ' '));
  // 52 minus the 4-byte visible record header and the 4-byte segment header leaves the 44-byte
  // body of the one record.
  EXPECT_EQ(parser.GetVisibleEnvelope().visible_record_header.visible_record_length, 52);
  EXPECT_EQ(parser.GetVisibleEnvelope().visible_record_header.format_version, 0xFF01);
  // stop is set on entry, and reading an explicitly formatted record clears it.
  bool stop = true;
  const LogicalRecordData record = parser.ParseLogicalRecord(stop);
  EXPECT_FALSE(stop);
  EXPECT_EQ(record.length, 44u);
  EXPECT_EQ(record.segment_header.logical_record_type, 104);
  EXPECT_TRUE(record.segment_header.segment_attributes & 0x80);
  EXPECT_TRUE(parser.eof());
}

TEST(DlisParser, RecordsOfThePublicFiles) {
  struct Row {
    const char* file;
    std::vector<unsigned> types;
    std::vector<uint32_t> lengths;
    std::vector<unsigned> attributes;  // of the last segment; empty: not checked
  };
  // Expected record types and joined lengths in file order. The encrypted sample yields one record
  // of length 0 whose last segment has bit 0x10 among its attributes.
  const std::vector<Row> rows = {
      {"3lrs-in-vr.dlis", {3}, {155}, {0xC7}},
      {"7K-file.dlis", {3, 3, 1, 1}, {4492, 2684, 28, 28}, {}},
      {"fdata-many-in-same-vr.dlis", {0, 0, 170, 0, 0}, {44, 44, 44, 44, 280}, {}},
      {"all-reprcodes.dlis", {0, 3, 4, 0}, {120, 314, 227, 255}, {}},
      {"padbytes-encrypted.dlis", {3}, {0}, {0x99}},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.file);
    const auto records = AllRecords(Data(row.file));
    ASSERT_EQ(records.size(), row.types.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].type, row.types[i]) << i;
      EXPECT_EQ(records[i].length, row.lengths[i]) << i;
      if (!row.attributes.empty()) {
        EXPECT_EQ(records[i].attributes, row.attributes[i]) << i;
      }
    }
  }
  // The three segments of 3lrs-in-vr.dlis (96 + 30 + 29 body bytes) in one 184-byte visible record.
  DLIS_Parser parser(Data("3lrs-in-vr.dlis"));
  EXPECT_EQ(parser.GetVisibleEnvelope().visible_record_header.visible_record_length, 184);
  bool stop = false;
  // The returned header describes a single 38-byte segment, not the 155-byte joined record.
  EXPECT_EQ(parser.ParseLogicalRecord(stop).segment_header.segment_length, 38);
  const RawLayout layout = Layout(ReadFileBytes(Data("7K-file.dlis")));
  EXPECT_EQ(layout.visible_records, 3);
}

TEST(DlisParser, HeaderPassStopsBeforeFrameData) {
  DLIS_Parser parser(Data("7K-file.dlis"));
  EXPECT_EQ(parser.GetVisibleEnvelope().visible_record_header.visible_record_length, 4500);
  // With stop set and an indirectly formatted record next, the parser reads nothing. stop stays
  // set and the position stays at 84, the 80-byte label plus the 4-byte visible record header.
  // Clearing stop lets the same call read that record, whose body is 4500 − 8 = 4492 bytes.
  bool stop = true;
  parser.ParseLogicalRecord(stop);
  EXPECT_TRUE(stop);
  EXPECT_EQ(parser.GetPosition(), 84);
  stop = false;
  const LogicalRecordData record = parser.ParseLogicalRecord(stop);
  EXPECT_EQ(record.length, 4492u);
  EXPECT_FALSE(record.segment_header.segment_attributes & 0x80);
}

TEST(DlisParser, RealFile) {
  const std::string path = Data("206_05a-_3_DWL_DWL_WIRE_258276498.DLIS");
  const RawLayout layout = Layout(ReadFileBytes(path));
  EXPECT_EQ(layout.visible_records, 66);
  EXPECT_EQ(layout.segments, 3303);
  EXPECT_EQ(layout.records, 3252);
  // 42 IFLRs start in one visible record and finish in a later one, so joining across visible
  // records is exercised.
  EXPECT_EQ(layout.iflrs_across_visible_records, 42);

  // The header pass stops before frame data at byte 78420 after 30 EFLRs; 11 of them are encrypted
  // and carry no bytes.
  HeaderPass pass;
  RunHeaderPass(path, pass);
  EXPECT_TRUE(pass.stopped);
  EXPECT_EQ(pass.stop_position, 78420);
  auto const& eflrs = pass.records.GetAllRecords();
  ASSERT_EQ(eflrs.size(), 30u);
  EXPECT_EQ(std::count_if(eflrs.begin(), eflrs.end(),
                          [](auto const& e) { return e->IsEncrypted() && e->GetLogicalRecordData().length == 0; }),
            11);

  const auto records = AllRecords(path);
  ASSERT_EQ(records.size(), 3252u);
  // Every parsed record must match the independently joined bytes exactly. On a mismatch, the
  // message shows both lengths and the record's start offset.
  const std::vector<std::string> raw = RawRecords(ReadFileBytes(path));
  ASSERT_EQ(raw.size(), records.size());
  for (std::size_t i = 0; i < raw.size(); ++i)
    ASSERT_TRUE(raw[i] == records[i].bytes) << "record " << i << " lengths " << raw[i].size() << " " << records[i].bytes.size()
                                            << " at " << records[i].start;
  const auto largest = std::max_element(records.begin(), records.end(),
                                        [](auto const& a, auto const& b) { return a.length < b.length; });
  EXPECT_EQ(largest->length, 24312u);
  // 3222 of the 3252 records are indirectly formatted, and each of them has type 0.
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](auto const& r) { return !(r.attributes & 0x80); }), 3222);
  EXPECT_TRUE(std::all_of(records.begin(), records.end(),
                          [](auto const& r) { return (r.attributes & 0x80) || r.type == 0; }));
}

TEST_F(DlisParserFiles, SegmentLayouts) {
  const std::string a(20, 'a'), b(30, 'b'), c(10, 'c');
  // Three segments over two visible records; the second ends exactly at its visible record.
  const std::string split = LabelBytes() + VisibleRecordBytes(SegmentBytes(0xA0, 3, a) + SegmentBytes(0xE0, 3, b)) +
                            VisibleRecordBytes(SegmentBytes(0xC0, 3, c) + SegmentBytes(0x80, 5, "zz"));
  // The first record's segments 0xA0, 0xE0 and 0xC0 run across both visible records, as first,
  // middle and last, and join into a + b + c.
  auto records = AllRecords(Write("split.dlis", split));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].bytes, a + b + c);
  EXPECT_EQ(records[1].bytes, "zz");
  // The second record starts at its segment header. That is the 80-byte label, a 4-byte visible
  // record header, segments of 4 + 20 and 4 + 30 bytes, another 4-byte header, and a segment of 4
  // + 10 bytes.
  EXPECT_EQ(records[1].start, 80 + 4 + 24 + 34 + 4 + 14);

  struct Trailer {
    unsigned attributes;
    unsigned pad;
    std::size_t trailer;
  };
  // Each case gives attribute bits, pad bytes and the resulting trailer size. 0x05 is 3 pad bytes
  // plus a 2-byte checksum, making 5. 0x07 adds the 2-byte trailing length, making 7. 0x02 is the
  // trailing length alone, and 0x01 with one pad byte is 1.
  for (Trailer t : {Trailer{0x05, 3, 5}, Trailer{0x07, 3, 7}, Trailer{0x02, 0, 2}, Trailer{0x01, 1, 1}}) {
    const std::string body(12, 'x');
    const std::string segment = SegmentBytes(0x80 | t.attributes, 0, body, t.pad);
    EXPECT_EQ(segment.size(), 4 + body.size() + t.trailer);
    records = AllRecords(Write("trailer.dlis", LabelBytes() + VisibleRecordBytes(segment)));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].bytes, body) << t.attributes;
  }

  // Every segment encrypted: no bytes, the stream after the record.
  records = AllRecords(Write("encrypted.dlis", LabelBytes() + VisibleRecordBytes(SegmentBytes(0xB1, 3, a, 2) +
                                                                                   SegmentBytes(0xD0, 3, b)) +
                                                   VisibleRecordBytes(SegmentBytes(0x80, 0, "yy"))));
  // The record whose two segments are marked 0x10 comes back with length 0 and the attributes of
  // its last segment, 0xD0. The following record is still found in place.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].length, 0u);
  EXPECT_EQ(records[0].attributes, 0xD0);
  EXPECT_EQ(records[1].bytes, "yy");
}

TEST_F(DlisParserFiles, LargeRecordAcrossManySegments) {
  // Fills the 250000-byte body with varying values so that a misplaced segment would change the
  // joined bytes.
  std::string body(250000, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = char((i * 7919) >> 3);
  FileBuilder builder(6264, 6255);  // one 6250-byte segment per visible record
  builder.AddRecord(true, 3, body).AddRecord(false, 0, "after!");
  const std::string bytes = builder.Finish();
  // 250000 / 6250 = 40 segments for the large record, plus 1 segment for "after!".
  EXPECT_EQ(Layout(bytes).segments, 40 + 1);
  const auto records = AllRecords(Write("large.dlis", bytes));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].bytes == body);
  EXPECT_EQ(records[1].bytes, "after!");
}

// A file of several MB: records cross the parser's read-ahead blocks.
TEST_F(DlisParserFiles, RecordsAcrossReadBlocks) {
  // The fixed seed makes every run build the same file.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(1, 3000);
  FileBuilder builder(8192);
  std::vector<std::string> bodies;
  // Every 97th body is 20000 bytes, and the others are 1 to 3000 random bytes.
  for (int i = 0; bodies.size() < 3000; ++i) {
    std::string body(std::size_t(i % 97 == 0 ? 20000 : length(random)), '\0');
    for (char& c : body) c = char(random());
    const unsigned extra = i % 50 == 7 ? 0x10 : 0;  // now and then an encrypted record
    // Every third record is explicitly formatted, and the types cycle from 0 to 4. Encrypted
    // records are expected back empty.
    builder.AddRecord(i % 3 == 0, unsigned(i % 5), body, extra);
    bodies.push_back(extra ? std::string() : body);
  }
  const std::string bytes = builder.Finish();
  // The file must exceed 3 MiB for records to cross read blocks.
  ASSERT_GT(bytes.size(), 3u << 20);
  const auto records = AllRecords(Write("blocks.dlis", bytes));
  ASSERT_EQ(records.size(), bodies.size());
  for (std::size_t i = 0; i < bodies.size(); ++i) ASSERT_TRUE(records[i].bytes == bodies[i]) << i;
}

TEST_F(DlisParserFiles, DamagedStructuresFailWithText) {
  const std::string label = LabelBytes();
  // A 12-byte visible record covering bytes 80 to 91, holding one segment with a 4-byte body.
  const std::string ok = VisibleRecordBytes(SegmentBytes(0x80, 0, "abcd"));
  const std::string no_record =
      "No DLIS visible record at offset 80: the file may be wrapped in tape-image records or lack its storage unit label";
  struct Row {
    std::string name;
    std::string bytes;
    std::string error;
  };
  // Each row gives file bytes and the exact message. In "segment too long", the second visible
  // record runs from 92 to 108, but a segment of length 13 from 96 ends at 109. In "trailing
  // zeros", a zero visible record length puts its end at 92, before the segment at 96.
  const std::vector<Row> rows = {
      {"empty", "", "Parse Error: The DLIS file ends inside a storage unit label. Current Pos: 0   File Size: 0"},
      {"label only", label, "Parse Error: The DLIS file ends inside a visible record header. Current Pos: 80   File Size: 80"},
      {"cut visible record", label + ok + ok.substr(0, 10),
       "Parse Error: The DLIS file ends inside a visible record. Current Pos: 96   File Size: 102"},
      {"segment too long", label + ok + Bytes().u16(16).u16(0xFF01).u16(13).u8(0x80).u8(0).raw("abcdefgh").str(),
       "Parse Error: The LR Segment length extends beyond the Visible Record. Current Pos: 96   Stop Pos: 109    VR Stop Pos: 108"},
      // The first visible record: its bytes may not be one at all.
      {"cut first visible record", label + ok.substr(0, 10),
       "The DLIS file ends at byte 90 inside its first visible record, which should end at byte 92: the file is "
       "truncated"},
      {"first segment too long", label + Bytes().u16(16).u16(0xFF01).u16(13).u8(0x80).u8(0).raw("abcdefgh").str(),
       no_record},
      {"first visible record too short", label + Bytes().u16(2).u16(0xFF01).str(), no_record},
      {"trailing zeros", label + ok + std::string(16, '\0'),
       "Parse Error: The LR Segment length extends beyond the Visible Record. Current Pos: 96   Stop Pos: 96    VR Stop Pos: 92"},
      {"last segment continues", label + VisibleRecordBytes(SegmentBytes(0xA0, 0, "abcd")),
       "Parse Error: The DLIS file ends inside a logical record. Current Pos: 92   File Size: 92"},
      {"glued records", label + VisibleRecordBytes(SegmentBytes(0x20, 0, "abcd") + SegmentBytes(0xC0, 0, "efgh")),
       "Parse Error: The LR Segment does not continue its Logical Record. Current Pos: 92"},
      {"other type", label + VisibleRecordBytes(SegmentBytes(0xA0, 3, "abcd") + SegmentBytes(0xC0, 4, "efgh")),
       "Parse Error: The LR Segment does not continue its Logical Record. Current Pos: 92"},
  };
  for (Row const& row : rows) {
    const std::string path = Write("damaged.dlis", row.bytes);
    EXPECT_EQ(Try([&] {
                AllRecords(path);
                return std::string("no error");
              }),
              "!" + row.error)
        << row.name;
  }
  // Segments too short for their header or trailer.
  for (unsigned length : {0u, 1u, 2u, 3u}) {
    // A 12-byte visible record whose segment length of 0 to 3 is less than its own 4-byte header.
    const std::string bytes = label + ok + Bytes().u16(12).u16(0xFF01).u16(length).u8(0x80).u8(0).u32(0).str();
    const std::string error = Try([&] {
      AllRecords(Write("short.dlis", bytes));
      return std::string();
    });
    EXPECT_EQ(error.rfind("!Parse Error: The LR Segment is shorter than its header", 0), 0u) << error;
  }
  // An 8-byte segment with pad bit 0x01 whose last byte gives a pad count of 9, more than the 4
  // bytes after its header.
  const std::string big_pad = label + VisibleRecordBytes(Bytes().u16(8).u8(0x81).u8(0).raw("ab").u8(0).u8(9).str());
  EXPECT_EQ(Try([&] {
              AllRecords(Write("pad.dlis", big_pad));
              return std::string();
            }).rfind("!Parse Error: The LR Segment is shorter than its header and trailer", 0),
            0u);
}

TEST_F(DlisParserFiles, OpeningFailsAndUtf8Paths) {
  // A missing file fails, with its path in the message.
  const std::string missing = dir_.filePath("missing.dlis").toStdString();
  EXPECT_EQ(Try([&] {
              DLIS_Parser parser(missing);
              return std::string();
            }),
            "!Unable to open DLIS file: " + missing);
  // A file name with non-ASCII UTF-8 characters must open like any other.
  const std::string path = dir_.filePath(QString::fromUtf8("br\xC3\xB8nn-\xC3\xB8.dlis")).toStdString();
  WriteFile(path, ReadFileBytes(Data("small.dlis")));
  EXPECT_EQ(AllRecords(path).size(), 1u);
}

}  // namespace
