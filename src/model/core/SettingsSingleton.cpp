/*
 * Holds the user's preferences in one function-static instance. It reads the QSettings store named
 * by the application's organisation and name when first reached, and its destructor writes every
 * value back. LoadSettings and WriteSettings walk the same keys. The separator selection also sets
 * the process-wide default QLocale that GetLocale returns. ClearAllSettings empties the store and
 * reloads, so the defaults given in LoadSettings come back.
 */
#include "model/core/SettingsSingleton.h"

#include "model/core/Corevantis.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

namespace {

const QList<QString>& DefaultMfcMnems()
{
  // These defaults serve both as the load default and as GetDefaultMfcMnems.
  static const QList<QString> mnems{QStringLiteral("RADI["), QStringLiteral("CRAD["),
                                    QStringLiteral("FING"), QStringLiteral("R")};
  return mnems;
}

}  // namespace

SettingsSingleton* SettingsSingleton::Instance()
{
  // The instance is built on the first call and destroyed during static destruction after main
  // returns.
  static SettingsSingleton instance;
  return &instance;
}

// The organisation and application names are read only here, so they must be set before the first
// Instance() call.
SettingsSingleton::SettingsSingleton()
    : organization_(QCoreApplication::organizationName()),
      application_(QCoreApplication::applicationName())
{
  // Loading also calls SetSeparatorSelection, which changes the default QLocale at first use.
  LoadSettings();
}

SettingsSingleton::~SettingsSingleton()
{
  // This is the only point where settings are stored.
  WriteSettings();
}

QLocale SettingsSingleton::ConvertSeparatorSelectionToLocale(Separator_Selection const& selection)
{
  switch (selection)
  {
    case US:
      // UK English gives the '.' decimal and ',' group separators of the US format.
      return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case INTERNATIONAL:
      return QLocale(QLocale::German, QLocale::Germany);
    case ALTERNATIVE_INTERNATIONAL:
      return QLocale(QLocale::French, QLocale::France);
  }
  // A value outside the enumerators falls through the switch to the current default locale.
  return QLocale();
}

QString const& SettingsSingleton::GetDepthUnit() const
{
  return metric_depth_ ? Corevantis::METRIC_UNIT_NAME : Corevantis::IMPERIAL_UNIT_NAME;
}

QList<QString> const& SettingsSingleton::GetDefaultMfcMnems() const
{
  return DefaultMfcMnems();
}

QChar SettingsSingleton::GetDecimalSeparator() const
{
  // Every selection but US, including an out-of-range one, gives ','.
  return separator_selection_ == US ? QLatin1Char('.') : QLatin1Char(',');
}

QChar SettingsSingleton::GetThousandsSeparator() const
{
  switch (separator_selection_)
  {
    case US:
      return QLatin1Char(',');
    case INTERNATIONAL:
      return QLatin1Char('.');
    case ALTERNATIVE_INTERNATIONAL:
      return QLatin1Char(' ');
  }
  // Reached only for a value outside the three enumerators.
  return QLatin1Char('x');
}

void SettingsSingleton::SetSeparatorSelection(Separator_Selection const& selection)
{
  separator_selection_ = selection;
  locale_ = ConvertSeparatorSelectionToLocale(selection);
  // Only QLocale objects made after this call take the new default.
  QLocale::setDefault(locale_);
}

void SettingsSingleton::ClearAllSettings()
{
  {
    QSettings settings(organization_, application_);
    // The inner block ends this QSettings before LoadSettings opens its own.
    settings.clear();
  }
  // LoadSettings only inserts into this map, so it must be emptied first or old entries would
  // survive the reload.
  dlis_channel_selection_.clear();
  LoadSettings();
}

void SettingsSingleton::LoadSettings()
{
  using namespace settings_keys;
  const QString dot = QStringLiteral(".");
  QSettings settings(organization_, application_);

  metric_depth_ = settings.value(DEPTH_UNIT_KEY, false).toBool();
  math_equation_ = settings.value(MATH_EQUATION_KEY, QStringLiteral("A+B")).toString();
  // The path defaults are "." (the current folder).
  las_path_ = settings.value(LAS_PATH_KEY, dot).toString();
  cx1_path_ = settings.value(CX1_PATH_KEY, dot).toString();
  dlis_path_ = settings.value(DLIS_PATH_KEY, dot).toString();
  survey_import_path_ = settings.value(SURVEY_IMPORT_PATH_KEY, dot).toString();

  // Any stored int is kept, also one outside the enumerators.
  SetSeparatorSelection(
      static_cast<Separator_Selection>(settings.value(SEPARATOR_SELECTION, int(US)).toInt()));

  recent_files_ = settings.value(RECENT_FILES).toStringList();
  frame_geometry_ = settings.value(FRAME_GEOMETRY).toByteArray();
  automatic_check_for_updates_ = settings.value(AUTOMATIC_CHECK_FOR_UPDATES, true).toBool();
  is_maximized_ = settings.value(IS_MAXIMIZED, true).toBool();
  mfc_mnems_ = settings.value(MFC_MNEMS, QVariant(DefaultMfcMnems())).toStringList();
  display_mfc_windows_ = settings.value(DISPLAY_MFC_WINDOWS_AUTOMATICALLY, false).toBool();

  // A stored value that is not a colour loads as an invalid colour.
  background_color_ =
      settings.value(BACKGROUND_COLOR, QColor(0, 0, 0, 255)).value<QColor>();
  viewwidget_text_color_ =
      settings.value(VIEWWIDGET_TEXT_COLOR, QColor(255, 255, 255, 255)).value<QColor>();

  splitter_handle_color_ =
      settings.value(SPLITTER_HANDLE_COLOR, QStringLiteral("000000")).toString();
  override_splitter_handle_color_ =
      settings.value(OVERRIDE_DEFAULT_SPLITTER_HANDLE_COLOR, false).toBool();
  well_details_json_path_ = settings.value(WELL_DETAILS_JSON_IMPORT_DATA_PATH, dot).toString();
  update_check_url_ =
      settings.value(UPDATE_CHECK_URL, QStringLiteral("https://dovozu.example/releases/")).toString();

  const QVariantMap selection = settings.value(DLIS_CHANNEL_SELECTION).toMap();
  // At construction the map starts empty; each stored value is turned back into a list of strings.
  for (auto it = selection.constBegin(); it != selection.constEnd(); ++it)
    dlis_channel_selection_.insert(it.key(), it.value().toStringList());
}

void SettingsSingleton::WriteSettings() const
{
  using namespace settings_keys;
  QSettings settings(organization_, application_);

  settings.setValue(DEPTH_UNIT_KEY, metric_depth_);
  settings.setValue(MATH_EQUATION_KEY, math_equation_);
  settings.setValue(LAS_PATH_KEY, las_path_);
  settings.setValue(CX1_PATH_KEY, cx1_path_);
  settings.setValue(DLIS_PATH_KEY, dlis_path_);
  settings.setValue(SURVEY_IMPORT_PATH_KEY, survey_import_path_);
  // The enum is stored as a plain int and read back with toInt.
  settings.setValue(SEPARATOR_SELECTION, static_cast<int>(separator_selection_));
  // The value is stored as a QStringList, the type LoadSettings reads back with toStringList.
  settings.setValue(RECENT_FILES, QStringList(recent_files_));
  settings.setValue(FRAME_GEOMETRY, frame_geometry_);
  settings.setValue(AUTOMATIC_CHECK_FOR_UPDATES, automatic_check_for_updates_);
  settings.setValue(IS_MAXIMIZED, is_maximized_);
  settings.setValue(MFC_MNEMS, QStringList(mfc_mnems_));
  settings.setValue(DISPLAY_MFC_WINDOWS_AUTOMATICALLY, display_mfc_windows_);
  settings.setValue(BACKGROUND_COLOR, background_color_);
  settings.setValue(VIEWWIDGET_TEXT_COLOR, viewwidget_text_color_);
  settings.setValue(SPLITTER_HANDLE_COLOR, splitter_handle_color_);
  settings.setValue(OVERRIDE_DEFAULT_SPLITTER_HANDLE_COLOR, override_splitter_handle_color_);
  settings.setValue(WELL_DETAILS_JSON_IMPORT_DATA_PATH, well_details_json_path_);
  settings.setValue(UPDATE_CHECK_URL, update_check_url_);

  // The map is rebuilt as a QVariantMap of string lists, the shape LoadSettings reads with toMap.
  QVariantMap selection;
  for (auto it = dlis_channel_selection_.constBegin(); it != dlis_channel_selection_.constEnd();
       ++it)
    selection.insert(it.key(), QStringList(it.value()));
  settings.setValue(DLIS_CHANNEL_SELECTION, selection);
}
