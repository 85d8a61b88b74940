/*
 * Reads a well-details JSON document once, in the constructor, and hands out its parts on request:
 * well name, inclination survey, perforation zones, pipe strings and miscellaneous components. A
 * file that cannot be opened or parsed leaves an empty document and a message in read_error_, so
 * every getter then finds nothing to read. Depths are scaled to metres by a factor fixed at
 * construction from the "Metric Depth" flag. Missing or non-numeric numbers read as 0, except
 * diameters; missing sections read as empty.
 */
#include "well/WellDetailsImporter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QtDebug>

#include <stdexcept>

namespace {

// Feet to metres, the exact decimal factor.
constexpr double kFeetToMetres = 0.3048;

double Number(QJsonObject const& object, QString const& key)
{
  return object.value(key).toDouble(0.0);
}

QString Text(QJsonObject const& object, QString const& key)
{
  return object.value(key).toString();
}

// A diameter that is missing or not a number is the null diameter, so that the
// string's nominal diameter stands in for it.
Diameter DiameterValue(QJsonObject const& object, QString const& key)
{
  QJsonValue const value = object.value(key);
  return value.isDouble() ? Diameter(value.toDouble()) : Diameter();
}

}  // namespace

WellDetailsImporter::WellDetailsImporter(QString const& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
  {
    qWarning() << "Couldn't open save file.";
    read_error_ = QStringLiteral("Couldn't open file: ") + path;
  }
  else
  {
    opened_ = true;
    QJsonParseError error;
    QJsonDocument const document = QJsonDocument::fromJson(file.readAll(), &error);
    // opened_ stays true on a parse failure, which tells an unreadable file apart from an invalid
    // one.
    if (error.error != QJsonParseError::NoError)
      read_error_ = QStringLiteral("Not a valid well-details JSON file: ") + path + QStringLiteral("\n") +
                    error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset);
    else if (!document.isObject())
      read_error_ = QStringLiteral("Not a valid well-details JSON file: ") + path +
                    QStringLiteral("\nThe top level is not an object");
    else
    {
      parsed_ = true;
      document_ = document.object();
    }
  }
  // This runs whatever happened above. On failure document_ is empty and the factor falls to feet,
  // with nothing left to scale. Only a JSON true selects metres; the text "true" or the number 1
  // means feet. Example: 1000 in a feet file gives 304.8 m.
  QJsonValue const metric = document_.value(QStringLiteral("Metric Depth"));
  depth_factor_ = (metric.isBool() && metric.toBool()) ? 1.0 : kFeetToMetres;
}

double WellDetailsImporter::DepthValue(QJsonObject const& object, QString const& key) const
{
  return Number(object, key) * depth_factor_;
}

QString WellDetailsImporter::GetWellname() const
{
  return Text(document_, QStringLiteral("Well Name"));
}

std::pair<std::vector<DirectionalSurveyItem>, DirectionalSurveyTieInData>
WellDetailsImporter::GetInclinationSurvey() const
{
  std::pair<std::vector<DirectionalSurveyItem>, DirectionalSurveyTieInData> result;
  result.second = DirectionalSurveyTieInData{};
  QJsonObject const survey = document_.value(QStringLiteral("Inclination Survey")).toObject();
  // A missing survey, or one that is not an object, gives an empty list and the default tie-in.
  if (survey.isEmpty())
    return result;

  // The tie-in is taken only when all three keys are present; with one or two of them it stays
  // default.
  if (survey.contains(QStringLiteral("TVD_Tie_In")) && survey.contains(QStringLiteral("NS_Tie_In")) &&
      survey.contains(QStringLiteral("EW_Tie_In")))
  {
    result.second.tvd = Length(DepthValue(survey, QStringLiteral("TVD_Tie_In")));
    result.second.ns = Length(DepthValue(survey, QStringLiteral("NS_Tie_In")));
    result.second.ew = Length(DepthValue(survey, QStringLiteral("EW_Tie_In")));
  }

  // Without all three arrays the points are skipped, but a tie-in read above is kept.
  if (!survey.contains(QStringLiteral("MD")) || !survey.contains(QStringLiteral("Inclination")) ||
      !survey.contains(QStringLiteral("Azimuth")))
    return result;
  QJsonArray const md = survey.value(QStringLiteral("MD")).toArray();
  QJsonArray const inclination = survey.value(QStringLiteral("Inclination")).toArray();
  QJsonArray const azimuth = survey.value(QStringLiteral("Azimuth")).toArray();
  // MD sets the number of points, and longer Inclination or Azimuth arrays are cut to it. Shorter
  // ones abort the whole survey, tie-in included, because the result is lost with the throw.
  // Example: 3 MD, 3 inclinations and 2 azimuths throws.
  if (inclination.size() < md.size() || azimuth.size() < md.size())
    throw std::invalid_argument(QStringLiteral("Inclination Survey: \"MD\" has %1 entries, \"Inclination\" %2 and "
                                               "\"Azimuth\" %3. The survey is left out of the import.")
                                  .arg(md.size())
                                  .arg(inclination.size())
                                  .arg(azimuth.size())
                                  .toStdString());
  // Only MD is scaled; the angles are taken as they stand and narrowed to float.
  for (qsizetype i = 0; i < md.size(); ++i)
    result.first.emplace_back(Depth(md.at(i).toDouble(0.0) * depth_factor_),
                              static_cast<float>(inclination.at(i).toDouble(0.0)),
                              static_cast<float>(azimuth.at(i).toDouble(0.0)));
  return result;
}

QList<Zone> WellDetailsImporter::GetPerforaitons() const
{
  QList<Zone> zones;
  for (QJsonValue const& value : document_.value(QStringLiteral("Perforations")).toArray())
  {
    QJsonObject const object = value.toObject();
    // Every perforation becomes a green zone; an entry that is not an object gives a zone from 0
    // to 0 with no description.
    zones.append(Zone(GenericInterval<Depth>(Depth(DepthValue(object, QStringLiteral("Top Depth"))),
                                             Depth(DepthValue(object, QStringLiteral("Bottom Depth")))),
                      Text(object, QStringLiteral("Description")), QColor(Qt::green)));
  }
  return zones;
}

std::vector<PipeString> WellDetailsImporter::GetPipeStringVector() const
{
  // Casings come first in file order and the single tubing string last;
  // PipeStringData::SetPipeStringVector re-sorts them into its own order.
  std::vector<PipeString> strings = GetCasingStringVector();
  QJsonObject const tubing = document_.value(QStringLiteral("Tubing String")).toObject();
  if (!tubing.isEmpty())
    strings.push_back(GetTubingString(tubing));
  return strings;
}

std::vector<PipeString> WellDetailsImporter::GetCasingStringVector() const
{
  std::vector<PipeString> strings;
  for (QJsonValue const& value : document_.value(QStringLiteral("Casing Strings")).toArray())
    strings.push_back(GetPipeString(value.toObject(), false));
  return strings;
}

PipeString WellDetailsImporter::GetTubingString(QJsonObject const& object) const
{
  return GetPipeString(object, true);
}

PipeString WellDetailsImporter::GetPipeString(QJsonObject const& object, bool isTubing) const
{
  PipeString string(Text(object, QStringLiteral("Description")), Depth(DepthValue(object, QStringLiteral("Set Depth"))),
                    isTubing, GetComponentVector(object.value(QStringLiteral("Component List")).toArray()));
  // Cement data is set only when the description key is present, and the exporter writes that key
  // for casings only; a missing top or bottom then reads as 0.
  if (object.contains(QStringLiteral("Outer Cement Description")))
    string.SetOuterCementData(Depth(DepthValue(object, QStringLiteral("Outer Cement Bottom Depth"))),
                              Depth(DepthValue(object, QStringLiteral("Outer Cement Top Depth"))),
                              Text(object, QStringLiteral("Outer Cement Description")));
  return string;
}

std::vector<PipeComponent> WellDetailsImporter::GetComponentVector(QJsonArray const& array) const
{
  std::vector<PipeComponent> components;
  for (QJsonValue const& value : array)
  {
    QJsonObject const object = value.toObject();
    // Length is scaled like a depth, while weight is not scaled and is narrowed to float.
    components.emplace_back(DiameterValue(object, QStringLiteral("Nominal OD")),
                            DiameterValue(object, QStringLiteral("Nominal ID")),
                            static_cast<float>(Number(object, QStringLiteral("Weight"))),
                            Length(DepthValue(object, QStringLiteral("Length"))),
                            Text(object, QStringLiteral("Description")));
  }
  return components;
}

QList<WellComponent> WellDetailsImporter::GetMiscComponents() const
{
  QList<WellComponent> components;
  for (QJsonValue const& value : document_.value(QStringLiteral("Misc Well Components")).toArray())
  {
    QJsonObject const object = value.toObject();
    components.append(WellComponent(GenericInterval<Depth>(Depth(DepthValue(object, QStringLiteral("Top Depth"))),
                                                           Depth(DepthValue(object, QStringLiteral("Bottom Depth")))),
                                    Text(object, QStringLiteral("Description")),
                                    ConvertStringTypeToComponentType(Text(object, QStringLiteral("Type")))));
  }
  return components;
}

// Exact, case-sensitive match against the 16 names the exporter writes; anything else, including
// an empty string, gives None. Example: "Packer" gives ProductionPacker, but "packer" gives None.
WellComponentType WellDetailsImporter::ConvertStringTypeToComponentType(QString const& name)
{
  struct Entry
  {
    char const* name;
    WellComponentType type;
  };
  static Entry const entries[] = {
    {"SidePocketMandrel", WellComponentType::SPM},
    {"PermanentDownholeGauge", WellComponentType::PDHG},
    {"Sleeve", WellComponentType::Sleeve},
    {"AnnularSafetyValve", WellComponentType::ASVPacker},
    {"DownholeSafetyValve", WellComponentType::SafetyValve},
    {"Packer", WellComponentType::ProductionPacker},
    {"Nipple", WellComponentType::Nipple},
    {"Straddle", WellComponentType::Straddle},
    {"Plug", WellComponentType::Plug},
    {"HUD", WellComponentType::HUD},
    {"Restriction", WellComponentType::Restriction},
    {"Fish", WellComponentType::Fish},
    {"Punch", WellComponentType::TubingPunch},
    {"Cut", WellComponentType::Cut},
    {"Cement Plug", WellComponentType::CementPlug},
    {"Tubing Leak", WellComponentType::Leak},
  };
  // A linear scan over 16 unique names; the first match is returned.
  for (Entry const& entry : entries)
    if (name == QLatin1String(entry.name))
      return entry.type;
  return WellComponentType::None;
}
