#pragma once

#include "model/DataContainerWrapper.h"
#include "project/ProjectFileIO.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

namespace projecttest {

// Builds little-endian project-file bytes by hand.
class Bytes
{
public:
  Bytes& raw(std::string const& text);
  Bytes& u8(std::uint8_t value);
  Bytes& i32(std::int32_t value);
  Bytes& f32(float value);
  Bytes& f64(double value);
  // A string: 16-bit length, then the bytes.
  Bytes& str(std::string const& text);
  // The file header with the given version and extension length.
  Bytes& header(std::int32_t version = 3, std::int32_t extension = 0);
  // Continuation byte 1 and a section with its size.
  Bytes& section(std::string const& name, Bytes const& body);
  std::string const& data() const { return data_; }
  std::size_t size() const { return data_.size(); }

private:
  std::string data_;
};

QByteArray ReadAll(QString const& path);
void WriteAll(QString const& path, QByteArray const& bytes);

// A project with well details, two surveys (0 and 3, 3 current) holding a
// metric pass, an imported field file, a time log and a storage channel, and
// a column-window record per survey with a user view, a hidden automatic
// track, a plain track and two screens.
struct SampleProject
{
  explicit SampleProject(QTemporaryDir const& dir, bool withFieldFile = true);
  DataContainerWrapper container;
  ColumnWindowRecords windows;
  int currentKey = 3;
};

// Saves the project to path through the project writer.
void Save(QString const& path, DataContainer const& container, int currentKey, ColumnWindowRecords const& windows);

}  // namespace projecttest
