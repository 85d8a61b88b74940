#pragma once

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>

#include <utility>

// The number format the user chose. Stored as an int; a stored value outside
// the three enumerators is kept as it is and selects the default locale.
enum Separator_Selection : int
{
  US = 0,                         // 1,234,567.89
  INTERNATIONAL = 1,              // 1.234.567,89
  ALTERNATIVE_INTERNATIONAL = 2,  // 1 234 567,89 (narrow no-break space)
};

// Keys of the settings store.
namespace settings_keys {
inline constexpr char SEPARATOR_SELECTION[] = "separator_selection";
inline constexpr char DEPTH_UNIT_KEY[] = "depth_unit";
inline constexpr char MATH_EQUATION_KEY[] = "math_equation";
inline constexpr char LAS_PATH_KEY[] = "las_path";
inline constexpr char CX1_PATH_KEY[] = "cx1_path";
inline constexpr char DLIS_PATH_KEY[] = "dlis_path";
inline constexpr char SURVEY_IMPORT_PATH_KEY[] = "survey_import_path";
inline constexpr char RECENT_FILES[] = "recent_files";
inline constexpr char FRAME_GEOMETRY[] = "frame_geometry";
inline constexpr char IS_MAXIMIZED[] = "is_maximized";
inline constexpr char AUTOMATIC_CHECK_FOR_UPDATES[] = "automatic_check_for_updates";
inline constexpr char MFC_MNEMS[] = "mfc_mnems";
inline constexpr char DLIS_CHANNEL_SELECTION[] = "dlis_channel_selection";
inline constexpr char DISPLAY_MFC_WINDOWS_AUTOMATICALLY[] = "display_mfc_windows_automatically";
inline constexpr char BACKGROUND_COLOR[] = "background_color";
inline constexpr char VIEWWIDGET_TEXT_COLOR[] = "viewwidget_text_color";
inline constexpr char SPLITTER_HANDLE_COLOR[] = "splitter_handle_color";
inline constexpr char OVERRIDE_DEFAULT_SPLITTER_HANDLE_COLOR[] =
    "override_default_splitter_handle_color";
inline constexpr char WELL_DETAILS_JSON_IMPORT_DATA_PATH[] = "well_details_json_data_import_path";
inline constexpr char UPDATE_CHECK_URL[] = "update_check_url";
}  // namespace settings_keys

// The user's preferences and remembered state. Read from the application's
// QSettings at first use, kept in memory, and written back once when the
// process exits normally; nothing is stored earlier.
// Changed only on the GUI thread; worker threads only read.
class SettingsSingleton
{
public:
  static SettingsSingleton* Instance();

  SettingsSingleton(SettingsSingleton const&) = delete;
  SettingsSingleton& operator=(SettingsSingleton const&) = delete;

  static QLocale ConvertSeparatorSelectionToLocale(Separator_Selection const& selection);

  Separator_Selection const& GetSeparatorSelection() const { return separator_selection_; }
  QLocale const& GetLocale() const { return locale_; }
  bool IsMetricDepth() const { return metric_depth_; }
  QString const& GetDepthUnit() const;
  QString const& GetMathEquation() const { return math_equation_; }
  QString const& GetLasPath() const { return las_path_; }
  QString const& GetCx1Path() const { return cx1_path_; }
  QString const& GetDlisPath() const { return dlis_path_; }
  QString const& GetSurveyImportPath() const { return survey_import_path_; }
  QList<QString> const& GetRecentFiles() const { return recent_files_; }
  QByteArray const& GetFrameGeometry() const { return frame_geometry_; }
  bool GetIsMaximized() const { return is_maximized_; }
  bool GetAutomaticCheckForUpdates() const { return automatic_check_for_updates_; }
  QList<QString> const& GetMfcMnems() const { return mfc_mnems_; }
  QList<QString> const& GetDefaultMfcMnems() const;
  QMap<QString, QList<QString>>& GetDlisChannelSelection() { return dlis_channel_selection_; }
  bool GetDisplayMfcWindows() const { return display_mfc_windows_; }
  QColor const& GetBackgroundColor() const { return background_color_; }
  QColor const& GetViewWidgetTextColor() const { return viewwidget_text_color_; }
  QString const& GetSplitterHandleColor() const { return splitter_handle_color_; }
  bool GetOverrideDefaultSplitterHandleColor() const { return override_splitter_handle_color_; }
  QString const& GetWellDetailsJsonImportDataPath() const { return well_details_json_path_; }
  // The folder address of the release information, ending with "/".
  QString const& GetUpdateCheckUrl() const { return update_check_url_; }

  // Separators for building number patterns: '.' or ','; ',', '.', ' ' or 'x'.
  QChar GetDecimalSeparator() const;
  QChar GetThousandsSeparator() const;

  // Also makes the selected locale the application's default locale.
  void SetSeparatorSelection(Separator_Selection const& selection);
  void SetMetricDepth(bool metric) { metric_depth_ = metric; }
  void SetMathEquation(QString const& equation) { math_equation_ = equation; }
  void SetLasPath(QString const& path) { las_path_ = path; }
  void SetCx1Path(QString const& path) { cx1_path_ = path; }
  void SetDlisPath(QString const& path) { dlis_path_ = path; }
  void SetSurveyImportPath(QString const& path) { survey_import_path_ = path; }
  void SetRecentFiles(QList<QString> const& files) { recent_files_ = files; }
  void SetFrameGeometry(QByteArray geometry) { frame_geometry_ = std::move(geometry); }
  void SetIsMaximized(bool maximized) { is_maximized_ = maximized; }
  void SetAutomaticCheckForUpdates(bool check) { automatic_check_for_updates_ = check; }
  void SetMfcMnems(QList<QString> mnems) { mfc_mnems_ = std::move(mnems); }
  void SetDlisChannelSelection(QMap<QString, QList<QString>> const& selection)
  {
    dlis_channel_selection_ = selection;
  }
  void SetDisplayMfcWindows(bool display) { display_mfc_windows_ = display; }
  void SetBackgroundColor(QColor const& color) { background_color_ = color; }
  void SetViewWidgetTextColor(QColor const& color) { viewwidget_text_color_ = color; }
  void SetSplitterHandleColor(QString const& color) { splitter_handle_color_ = color; }
  void SetOverrideDefaultSplitterHandleColor(bool override_)
  {
    override_splitter_handle_color_ = override_;
  }
  void SetWellDetailsJsonImportDataPath(QString const& path) { well_details_json_path_ = path; }
  void SetUpdateCheckUrl(QString const& url) { update_check_url_ = url; }

  // Removes every stored setting and loads again, which puts the defaults back
  // (the in-memory DLIS channel selection is emptied as well).
  void ClearAllSettings();

private:
  SettingsSingleton();
  ~SettingsSingleton();

  void LoadSettings();
  void WriteSettings() const;

  // The store the first read used; the writer runs after the application
  // object is gone and must reach the same organisation and application.
  QString organization_;
  QString application_;

  Separator_Selection separator_selection_ = US;
  bool metric_depth_ = false;
  QString math_equation_;
  QString las_path_;
  QString cx1_path_;
  QString dlis_path_;
  QString survey_import_path_;
  QList<QString> recent_files_;
  QByteArray frame_geometry_;
  bool is_maximized_ = true;
  bool automatic_check_for_updates_ = true;
  QList<QString> mfc_mnems_;
  QLocale locale_;
  QMap<QString, QList<QString>> dlis_channel_selection_;
  bool display_mfc_windows_ = false;
  QColor background_color_;
  QColor viewwidget_text_color_;
  QString splitter_handle_color_;
  bool override_splitter_handle_color_ = false;
  QString well_details_json_path_;
  QString update_check_url_;
};
