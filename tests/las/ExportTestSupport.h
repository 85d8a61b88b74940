/*
 * Helpers shared by the export tests. They build depth log passes either by parsing a LAS file or
 * from in-memory columns, read exported files back as bytes or as Latin-1 lines, and read an XLSX
 * file back into a Workbook. ReadWorkbook opens the ZIP with ReadZipEntry and takes the sheet
 * names and the creator. It loads the shared-string table first so that cell indexes into it can
 * be resolved. It then walks only the first worksheet, using CellReference to place each cell and
 * CollectText for rich or inline strings.
 */
#pragma once

#include "las/LASFile.h"
#include "model/DepthLogPass.h"
#include "project/BASE_LOGPASS_STRUCT.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <unzip.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace exporttest {

// A depth log pass read from a LAS file.
inline std::shared_ptr<DepthLogPass> ReadPass(std::string const& path)
{
  LASFile file(path);
  // The identifier and pen are fixed values, and the pass is named after the path it was read
  // from.
  return std::make_shared<DepthLogPass>(file, QString::fromStdString(path), LogPassIdentifier(1, "hash"), QPen());
}

// A depth log pass built directly from columns, as a project file restores
// one: metric depths, one curve row per column, the given NULL row data.
struct PassSpec
{
  std::vector<double> depths;
  std::vector<std::pair<QString, QString>> curves;  // mnemonic, unit
  std::vector<std::vector<float>> columns;
  QString nullData = "-999.25";
  std::vector<HeaderRow> versionRows = {HeaderRow("VERS", "", "2.0", "CWLS LAS version 2.0"),
                                        HeaderRow("WRAP", "", "NO", "One line per depth step")};
};

// Builds the header record a restored pass carries: version rows from the spec, STRT/STOP/STEP
// rows holding placeholder "0" values, a NULL row holding spec.nullData, and one curve row per
// spec curve, with its column copied into a shared vector. The LAS export tests show STRT, STOP
// and STEP being written from the depths, not from these placeholders.
inline std::shared_ptr<DepthLogPass> RestorePass(PassSpec spec)
{
  BASE_LOGPASS_STRUCT record;
  record.properties.identifier = LogPassIdentifier(1, "restored");
  for (HeaderRow const& row : spec.versionRows)
    record.version.push_back(row);
  record.well_information.push_back(HeaderRow("STRT", "M", "0", "Start depth"));
  record.well_information.push_back(HeaderRow("STOP", "M", "0", "Stop depth"));
  record.well_information.push_back(HeaderRow("STEP", "M", "0", "Step"));
  record.well_information.push_back(HeaderRow("NULL", "", spec.nullData, "Null value"));
  std::vector<std::shared_ptr<std::vector<float>>> columns;
  for (std::size_t c = 0; c < spec.curves.size(); ++c)
  {
    record.curve.push_back(HeaderRow(spec.curves[c].first, spec.curves[c].second, "", "Curve"));
    // at() throws std::out_of_range when the spec has fewer columns than curves.
    columns.push_back(std::make_shared<std::vector<float>>(spec.columns.at(c)));
  }
  return std::make_shared<DepthLogPass>(columns, "restored.las", std::list<std::string>(), record, true, Depth(0.0),
                                        1.0f, spec.depths);
}

inline QByteArray ReadBytes(QString const& path)
{
  QFile file(path);
  // An unreadable file yields an empty array, so a comparison against expected content fails
  // instead of throwing.
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray();
  return file.readAll();
}

inline QStringList ReadLines(QString const& path)
{
  // Latin-1 maps each byte to one character, so the exported bytes are compared unchanged.
  QString const text = QString::fromLatin1(ReadBytes(path));
  QStringList lines = text.split('\n');
  // A file that ends in a newline would otherwise give one empty last element.
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  return lines;
}

// One cell of a sheet: its text (shared or inline string, or the number as
// written) and whether it is a number.
struct Cell
{
  QString text;
  bool isNumber = false;
};

// What the tests read back of an XLSX file.
struct Workbook
{
  bool opened = false;
  QStringList sheetNames;
  QString creator;
  std::map<std::pair<int, int>, Cell> cells;  // (row, column), both from 0
  int rowCount = 0;
  int columnCount = 0;

  Cell At(int row, int column) const
  {
    auto const it = cells.find({row, column});
    // A cell absent from the sheet reads as empty text that is not a number.
    return it == cells.end() ? Cell{} : it->second;
  }
};

// The bytes of one member of a ZIP file; null when it is not there.
inline QByteArray ReadZipEntry(QString const& zipPath, char const* name)
{
  unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
  if (zip == nullptr)
    return QByteArray();
  QByteArray content;
  // The 1 asks minizip for a case-sensitive name match.
  if (unzLocateFile(zip, name, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK)
  {
    // Assigning "" makes the result non-null even for an empty member, so callers can tell an
    // empty member from a missing one with isNull.
    content = QByteArray("");
    char buffer[65536];
    int got = 0;
    // Reads in 64 KiB chunks until the call returns 0 at the end, or a negative error code.
    while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
      content.append(buffer, got);
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  return content;
}

// The text of every <t> inside the element the reader stands on.
inline QString CollectText(QXmlStreamReader& xml)
{
  QString text;
  // Remembers the element it starts on, so reading stops at that element's own end tag. A string
  // split into several runs, each with its own t, comes out joined.
  QString const endName = xml.name().toString();
  while (xml.readNext() != QXmlStreamReader::Invalid)
  {
    if (xml.isEndElement() && xml.name() == endName)
      break;
    if (xml.isStartElement() && xml.name() == QLatin1String("t"))
      text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
  }
  return text;
}

// Turns an A1-style reference into a zero-based (row, column) pair by reading the letters as base
// 26 with A as 1. For example, "AB12" gives column 1*26+2 = 28 and row 12, returned as (11, 27).
// Letters are taken as upper case.
inline std::pair<int, int> CellReference(QString const& reference)
{
  int column = 0;
  int i = 0;
  for (; i < reference.size() && reference[i].isLetter(); ++i)
    column = column * 26 + (reference[i].unicode() - 'A' + 1);
  return {reference.mid(i).toInt() - 1, column - 1};
}

inline Workbook ReadWorkbook(QString const& path)
{
  Workbook book;
  QByteArray const workbookXml = ReadZipEntry(path, "xl/workbook.xml");
  // Without the workbook part, opened stays false and every other field stays empty.
  if (workbookXml.isNull())
    return book;
  book.opened = true;
  {
    QXmlStreamReader xml(workbookXml);
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
        book.sheetNames << xml.attributes().value("name").toString();
  }
  {
    // A missing core or shared-strings part gives an empty byte array, so its loop ends at once
    // and the field stays empty.
    QXmlStreamReader xml(ReadZipEntry(path, "docProps/core.xml"));
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.qualifiedName() == QLatin1String("dc:creator"))
        book.creator = xml.readElementText();
  }
  QStringList shared;
  {
    // Shared strings are read before the sheet because string cells refer to them by index.
    QXmlStreamReader xml(ReadZipEntry(path, "xl/sharedStrings.xml"));
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
        shared << CollectText(xml);
  }
  QXmlStreamReader xml(ReadZipEntry(path, "xl/worksheets/sheet1.xml"));
  while (!xml.atEnd())
  {
    // Only c elements matter; rows and the other sheet parts are skipped.
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c"))
      continue;
    auto const [row, column] = CellReference(xml.attributes().value("r").toString());
    QString const type = xml.attributes().value("t").toString();
    Cell cell;
    // Reads the cell's children until its own end tag or the end of the document.
    while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c")) && !xml.atEnd())
    {
      if (!xml.isStartElement())
        continue;
      if (xml.name() == QLatin1String("v"))
      {
        QString const value = xml.readElementText();
        // A shared-string cell holds an index. An index outside the table gives an empty string
        // through QStringList::value.
        if (type == QLatin1String("s"))
          cell.text = shared.value(value.toInt());
        else
        {
          cell.text = value;
          // Cells with no t attribute or with t="n" are numbers. Other types keep their text but
          // are not marked as numbers.
          cell.isNumber = type.isEmpty() || type == QLatin1String("n");
        }
      }
      else if (xml.name() == QLatin1String("is"))
        cell.text = CollectText(xml);
    }
    book.cells[{row, column}] = cell;
    // The counts are one past the largest index seen, so gaps before it still count.
    book.rowCount = std::max(book.rowCount, row + 1);
    book.columnCount = std::max(book.columnCount, column + 1);
  }
  return book;
}

}  // namespace exporttest
