/*
 * Prints the physical-layer structures of a DLIS file to QDebug for diagnostics. The label fields
 * are fixed-width character arrays with no terminator, so Chars reads exactly the declared number
 * of bytes as Latin-1. The segment-header printer spells out every attribute bit, and the record
 * printer shows only the set type.
 */
#include "dlis/LogicalRecordData.h"

#include <QDebug>

namespace {
// All n bytes are read whatever they hold, including zero bytes, so each width passed must match
// the field's array size: 4, 5, 6, 5 and 60.
QString Chars(const char* p, int n) { return QString::fromLatin1(p, n); }
}  // namespace

QDebug operator<<(QDebug debug, StorageUnitLabel const& l) {
  debug << "StorageUnitLabel\n"
        << "\tStorage Unit Sequence Number : " << Chars(l.storage_unit_sequence_number, 4) << "\n"
        << "\tDLIS Version : " << Chars(l.dlis_version, 5) << "\n"
        << "\tStorage Unit Structure : " << Chars(l.storage_unit_structure, 6) << "\n"
        << "\tMaximum Record Length : " << Chars(l.maximum_record_length, 5) << "\n"
        << "\tStorage Set Identifier : " << Chars(l.storage_set_identifier, 60) << "\n";
  return debug;
}

QDebug operator<<(QDebug debug, VisibleRecordHeader const& h) {
  debug << "VisibleRecordHeader\n"
        << "     Visible Record Length : " << h.visible_record_length << "\n"
        << "     FormatVersions : " << h.format_version << "\n";
  return debug;
}

QDebug operator<<(QDebug debug, VisibleEnvelope const& e) {
  // An envelope prints its storage unit label and then its visible record header, each through the
  // printers above.
  debug << "VisibleEnvelope\n" << e.storage_unit_label << e.visible_record_header;
  return debug;
}

QDebug operator<<(QDebug debug, LogicalRecordSegmentHeader const& h) {
  const uint8_t a = h.segment_attributes;
  debug << "LogicalRecordSegmentHeader\n"
        << "        Segment Length : " << h.segment_length << "\n"
        << "        Segment Attributes : " << QString::number(a, 2) << "\n"
        << "        Record Type : " << unsigned(h.logical_record_type) << "\n";
  struct Bit {
    uint8_t mask;
    const char* set;
    const char* clear;
  };
  // The table runs from the most to the least significant bit. Exactly eight lines always follow,
  // one per bit, using the set text when the bit is on and the clear text otherwise.
  static const Bit bits[] = {
      {0x80, "         Explicitly Formatted Logical Record\n", "         Indirectly Formatted Logical Record\n"},
      {0x40, "         This is not the first segment of the Logical Record\n",
       "         This is the first segment of the Logical Record\n"},
      {0x20, "         This is not the last Segment of the Logical Record\n",
       "         This is the last Segment of the Logical Record\n"},
      {0x10, "         Logical Record is encrypted\n", "         No encryption\n"},
      {0x08, "         Logical Recod Segment Encryption Packet is present\n",
       "         No Logical Record Segment Encryption Packet\n"},
      {0x04, "         A checksum is present in the LRST\n", "         No checksum\n"},
      {0x02, "         A copy of the LRS lengt is present in the LRST\n", "         No Trailing Length\n"},
      {0x01, "         Pad bytes are present in LRST\n", "         No record padding\n"},
  };
  // For example, attributes 0x81 print the explicitly formatted line and the pad-bytes line, and
  // the clear text for the six bits between them.
  for (Bit const& b : bits) debug << ((a & b.mask) ? b.set : b.clear);
  return debug;
}

QDebug operator<<(QDebug debug, LogicalRecordData const& r) {
  // Only the set type is printed, as a number.
  debug << "Set Type: " << unsigned(r.set_type) << "\n";
  return debug;
}
