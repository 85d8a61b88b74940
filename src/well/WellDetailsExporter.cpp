/*
 * Collects pipe strings and well components into JSON members, then writes them as one document.
 * ExportPipeStrings and ExportWellComponents append on every call, so passing the same data twice
 * duplicates casings and components. BuildDocument assembles the well name, the metric flag and
 * each non-empty section. SaveToFile asks whether an existing file may be replaced, writes through
 * a temporary file and shows the outcome in a message box. Depths go out in metres, diameters in
 * inches, and unset depths as JSON null.
 */
#include "well/WellDetailsExporter.h"

#include "model/TemporaryFile.h"
#include "model/core/OutputFiles.h"
#include "well/CalculatedPipeComponent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <stdexcept>

namespace {

// Depths that were never set are infinite; JSON has no such number and says null.
QJsonValue DepthValue(Depth const& depth)
{
  // Example: a depth of 1234.5 m gives 1234.5, while an infinite or NaN value gives null, which
  // the importer reads back as 0.
  double const metres = depth.GetValue_metric();
  return std::isfinite(metres) ? QJsonValue(metres) : QJsonValue(QJsonValue::Null);
}

QJsonArray ComponentArray(PipeString const& string)
{
  QJsonArray array;
  // One object per component, in the string's stored order; top and bottom come from each
  // component's placed depths, not from the string.
  for (CalculatedPipeComponent const& component : string.GetPipeComponentVector())
  {
    QJsonObject object;
    object.insert(QStringLiteral("Description"), component.description);
    object.insert(QStringLiteral("Length"), component.length.GetValue_metric());
    object.insert(QStringLiteral("Nominal ID"), component.id.GetInch());
    object.insert(QStringLiteral("Nominal OD"), component.od.GetInch());
    object.insert(QStringLiteral("Weight"), static_cast<double>(component.weight));
    object.insert(QStringLiteral("Top Depth"), DepthValue(component.GetMinDepth()));
    object.insert(QStringLiteral("Bottom Depth"), DepthValue(component.GetMaxDepth()));
    array.append(object);
  }
  return array;
}

QString const TITLE = QStringLiteral("Casing/Tubing Export");

void ShowResult(QString const& text)
{
  QMessageBox::information(nullptr, TITLE, text, QMessageBox::Ok);
}

}  // namespace

void WellDetailsExporter::ExportPipeStrings(std::vector<PipeString> const& strings)
{
  for (PipeString const& string : strings)
  {
    // insert replaces existing keys, so each further tubing string overwrites the earlier one
    // instead of adding to it.
    if (string.GetIsTubing())
    {
      tubing_string_.insert(QStringLiteral("Description"), string.GetName());
      tubing_string_.insert(QStringLiteral("Set Depth"), DepthValue(string.GetSetDepth()));
      tubing_string_.insert(QStringLiteral("Component List"), ComponentArray(string));
      continue;
    }
    // Only casings carry the outer cement keys; the importer sets cement data only where the
    // description key is present.
    PipeString::OuterCementData const cement = string.GetOuterCementData();
    QJsonObject object;
    object.insert(QStringLiteral("Description"), string.GetName());
    object.insert(QStringLiteral("Set Depth"), DepthValue(string.GetSetDepth()));
    object.insert(QStringLiteral("Outer Cement Description"), cement.description);
    object.insert(QStringLiteral("Outer Cement Top Depth"), DepthValue(cement.top));
    object.insert(QStringLiteral("Outer Cement Bottom Depth"), DepthValue(cement.bottom));
    object.insert(QStringLiteral("Component List"), ComponentArray(string));
    casing_strings_.append(object);
  }
}

void WellDetailsExporter::ExportWellComponents(QList<WellComponent> const& components)
{
  for (WellComponent const& component : components)
  {
    QJsonObject object;
    object.insert(QStringLiteral("Description"), component.description);
    object.insert(QStringLiteral("Top Depth"), DepthValue(component.depth.top));
    object.insert(QStringLiteral("Bottom Depth"), DepthValue(component.depth.bottom));
    // Types with no JSON name are written as an empty string.
    object.insert(QStringLiteral("Type"), ConvertComponentTypeToJsonString(component.type));
    components_.append(object);
  }
}

QJsonObject WellDetailsExporter::BuildDocument(QString const& wellName) const
{
  QJsonObject document;
  document.insert(QStringLiteral("Well Name"), wellName);
  document.insert(QStringLiteral("Metric Depth"), true);
  // Empty sections are left out entirely; the importer reads a missing section as empty, so an
  // export without tubing imports with no tubing string.
  if (!casing_strings_.isEmpty())
    document.insert(QStringLiteral("Casing Strings"), casing_strings_);
  if (!tubing_string_.isEmpty())
    document.insert(QStringLiteral("Tubing String"), tubing_string_);
  if (!components_.isEmpty())
    document.insert(QStringLiteral("Misc Well Components"), components_);
  return document;
}

QString WellDetailsExporter::ExportFilePath(QString const& wellName)
{
  // Example: the well name "Well 7/A" becomes "Well 7-A_export.json" in the download folder; an
  // empty name uses the fixed base instead.
  QString base = QStringLiteral("corevantis");
  if (!wellName.isEmpty())
  {
    // Characters no file system takes in a name, and control characters.
    static QRegularExpression const forbidden(QStringLiteral("[\\\\/<>:\"|?*\\x00-\\x1f\\x7f]"));
    base = wellName;
    base.replace(forbidden, QStringLiteral("-"));
  }
  return QStringLiteral("%1/%2_export.json")
    .arg(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), base);
}

void WellDetailsExporter::SaveToFile(QString const& wellName, QWidget* parent)
{
  QString const path = ExportFilePath(wellName);
  // The name is fixed: no file dialog has asked about the file there.
  if (!Corevantis::MayReplaceExportFile(parent, TITLE, path))
    return;
  // Only std::runtime_error is caught; its text is shown as it stands and the success message is
  // skipped.
  try
  {
    WriteFile(path, wellName);
  }
  catch (std::runtime_error const& error)
  {
    ShowResult(QString::fromStdString(error.what()));
    return;
  }
  ShowResult(QStringLiteral("Data exported to file: ") + path);
}

void WellDetailsExporter::WriteFile(QString const& path, QString const& wellName) const
{
  // Serialised up front, so the byte count checked after the write is already known.
  QByteArray const bytes = QJsonDocument(BuildDocument(wellName)).toJson(QJsonDocument::Indented);
  QString const lead = QStringLiteral("Couldn't save file %1").arg(path);
  // The download folder may not exist yet.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Written beside the destination, which is replaced only by a complete file.
  TemporaryFile temporary(path);
  QString const temporaryName = temporary.GetFullTemporaryFileName();
  // An empty name means no temporary file could be created next to the destination.
  if (temporaryName.isEmpty())
    throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
  // Unbuffered: a write cut short (a full disk) shows at once, with errno
  // naming the cause.
  QFile file(temporaryName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw std::runtime_error(temporary.FailureMessage(lead, file.errorString()).toStdString());
  // errno is cleared first so that a value left by an earlier call is not blamed for this write;
  // if it is still 0 afterwards, Qt's own error text is used.
  errno = 0;
  if (file.write(bytes) != bytes.size())
  {
    int const error = errno;
    throw std::runtime_error(
        temporary.FailureMessage(lead, error != 0 ? TemporaryFile::SystemErrorText(error) : file.errorString())
            .toStdString());
  }
  // close() can still report an error, so it is checked before the temporary file replaces the
  // destination.
  file.close();
  if (file.error() != QFileDevice::NoError)
    throw std::runtime_error(temporary.FailureMessage(lead, file.errorString()).toStdString());
  // This is the last step; any earlier throw leaves the destination as it was.
  if (!temporary.MoveTemporaryFileToDestination())
    throw std::runtime_error(temporary.FailureMessage(lead).toStdString());
}

QString WellDetailsExporter::ConvertComponentTypeToJsonString(WellComponentType const& type) const
{
  // These are the JSON spellings, and they must match the importer's table for a round trip.
  // Formation, Perforation, OpenholePacker and None fall to default and come back as None.
  switch (type)
  {
  case WellComponentType::HUD: return QStringLiteral("HUD");
  case WellComponentType::Plug: return QStringLiteral("Plug");
  case WellComponentType::Fish: return QStringLiteral("Fish");
  case WellComponentType::Restriction: return QStringLiteral("Restriction");
  case WellComponentType::SafetyValve: return QStringLiteral("DownholeSafetyValve");
  case WellComponentType::SPM: return QStringLiteral("SidePocketMandrel");
  case WellComponentType::PDHG: return QStringLiteral("PermanentDownholeGauge");
  case WellComponentType::Sleeve: return QStringLiteral("Sleeve");
  case WellComponentType::Nipple: return QStringLiteral("Nipple");
  case WellComponentType::ProductionPacker: return QStringLiteral("Packer");
  case WellComponentType::Leak: return QStringLiteral("Tubing Leak");
  case WellComponentType::Cut: return QStringLiteral("Cut");
  case WellComponentType::ASVPacker: return QStringLiteral("AnnularSafetyValve");
  case WellComponentType::Straddle: return QStringLiteral("Straddle");
  case WellComponentType::CementPlug: return QStringLiteral("Cement Plug");
  case WellComponentType::TubingPunch: return QStringLiteral("Punch");
  default: return QString();
  }
}
