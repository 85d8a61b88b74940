#pragma once

#include "model/LogPassIdentifier.h"
#include "model/LogPassProperties.h"
#include "model/core/LASHeaderSection.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

#include <list>
#include <memory>
#include <string>
#include <vector>

class CX1SaveFile;

class LASFile;
struct BASE_LOGPASS_STRUCT;

// The six pass and curve colours, in the order they are handed out.
inline constexpr Qt::GlobalColor LogPassColors[6] = {Qt::red, Qt::green, Qt::cyan,
                                                     Qt::magenta, Qt::yellow, Qt::white};

// The pen colour of the n-th pass of one kind in a survey: LogPassColors[n % 6].
QColor CalculatePenColor(int n);

// What every log pass keeps of its LAS file: the sample columns, the five
// header sections, the array mnemonics, the NULL value, the path and the
// display properties shared with its channels.
class BaseLog
{
public:
  // Takes the columns and the header sections out of the file.
  BaseLog(LASFile& file, QString const& path, LogPassIdentifier const& identifier, QPen const& pen);
  // Restore from a project file; the columns come from the derived constructor.
  BaseLog(std::string const& path, std::list<std::string> const& arrayMnems, BASE_LOGPASS_STRUCT const& record);

  BaseLog(BaseLog const&) = delete;
  BaseLog& operator=(BaseLog const&) = delete;

  void RestoreState_BaseLog(std::string const& path, std::list<std::string> const& arrayMnems,
                            BASE_LOGPASS_STRUCT const& record);

  LogPassProperties const& GetProperties() const { return *properties_; }
  // Copies flags, identifier and pen into the object shared with the channels.
  void SetProperties(LogPassProperties const& properties);
  LogPassIdentifier const& GetLogPassIdentifier() const { return properties_->identifier; }

  QString const& GetFilePathAndName() const { return path_; }
  QString GetFileName() const;

  LASHeaderSection const& GetVersionHeader() const { return version_; }
  LASHeaderSection const& GetWellInfoHeader() const { return wellInformation_; }
  LASHeaderSection const& GetParameterInfoHeader() const { return parameter_; }
  LASHeaderSection const& GetCurveInfoHeader() const { return curve_; }
  LASHeaderSection const& GetOtherHeader() const { return other_; }
  QList<QString> const& GetArrayMnems() const { return arrayMnems_; }

  // The value that marks a missing sample in the file; NaN when the NULL row
  // does not hold a number. Missing samples are held as NaN; writers write a
  // NaN sample as this value.
  float GetNullValue() const { return nullValue_; }
  std::vector<std::shared_ptr<std::vector<float>>> const& GetColumns() const { return columns_; }

  // The curve mnemonics in channel order.
  QList<QString> GetDataChannelNames() const;
  // Index of the first channel whose mnemonic equals the text (case-sensitive), -1 when none.
  int FindDataChannelByMnem(QString const& mnemonic) const;
  // Ascending indices of the channels whose whole mnemonic matches the wildcard
  // pattern, ignoring case ("SPIF*", "PFC[12]").
  std::list<int> GetDataChannelIndeces(QString const& pattern) const;
  // Writes this object to the project file (defined with the project files).
  void WriteState_BaseLog(CX1SaveFile& file) const;

protected:
  // Length check of every column against the index; throws std::invalid_argument.
  void RequireColumnLength(std::size_t length) const;
  void ReadNullValue();

  std::vector<std::shared_ptr<std::vector<float>>> columns_;
  LASHeaderSection version_;
  LASHeaderSection wellInformation_;
  LASHeaderSection parameter_;
  LASHeaderSection curve_;
  LASHeaderSection other_;
  QList<QString> arrayMnems_;
  std::shared_ptr<LogPassProperties> properties_;
  float nullValue_;
  QString path_;
};
