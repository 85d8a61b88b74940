/*
 * Checks the settings singleton: its defaults, how a separator selection picks the locale and
 * separators, that changes stay in memory until the process ends, and that the store is written at
 * exit. The in-process tests share the default-settings fixture and call
 * SettingsSingleton::Instance() for the one object; the SettingsStore tests instead start a child
 * program per scenario in a fresh temporary folder, read what it printed, and open the INI file it
 * left behind, so each scenario begins from a store the test wrote itself.
 */
#include "model/core/SettingsSingleton.h"

#include "CoreTestSupport.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Settings = cxtest::DefaultSettingsTest;

TEST_F(Settings, AFreshStoreGivesTheDefaults)
{
  SettingsSingleton* s = SettingsSingleton::Instance();
  EXPECT_EQ(s->GetSeparatorSelection(), US);
  EXPECT_EQ(s->GetLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
  EXPECT_EQ(QLocale(), s->GetLocale());  // made the application default
  EXPECT_FALSE(s->IsMetricDepth());
  EXPECT_EQ(s->GetDepthUnit(), "ft");
  EXPECT_EQ(s->GetMathEquation(), "A+B");
  for (QString const& path : {s->GetLasPath(), s->GetCx1Path(), s->GetDlisPath(),
                              s->GetSurveyImportPath(), s->GetWellDetailsJsonImportDataPath()})
    EXPECT_EQ(path, ".");
  EXPECT_TRUE(s->GetRecentFiles().isEmpty());
  EXPECT_TRUE(s->GetFrameGeometry().isEmpty());
  EXPECT_TRUE(s->GetIsMaximized());
  EXPECT_TRUE(s->GetAutomaticCheckForUpdates());
  const QList<QString> patterns{"RADI[", "CRAD[", "FING", "R"};
  EXPECT_EQ(s->GetMfcMnems(), patterns);
  EXPECT_EQ(s->GetDefaultMfcMnems(), patterns);
  EXPECT_TRUE(s->GetDlisChannelSelection().isEmpty());
  EXPECT_FALSE(s->GetDisplayMfcWindows());
  EXPECT_EQ(s->GetBackgroundColor(), QColor(0, 0, 0, 255));
  EXPECT_EQ(s->GetViewWidgetTextColor(), QColor(255, 255, 255, 255));
  EXPECT_EQ(s->GetSplitterHandleColor(), "000000");
  EXPECT_FALSE(s->GetOverrideDefaultSplitterHandleColor());
  EXPECT_EQ(s->GetUpdateCheckUrl(), "https://dovozu.example/releases/");
}

TEST_F(Settings, SeparatorSelectionSelectsLocaleAndSeparators)
{
  struct Case
  {
    int selection;
    QLocale locale;
    QChar decimal;
    QChar thousands;
  };
  // Selection 7 lies beyond the named choices; it leaves the application locale as it is and
  // reports ',' and 'x' as separators.
  const Case cases[] = {
      {0, QLocale(QLocale::English, QLocale::UnitedKingdom), '.', ','},
      {1, QLocale(QLocale::German, QLocale::Germany), ',', '.'},
      {2, QLocale(QLocale::French, QLocale::France), ',', ' '},
      {7, QLocale::c(), ',', 'x'},  // the locale is the default of the moment
  };
  SettingsSingleton* s = SettingsSingleton::Instance();
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.selection);
    const auto selection = static_cast<Separator_Selection>(c.selection);
    // Because 7 runs last, the locale it expects is the French one made the default by the case
    // before it.
    const QLocale expected = c.selection == 7 ? QLocale() : c.locale;
    EXPECT_EQ(SettingsSingleton::ConvertSeparatorSelectionToLocale(selection), expected);
    s->SetSeparatorSelection(selection);
    EXPECT_EQ(int(s->GetSeparatorSelection()), c.selection);
    EXPECT_EQ(s->GetLocale(), expected);
    // After each set the application default equals the expected locale, checked through a fresh
    // QLocale().
    EXPECT_EQ(QLocale(), expected);
    EXPECT_EQ(s->GetDecimalSeparator(), c.decimal);
    EXPECT_EQ(s->GetThousandsSeparator(), c.thousands);
  }
  // The French locale groups with U+202F, so the plain space reported for selection 2 comes from
  // the settings code, not from the locale.
  EXPECT_EQ(QLocale(QLocale::French, QLocale::France).groupSeparator(), QString(QChar(0x202F)));
}

TEST_F(Settings, ChangesStayInMemoryAndClearAllSettingsRestoresTheDefaults)
{
  SettingsSingleton* s = SettingsSingleton::Instance();
  s->SetLasPath("/somewhere");
  s->SetMetricDepth(true);
  s->SetSeparatorSelection(INTERNATIONAL);
  s->SetMfcMnems({"X"});
  s->SetRecentFiles({"/a.cx1"});
  s->SetBackgroundColor(Qt::red);
  // GetDlisChannelSelection hands out the held map itself, so inserting into it changes the
  // setting.
  s->GetDlisChannelSelection().insert("f.dlis", {"GR"});
  EXPECT_EQ(s->GetLasPath(), "/somewhere");
  EXPECT_EQ(s->GetDepthUnit(), "m");
  EXPECT_EQ(s->GetDlisChannelSelection().value("f.dlis"), QList<QString>{"GR"});

  // Nothing is written before the process ends.
  EXPECT_FALSE(QSettings().contains(settings_keys::LAS_PATH_KEY));

  // A key written straight to the store shows that ClearAllSettings removes stored keys as well as
  // resetting memory and the application locale.
  QSettings().setValue(settings_keys::MATH_EQUATION_KEY, "stored");
  s->ClearAllSettings();
  EXPECT_FALSE(QSettings().contains(settings_keys::MATH_EQUATION_KEY));
  EXPECT_EQ(s->GetLasPath(), ".");
  EXPECT_EQ(s->GetDepthUnit(), "ft");
  EXPECT_EQ(s->GetSeparatorSelection(), US);
  EXPECT_EQ(QLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
  EXPECT_EQ(s->GetMfcMnems(), s->GetDefaultMfcMnems());
  EXPECT_TRUE(s->GetRecentFiles().isEmpty());
  EXPECT_EQ(s->GetBackgroundColor(), QColor(Qt::black));
  EXPECT_TRUE(s->GetDlisChannelSelection().isEmpty());
}

// The exit-time behaviour runs in a child process that reads the store at
// first use and writes it while exiting, as the program does.
class SettingsStore : public ::testing::Test
{
protected:
  // Every test needs a usable temporary folder, since the child keeps its file there.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // The child points QSettings at this folder, so its INI file lands in the organisation subfolder
  // under this name.
  QString StoreFile() const { return folder_.path() + "/DoVozu/core_settings_child.conf"; }

  // Opens the same file the child uses, so a test can seed it before a run and read it after.
  QSettings Store() const { return QSettings(StoreFile(), QSettings::IniFormat); }

  // Runs the child and returns what it printed as key=value pairs.
  QMap<QString, QString> RunChild(QString const& scenario)
  {
    QProcess child;
    // The child's error output goes straight to the test's own, while standard output is kept for
    // parsing.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(CX_SETTINGS_CHILD), {folder_.path(), scenario});
    // Waits up to 120 s; the kill scenario also ends normally with code 0, since it calls
    // _Exit(0).
    EXPECT_TRUE(child.waitForFinished(120000)) << child.errorString().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    QMap<QString, QString> loaded;
    for (QString const& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
    {
      // Each line splits at its first '=', so values may hold '='; lines with none, or starting
      // with one, are dropped.
      const qsizetype eq = line.indexOf('=');
      if (eq > 0)
        loaded.insert(line.left(eq), line.mid(eq + 1));
    }
    return loaded;
  }

  // Checks only the listed keys; a missing key reads as "", which also meets the empty
  // expectations for recent_files and frame_geometry.
  static void ExpectDefaults(QMap<QString, QString> const& loaded)
  {
    const QMap<QString, QString> defaults{
        {"separator_selection", "0"},
        {"decimal", "."},
        {"thousands", ","},
        {"depth_unit", "ft"},
        {"math_equation", "A+B"},
        {"las_path", "."},
        {"cx1_path", "."},
        {"dlis_path", "."},
        {"survey_import_path", "."},
        {"recent_files", ""},
        {"frame_geometry", ""},
        {"is_maximized", "1"},
        {"automatic_check_for_updates", "1"},
        {"mfc_mnems", "RADI[|CRAD[|FING|R"},
        {"display_mfc_windows_automatically", "0"},
        {"background_color", "#ff000000"},
        {"viewwidget_text_color", "#ffffffff"},
        {"splitter_handle_color", "000000"},
        {"override_default_splitter_handle_color", "0"},
        {"well_details_json_data_import_path", "."},
        {"update_check_url", "https://dovozu.example/releases/"},
    };
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
      EXPECT_EQ(loaded.value(it.key()), it.value()) << it.key().toStdString();
  }

  QTemporaryDir folder_;
};

TEST_F(SettingsStore, EverySettingIsWrittenAtExitAndReadBack)
{
  // The child prints before changing anything, so this first run shows the defaults; the changes
  // reach the file only as it exits.
  ExpectDefaults(RunChild("change"));

  {
    QSettings store = Store();
    // Selection 2 is ALTERNATIVE_INTERNATIONAL, and the depth_unit key holds the metric flag as a
    // boolean.
    EXPECT_EQ(store.value("separator_selection").toInt(), 2);
    EXPECT_TRUE(store.value("depth_unit").toBool());
    EXPECT_EQ(store.value("las_path").toString(), "/data/las");
    EXPECT_EQ(store.value("background_color").value<QColor>(), QColor(10, 20, 30, 40));
    EXPECT_EQ(store.value("recent_files").toStringList(),
              QStringList({"/p/one.cx1", "/p/two.cx1"}));
    EXPECT_EQ(store.value("dlis_channel_selection").toMap().value("file.dlis").toStringList(),
              QStringList({"GR", "CCL"}));
  }

  // A second child reads back what the first wrote; colours print as #AARRGGBB, so QColor(10, 20,
  // 30, 40) reads as #280a141e.
  const QMap<QString, QString> loaded = RunChild("load");
  const QMap<QString, QString> expected{
      {"separator_selection", "2"},
      {"decimal", ","},
      {"thousands", " "},
      {"depth_unit", "m"},
      {"math_equation", "A*2"},
      {"las_path", "/data/las"},
      {"cx1_path", "/data/cx1"},
      {"dlis_path", "/data/dlis"},
      {"survey_import_path", "/data/survey"},
      {"recent_files", "/p/one.cx1|/p/two.cx1"},
      {"frame_geometry", "0102ff"},
      {"is_maximized", "0"},
      {"automatic_check_for_updates", "0"},
      {"mfc_mnems", "FING|PAD["},
      {"display_mfc_windows_automatically", "1"},
      {"background_color", "#280a141e"},
      {"viewwidget_text_color", "#ffc86432"},
      {"splitter_handle_color", "ff8800"},
      {"override_default_splitter_handle_color", "1"},
      {"well_details_json_data_import_path", "/data/json"},
      {"update_check_url", "http://127.0.0.1:8080/r/"},
      {"dlis_channel_selection", "file.dlis:GR,CCL|other.dlis:TENS"},
  };
  for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
    EXPECT_EQ(loaded.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(SettingsStore, AProcessThatDoesNotExitNormallyStoresNothing)
{
  // The child ends through _Exit, which skips the exit-time write, so only this seeded key
  // remains.
  Store().setValue("las_path", "/before");
  RunChild("kill");
  QSettings store = Store();
  EXPECT_EQ(store.value("las_path").toString(), "/before");
  EXPECT_EQ(store.allKeys(), QStringList{"las_path"});
}

TEST_F(SettingsStore, OddStoredValuesAreKeptAsTheyAre)
{
  {
    QSettings store = Store();
    // An out-of-range selection, an unreadable colour and a map written directly are all loaded
    // without being corrected.
    store.setValue("separator_selection", 7);
    store.setValue("background_color", "not a colour");
    store.setValue("dlis_channel_selection", QVariantMap{{"a.dlis", QStringList{"X", "Y"}}});
  }
  const QMap<QString, QString> loaded = RunChild("load");
  EXPECT_EQ(loaded.value("separator_selection"), "7");
  EXPECT_EQ(loaded.value("locale_is_default"), "1");
  EXPECT_EQ(loaded.value("decimal"), ",");
  EXPECT_EQ(loaded.value("thousands"), "x");
  // An unreadable colour loads as an invalid QColor and is written back that way.
  EXPECT_EQ(loaded.value("background_color"), "invalid");
  EXPECT_EQ(loaded.value("dlis_channel_selection"), "a.dlis:X,Y");

  QSettings store = Store();
  EXPECT_EQ(store.value("separator_selection").toInt(), 7);
  EXPECT_FALSE(store.value("background_color").value<QColor>().isValid());
  // A key the test never wrote is filled with its default when the child exits.
  EXPECT_EQ(store.value("viewwidget_text_color").value<QColor>(), QColor(Qt::white));
}

TEST_F(SettingsStore, AResetFillsTheClearedStoreWithTheDefaultsAtExit)
{
  {
    QSettings store = Store();
    store.setValue("las_path", "/old");
    store.setValue("depth_unit", true);
    store.setValue("separator_selection", 1);
    store.setValue("mfc_mnems", QStringList{"Q"});
    // A key the settings do not use must be gone after the reset.
    store.setValue("unrelated_key", 5);
  }
  // The reset empties the store before printing, so the child shows the defaults and writes them
  // all at exit.
  ExpectDefaults(RunChild("reset"));

  QSettings store = Store();
  EXPECT_FALSE(store.contains("unrelated_key"));
  EXPECT_EQ(store.value("las_path").toString(), ".");
  EXPECT_FALSE(store.value("depth_unit").toBool());
  EXPECT_EQ(store.value("separator_selection").toInt(), 0);
  EXPECT_EQ(store.value("mfc_mnems").toStringList(), QStringList({"RADI[", "CRAD[", "FING", "R"}));
}

}  // namespace
