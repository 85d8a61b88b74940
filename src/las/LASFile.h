#pragma once

#include "las/HeaderSection.h"
#include "las/ParameterDataLine.h"
#include "model/core/HeaderRow.h"
#include "model/core/LASHeaderSection.h"

#include <QFileInfo>

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// One sample column per curve, in curve order.
using LASDataFileMatrix = std::vector<std::shared_ptr<std::vector<float>>>;

// One LAS 2.0 or one-run LAS 3.0 file, read completely by the constructor into
// the LAS 2.0 layout: five header sections, the index curve row, the ascending
// index values and one single-precision column per curve, missing samples
// (the well section's NULL value) as NaN. Every failure throws an exception
// derived from std::exception whose text is written for the user; there is no
// half-loaded object. A log pass takes the columns and sections over.
class LASFile
{
public:
  // A LAS 3.0 data section: the index in double precision and one column per
  // further line of its definition section.
  struct DataSectionV3
  {
    std::vector<double> index;
    LASDataFileMatrix columns;
  };

  static constexpr const char* LEGACY_CURVE_SECTION_NAME = "Curve";

  // Loads the file at `path` (UTF-8). `bufferSize` is the size of the read
  // buffer of the ASCII data reader.
  explicit LASFile(std::string const& path, std::size_t bufferSize = 10'000'000);
  LASFile(LASFile const&) = default;
  LASFile& operator=(LASFile const&) = default;
  virtual ~LASFile();

  LASHeaderSection const& GetLASVersion() const { return versionHeader; }
  LASHeaderSection const& GetLASWellInfo() const { return wellInfoHeader; }
  LASHeaderSection const& GetLASCurveInfo() const { return curveInfoHeader; }
  std::vector<double> const& GetDepthVector() const { return depthVector; }

  // The index curve is TIME (any letter case).
  bool IsTimeLog() const;
  // The index unit is metres ("m" in any letter case; an index read in CM or
  // MM has been converted to metres, one in .1IN or IN to feet).
  bool IsMetric() const;

  // STRT, STOP and STEP of the well section (a text that is not a number gives 0).
  double GetStartDepth() const;
  double GetStopDepth() const;
  double GetDepthStep() const;
  // The number of data rows that STRT, STOP and STEP announce.
  std::uint64_t CalculateNumberOfRows() const;
  int CalculateNumberOfColumns() const;

  // The prefixes shared by at least two mnemonics of the curve rows before
  // their first digit (a trailing '[' dropped): the array channels.
  static std::set<std::string> FindArrayMnemsV2(LASHeaderSection const& curveSection);
  // `count` values from start to stop, each the previous plus the spacing.
  static std::vector<double> GenerateUniformDepthVector(double start, double stop,
                                                        std::uint64_t count);
  // The integer between the first '[' and the first ']' of the text.
  static int GetIndexNumberFromString(std::string const& text);
  // The first position at or after `start` whose byte differs from the delimiter.
  static unsigned SkipToNextNonDelimiter(std::string const& text, unsigned start, char delimiter);

  LASHeaderSection versionHeader;
  LASHeaderSection wellInfoHeader;
  LASHeaderSection parameterInfoHeader;
  LASHeaderSection curveInfoHeader;
  LASHeaderSection otherHeader;
  std::vector<ParameterDataLine> wellInfoV3;
  std::map<std::string, HeaderSection> parameterSectionsV3;
  std::map<std::string, HeaderSection> definitionSectionsV3;
  std::map<std::string, DataSectionV3> dataSectionsV3;
  std::map<std::string, std::string> dataAssociationsV3;
  std::set<std::string> arrayMnems;
  QFileInfo fileInfo;
  std::vector<double> depthVector;
  HeaderRow indexCurveInfo;
  LASDataFileMatrix dataColumns;

private:
  void loadLASFile(std::string const& path);
  void VerifyVersionSection(LASHeaderSection const& section) const;
  // Depths of an index in .1IN, IN, CM or MM converted to feet or metres.
  void ConvertIndexUnit();

  // Line-oriented header reading shared by both versions.
  bool LasGetLine(std::istream& stream, std::string& line);
  std::string FindNextSection(std::istream& stream);
  LASHeaderSection LoadHeaderSectionV2(std::istream& stream);

  // LAS 2.0.
  void LoadV2LasFile(std::istream& stream);
  void LoadAsciiData(std::istream& stream);

  // LAS 3.0.
  HeaderSection LoadHeaderSectionV3(std::istream& stream);
  void LoadV3LasFile(std::istream& stream);
  void ProcessParameterSection(HeaderSection const& section) const;
  void VerifyDefinitionSection(HeaderSection const& section) const;
  void ProcessDefinitionSection(HeaderSection const& section);
  void StoreDefinitionSection(std::string const& name, HeaderSection const& section);
  char GetDelimiter() const;
  DataSectionV3 LoadDataSectionV3(std::istream& stream, std::string const& definitionName);
  void ConvertV3toV2();

  // Final steps of both readers.
  void MarkNullSamples();
  void ReverseVectors();
  void ResampleDataMatrix();

  // Rows for which columns are reserved before reading: the announced count,
  // but never more than the rest of the file can hold.
  static std::uint64_t RowsToReserve(std::istream& stream, std::uint64_t announced,
                                     std::uint64_t valuesPerRow);

  std::size_t bufferSize_;
  // Number of the line last read by LasGetLine (1 for the first line).
  int lineNumber_ = 0;
  // LAS 3.0 section lines that named no section this reader knows, with their line numbers.
  std::vector<std::pair<std::string, int>> unknownSectionsV3_;
  // The LAS 3.0 data section being read, and the line of its section line.
  std::string dataSectionName_;
  int dataSectionLine_ = 0;
};
