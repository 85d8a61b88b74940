/*
 * Keeps the LAS-derived state of a log pass. It is filled either by moving columns and header
 * sections out of a parsed file or by restoring from a project record. Both paths end by reading
 * the NULL value from the well section, and properties_ is the object shared with the channels.
 */
#include "model/BaseLog.h"

#include "las/LASFile.h"
#include "project/BASE_LOGPASS_STRUCT.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <limits>
#include <stdexcept>

QColor CalculatePenColor(int n)
{
  // % keeps the sign of n, so n = -1 gives -1 and colour 5, while n = 7 gives colour 1.
  int const i = n % 6;
  return QColor(LogPassColors[i < 0 ? i + 6 : i]);
}

namespace {
// Moves the value out and leaves the source empty.
template <typename T>
T Take(T& source)
{
  T taken = std::move(source);
  // Assigning a fresh T leaves the source empty, whatever state the move left it in.
  source = T();
  return taken;
}
}  // namespace

BaseLog::BaseLog(LASFile& file, QString const& path, LogPassIdentifier const& identifier, QPen const& pen)
  : columns_(Take(file.dataColumns)),
    version_(Take(file.versionHeader)),
    wellInformation_(Take(file.wellInfoHeader)),
    parameter_(Take(file.parameterInfoHeader)),
    curve_(Take(file.curveInfoHeader)),
    other_(Take(file.otherHeader)),
    properties_(std::make_shared<LogPassProperties>()),
    nullValue_(std::numeric_limits<float>::quiet_NaN()),
    path_(path)
{
  // Runs after the initialisers, so wellInformation_ already holds the taken section.
  ReadNullValue();
  for (std::string const& mnemonic : file.arrayMnems)
    arrayMnems_.append(QString::fromStdString(mnemonic));
  // Both are written into the freshly made shared properties object.
  properties_->identifier = identifier;
  properties_->pen = pen;
}

BaseLog::BaseLog(std::string const& path, std::list<std::string> const& arrayMnems,
                 BASE_LOGPASS_STRUCT const& record)
  : properties_(std::make_shared<LogPassProperties>()), nullValue_(std::numeric_limits<float>::quiet_NaN())
{
  // Columns stay empty here; they are filled later.
  RestoreState_BaseLog(path, arrayMnems, record);
}

void BaseLog::RestoreState_BaseLog(std::string const& path, std::list<std::string> const& arrayMnems,
                                   BASE_LOGPASS_STRUCT const& record)
{
  // Copies into the object properties_ already points at instead of replacing it, so every holder
  // of that pointer sees the new values.
  SetProperties(record.properties);
  version_ = record.version;
  wellInformation_ = record.well_information;
  curve_ = record.curve;
  parameter_ = record.parameter;
  other_ = record.other;
  path_ = QString::fromStdString(path);
  for (std::string const& mnemonic : arrayMnems)
    arrayMnems_.append(QString::fromStdString(mnemonic));
  // Must follow the restore of wellInformation_, which holds the NULL row.
  ReadNullValue();
}

void BaseLog::ReadNullValue()
{
  // A missing NULL row throws UndefinedMnem. The samples themselves are not
  // touched: the reader already holds missing samples as NaN.
  bool ok = false;
  double const value = wellInformation_.GetData(QStringLiteral("NULL")).toDouble(&ok);
  // When the text is not a number, ok stays false and the value becomes NaN.
  nullValue_ = ok ? static_cast<float>(value) : std::numeric_limits<float>::quiet_NaN();
}

void BaseLog::SetProperties(LogPassProperties const& properties)
{
  properties_->highlighted = properties.highlighted;
  properties_->hidden = properties.hidden;
  properties_->identifier = properties.identifier;
  properties_->pen = properties.pen;
}

QString BaseLog::GetFileName() const
{
  // Drops the directory part of the stored path.
  return QFileInfo(path_).fileName();
}

QList<QString> BaseLog::GetDataChannelNames() const
{
  QList<QString> names;
  for (HeaderRow const& row : curve_)
    names.append(row.mnemonic);
  return names;
}

int BaseLog::FindDataChannelByMnem(QString const& mnemonic) const
{
  int index = 0;
  for (HeaderRow const& row : curve_) {
    if (row.mnemonic == mnemonic)
      return index;
    ++index;
  }
  return -1;
}

std::list<int> BaseLog::GetDataChannelIndeces(QString const& pattern) const
{
  // fromWildcard anchors the pattern, so a mnemonic must match as a whole, not only a part of it.
  QRegularExpression const expression(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
  std::list<int> indices;
  int index = 0;
  for (HeaderRow const& row : curve_) {
    if (expression.match(row.mnemonic).hasMatch())
      indices.push_back(index);
    ++index;
  }
  return indices;
}

void BaseLog::RequireColumnLength(std::size_t length) const
{
  for (auto const& column : columns_) {
    // A null column counts as damaged. With no columns the check passes.
    if (!column || column->size() != length)
      throw std::invalid_argument("Damaged log pass " + path_.toStdString()
                                  + ": a data column does not match the length of the index");
  }
}
