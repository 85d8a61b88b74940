// A separate process for the settings tests: the settings are read at first use
// and written only when the process ends, after the application object is gone,
// exactly as in the program. Usage: core_settings_child <settings folder> <scenario>
//   load   read the store, print what was loaded, end normally
//   change read, print, change every setting, end normally
//   reset  read, clear all settings, print, end normally
//   kill   read, change a setting, end without running exit handlers
#include "model/core/SettingsSingleton.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

QString ColorText(QColor const& color)
{
  return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

void Print(SettingsSingleton* s)
{
  QTextStream out(stdout);
  out << "separator_selection=" << int(s->GetSeparatorSelection()) << '\n'
      << "decimal=" << s->GetDecimalSeparator() << '\n'
      << "thousands=" << s->GetThousandsSeparator() << '\n'
      << "locale_is_default=" << (s->GetLocale() == QLocale() ? 1 : 0) << '\n'
      << "depth_unit=" << s->GetDepthUnit() << '\n'
      << "math_equation=" << s->GetMathEquation() << '\n'
      << "las_path=" << s->GetLasPath() << '\n'
      << "cx1_path=" << s->GetCx1Path() << '\n'
      << "dlis_path=" << s->GetDlisPath() << '\n'
      << "survey_import_path=" << s->GetSurveyImportPath() << '\n'
      << "recent_files=" << s->GetRecentFiles().join('|') << '\n'
      << "frame_geometry=" << s->GetFrameGeometry().toHex() << '\n'
      << "is_maximized=" << s->GetIsMaximized() << '\n'
      << "automatic_check_for_updates=" << s->GetAutomaticCheckForUpdates() << '\n'
      << "mfc_mnems=" << s->GetMfcMnems().join('|') << '\n'
      << "display_mfc_windows_automatically=" << s->GetDisplayMfcWindows() << '\n'
      << "background_color=" << ColorText(s->GetBackgroundColor()) << '\n'
      << "viewwidget_text_color=" << ColorText(s->GetViewWidgetTextColor()) << '\n'
      << "splitter_handle_color=" << s->GetSplitterHandleColor() << '\n'
      << "override_default_splitter_handle_color=" << s->GetOverrideDefaultSplitterHandleColor()
      << '\n'
      << "well_details_json_data_import_path=" << s->GetWellDetailsJsonImportDataPath() << '\n'
      << "update_check_url=" << s->GetUpdateCheckUrl() << '\n';
  QStringList selection;
  for (auto it = s->GetDlisChannelSelection().constBegin();
       it != s->GetDlisChannelSelection().constEnd(); ++it)
    selection << it.key() + ':' + it.value().join(',');
  out << "dlis_channel_selection=" << selection.join('|') << '\n';
}

void ChangeEverything(SettingsSingleton* s)
{
  s->SetSeparatorSelection(ALTERNATIVE_INTERNATIONAL);
  s->SetMetricDepth(true);
  s->SetMathEquation("A*2");
  s->SetLasPath("/data/las");
  s->SetCx1Path("/data/cx1");
  s->SetDlisPath("/data/dlis");
  s->SetSurveyImportPath("/data/survey");
  s->SetRecentFiles({"/p/one.cx1", "/p/two.cx1"});
  s->SetFrameGeometry(QByteArray("\x01\x02\xff", 3));
  s->SetIsMaximized(false);
  s->SetAutomaticCheckForUpdates(false);
  s->SetMfcMnems({"FING", "PAD["});
  s->SetDlisChannelSelection({{"file.dlis", {"GR", "CCL"}}, {"other.dlis", {"TENS"}}});
  s->SetDisplayMfcWindows(true);
  s->SetBackgroundColor(QColor(10, 20, 30, 40));
  s->SetViewWidgetTextColor(QColor(200, 100, 50));
  s->SetSplitterHandleColor("ff8800");
  s->SetOverrideDefaultSplitterHandleColor(true);
  s->SetWellDetailsJsonImportDataPath("/data/json");
  s->SetUpdateCheckUrl("http://127.0.0.1:8080/r/");
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 3)
    return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString scenario = QString::fromLocal8Bit(argv[2]);
  {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DoVozu"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);

    SettingsSingleton* settings = SettingsSingleton::Instance();
    if (scenario == QLatin1String("reset"))
      settings->ClearAllSettings();
    Print(settings);
    if (scenario == QLatin1String("change"))
      ChangeEverything(settings);
    if (scenario == QLatin1String("kill"))
    {
      settings->SetLasPath("/killed");
      std::fflush(stdout);
      std::_Exit(0);
    }
  }
  // The application object is gone; the settings are written during exit.
  return 0;
}
