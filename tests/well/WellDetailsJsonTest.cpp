// The well-details JSON file: reading with its unit rule and lenient defaults,
// the faults of unreadable files, short survey arrays and missing diameters,
// writing into the download folder, and a written file read back.
#include "model/core/CoreTestSupport.h"
#include "well/JsonImporterDialog.h"
#include "well/WellDetailsExporter.h"
#include "well/WellDetailsImporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

class WellDetailsJsonTest : public cxtest::DefaultSettingsTest
{
protected:
  // HOME and XDG_CONFIG_HOME are pointed into the temporary folder, so exports land in
  // dir_/Downloads and settings are written there for the duration of the test.
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
    ASSERT_TRUE(dir_.isValid());
    old_home_ = qgetenv("HOME");
    old_config_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());
  }

  // Restores the environment. An empty saved value is taken as unset, so XDG_CONFIG_HOME is
  // removed in that case.
  void TearDown() override
  {
    qputenv("HOME", old_home_);
    if (old_config_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", old_config_);
    DefaultSettingsTest::TearDown();
  }

  // The QFile closes when it leaves scope at the return, so the text is flushed before any
  // importer opens the path.
  QString Write(QString const& name, QByteArray const& text)
  {
    QString const path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  // Runs `action` while the next message box is noted and closed.
  static QStringList RunClosingBoxes(std::function<void()> const& action)
  {
    QStringList shown;
    // The timer fires every 10 ms inside the modal loop that action starts. Each time, it notes
    // the active box as "title|text" and accepts it, so the box cannot block the test.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        shown << box->windowTitle() + "|" + box->text();
        box->accept();
      }
    });
    timer.start(10);
    action();
    return shown;
  }

  // The folder and everything written into it are removed with the fixture.
  QTemporaryDir dir_;
  QByteArray old_home_;
  QByteArray old_config_;
};

PipeComponent Joint(double length, double od, double id, float weight, QString const& description)
{
  return PipeComponent(Diameter(od), Diameter(id), weight, Length(length), description);
}

}  // namespace

TEST_F(WellDetailsJsonTest, ReadsSectionsWithTheDepthFactor)
{
  // The sections are spliced after an optional "Metric Depth" entry inside the braces, so one body
  // serves every unit case.
  QByteArray const sections = R"(
    "Well Name": "W-1",
    "Casing Strings": [{"Description": "Prod", "Set Depth": 1000, "Outer Cement Description": "Class G",
      "Outer Cement Top Depth": 500, "Outer Cement Bottom Depth": 1000,
      "Component List": [{"Description": "7in", "Length": 1000, "Nominal ID": 6.184, "Nominal OD": 7,
                          "Weight": 26, "Top Depth": 3, "Bottom Depth": 4}]}],
    "Tubing String": {"Description": "Tbg", "Set Depth": 900,
      "Component List": [{"Description": "3.5in", "Length": 900, "Nominal ID": 2.992, "Nominal OD": 3.5}]},
    "Misc Well Components": [{"Description": "P", "Top Depth": 800, "Bottom Depth": 801, "Type": "Packer"},
                             {"Description": "p", "Top Depth": 802, "Bottom Depth": 803, "Type": "packer"},
                             {"Description": "A", "Top Depth": 804, "Bottom Depth": 805, "Type": "AnnularSafetyValve"},
                             {"Description": "none", "Top Depth": 806, "Bottom Depth": 805}],
    "Perforations": [{"Top Depth": 950, "Bottom Depth": 960, "Description": "Z1"}],
    "Inclination Survey": {"TVD_Tie_In": 10, "NS_Tie_In": 1, "EW_Tie_In": 2,
                           "MD": [0, 100, 200], "Inclination": [0, 5, 10], "Azimuth": [0, 90, 180, 270]})";
  struct Row
  {
    char const* metric;
    double factor;
  };
  // Only the JSON boolean true gives metres. false, a missing key and the string "true" all read
  // as feet, a factor of 0.3048.
  for (Row const row : {Row{R"("Metric Depth": true,)", 1.0}, Row{R"("Metric Depth": false,)", 0.3048},
                        Row{"", 0.3048}, Row{R"("Metric Depth": "true",)", 0.3048}})
  {
    SCOPED_TRACE(row.metric);
    // Each row rewrites the same w.json before reading it.
    WellDetailsImporter const importer(Write("w.json", "{" + QByteArray(row.metric) + sections + "}"));
    ASSERT_TRUE(importer.IsWellDetailsDocument());
    EXPECT_EQ(importer.GetWellname(), "W-1");

    std::vector<PipeString> const strings = importer.GetPipeStringVector();
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_FALSE(strings[0].GetIsTubing());
    EXPECT_DOUBLE_EQ(strings[0].GetSetDepth().GetValue_metric(), 1000 * row.factor);
    // The top is 0 in both units. Component lengths therefore scale like depths, and the given Top
    // and Bottom Depth of 3 and 4 do not place the component.
    EXPECT_DOUBLE_EQ(strings[0].GetDepthInterval().top.GetValue_metric(), 0.0);
    // Diameters and weight are read as they stand, without the depth factor.
    EXPECT_EQ(strings[0].GetComponent(0)->id.GetInch(), 6.184);
    EXPECT_EQ(strings[0].GetComponent(0)->weight, 26.f);
    PipeString::OuterCementData const cement = strings[0].GetOuterCementData();
    EXPECT_EQ(cement.description, "Class G");
    EXPECT_DOUBLE_EQ(cement.top.GetValue_metric(), 500 * row.factor);
    EXPECT_DOUBLE_EQ(cement.bottom.GetValue_metric(), 1000 * row.factor);
    // Casings come first and the tubing after them.
    EXPECT_TRUE(strings[1].GetIsTubing());
    EXPECT_EQ(strings[1].GetName(), "Tbg");
    EXPECT_FALSE(strings[1].ContainsOuterCementData());

    QList<WellComponent> const components = importer.GetMiscComponents();
    ASSERT_EQ(components.size(), 4);
    // Only the exact type "Packer" maps to a production packer; the lowercase "packer" and a
    // missing type both give None.
    EXPECT_EQ(components[0].type, WellComponentType::ProductionPacker);
    EXPECT_EQ(components[1].type, WellComponentType::None);
    EXPECT_EQ(components[2].type, WellComponentType::ASVPacker);
    EXPECT_EQ(components[3].type, WellComponentType::None);
    // Taken as they stand, not reordered.
    EXPECT_DOUBLE_EQ(components[3].depth.top.GetValue_metric(), 806 * row.factor);

    QList<Zone> const zones = importer.GetPerforaitons();
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(zones[0].name, "Z1");
    // Perforations are given a fixed green colour.
    EXPECT_EQ(zones[0].color, QColor(0, 255, 0));
    EXPECT_DOUBLE_EQ(zones[0].depth.bottom.GetValue_metric(), 960 * row.factor);

    auto const survey = importer.GetInclinationSurvey();
    // Three rows follow the three MD entries; the fourth azimuth is left unused.
    ASSERT_EQ(survey.first.size(), 3u);
    EXPECT_DOUBLE_EQ(survey.first[2].md.GetValue_metric(), 200 * row.factor);
    EXPECT_EQ(survey.first[2].inclination, 10.f);
    EXPECT_EQ(survey.first[2].azimuth, 180.f);
    // Tie-in depths take the depth factor too.
    EXPECT_DOUBLE_EQ(survey.second.tvd.GetValue_metric(), 10 * row.factor);
    EXPECT_DOUBLE_EQ(survey.second.ew.GetValue_metric(), 2 * row.factor);
  }
}

TEST_F(WellDetailsJsonTest, LenientReadsOfMissingParts)
{
  // An empty tubing object yields no string, so only the casing is returned.
  WellDetailsImporter const importer(Write("w.json", R"({"Metric Depth": true,
    "Tubing String": {},
    "Casing Strings": [{"Description": "C", "Set Depth": 100, "Outer Cement Top Depth": 10,
      "Outer Cement Bottom Depth": 20, "Component List": [
        {"Description": "J", "Length": 50, "Nominal OD": 7},
        {"Description": "K", "Length": 50, "Nominal ID": 6.184, "Nominal OD": "7"}]}],
    "Inclination Survey": {"TVD_Tie_In": 5, "NS_Tie_In": 1, "EW_Tie_In": 1}})"));
  std::vector<PipeString> const strings = importer.GetPipeStringVector();
  ASSERT_EQ(strings.size(), 1u);
  // The cement depths without a description make no cement.
  EXPECT_FALSE(strings[0].ContainsOuterCementData());
  // Cement depths without a description leave the same infinite top as no cement at all.
  EXPECT_EQ(strings[0].GetOuterCementData().top.GetValue_metric(), std::numeric_limits<double>::infinity());
  // A missing diameter is null, so the string's nominal one stands in.
  CalculatedPipeComponent const& j = *strings[0].GetComponent(0);
  EXPECT_FALSE(j.id.isValid());
  // J has no ID, and K's 6.184, the only ID in the string, stands in.
  EXPECT_EQ(j.GetNonNullId().GetInch(), 6.184);
  EXPECT_EQ(j.CalculateVolume().note,
            "ID not available for component \"J\" w/ Length: 50.000m. Substituted with ID = 6.184.");
  // An OD written as the string "7" is not read as a number, so it stays null.
  EXPECT_FALSE(strings[0].GetComponent(1)->od.isValid());

  auto const survey = importer.GetInclinationSurvey();
  // Without survey arrays the list is empty, yet the tie-in values are still read.
  EXPECT_TRUE(survey.first.empty());
  EXPECT_EQ(survey.second.tvd.GetValue_metric(), 5.0);
  EXPECT_TRUE(importer.GetPerforaitons().isEmpty());
  EXPECT_TRUE(importer.GetMiscComponents().isEmpty());
}

TEST_F(WellDetailsJsonTest, ShortSurveyArraysAreAClearError)
{
  WellDetailsImporter const importer(Write("w.json", R"({"Metric Depth": true,
    "Inclination Survey": {"MD": [0, 100, 200], "Inclination": [0, 5, 10], "Azimuth": [0, 90]},
    "Perforations": [{"Top Depth": 1, "Bottom Depth": 2}]})"));
  // An array shorter than MD makes the survey read throw, with a message giving all three counts.
  try
  {
    importer.GetInclinationSurvey();
    ADD_FAILURE() << "no exception";
  }
  catch (std::invalid_argument const& e)
  {
    EXPECT_STREQ(e.what(), "Inclination Survey: \"MD\" has 3 entries, \"Inclination\" 3 and \"Azimuth\" 2. "
                           "The survey is left out of the import.");
  }
  // The survey fault does not stop other sections from being read.
  EXPECT_EQ(importer.GetPerforaitons().size(), 1);
}

TEST_F(WellDetailsJsonTest, UnreadableFilesSayWhy)
{
  QString const missing = dir_.filePath("gone.json");
  WellDetailsImporter const absent(missing);
  EXPECT_FALSE(absent.FileOpened());
  EXPECT_FALSE(absent.IsWellDetailsDocument());
  // A missing file is not opened, has no document and yields no strings; the error names the path.
  EXPECT_EQ(absent.GetReadError(), "Couldn't open file: " + missing);
  EXPECT_TRUE(absent.GetPipeStringVector().empty());

  // Truncated JSON opens but fails to parse, and the error gives the path and the parser's offset.
  QString const broken = Write("broken.json", R"({"Well Name": )");
  WellDetailsImporter const malformed(broken);
  EXPECT_TRUE(malformed.FileOpened());
  EXPECT_FALSE(malformed.IsWellDetailsDocument());
  EXPECT_TRUE(malformed.GetReadError().startsWith("Not a valid well-details JSON file: " + broken + "\n"));
  EXPECT_TRUE(malformed.GetReadError().contains(" at offset "));

  // Valid JSON whose top level is an array is rejected with its own reason.
  QString const array = Write("array.json", "[1]");
  EXPECT_EQ(WellDetailsImporter(array).GetReadError(),
            "Not a valid well-details JSON file: " + array + "\nThe top level is not an object");
}

TEST_F(WellDetailsJsonTest, ExportNamesTheFileAfterTheWell)
{
  QString const downloads = dir_.path() + "/Downloads";
  struct Row
  {
    QString well;
    QString file;
  };
  // An empty well name gets a fixed default file name. '/', ':' and a tab each become '-', so
  // "A/B:1" gives "A-B-1_export.json".
  for (Row const& row : {Row{"", "corevantis_export.json"}, Row{"A/B:1", "A-B-1_export.json"},
                         Row{"/", "-_export.json"}, Row{"x\ty", "x-y_export.json"}})
  {
    SCOPED_TRACE(row.file.toStdString());
    // The path is HOME/Downloads, which the fixture set to the temporary folder.
    EXPECT_EQ(WellDetailsExporter::ExportFilePath(row.well), downloads + "/" + row.file);
  }

  // The download folder is made when it is missing.
  WellDetailsExporter exporter;
  // Saving reports the written path in one box, which the helper closes.
  QStringList const shown = RunClosingBoxes([&] { exporter.SaveToFile(""); });
  QString const path = downloads + "/corevantis_export.json";
  EXPECT_EQ(shown, QStringList{"Casing/Tubing Export|Data exported to file: " + path});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QJsonObject const object = QJsonDocument::fromJson(file.readAll()).object();
  // With nothing exported the file holds only these two keys, listed in the sorted key order
  // QJsonObject keeps.
  EXPECT_EQ(object.keys(), (QStringList{"Metric Depth", "Well Name"}));
  EXPECT_EQ(object.value("Metric Depth"), QJsonValue(true));
  EXPECT_EQ(object.value("Well Name"), QJsonValue(""));
}

// The file name is fixed, so no file dialog has asked: a second export asks
// once before replacing the first (Cancel the default, writing and reporting
// nothing); Replace replaces it and reports the file.
TEST_F(WellDetailsJsonTest, ExportAsksBeforeReplacingAnEarlierExport)
{
  QString const path = dir_.path() + "/Downloads/W_export.json";
  WellDetailsExporter exporter;
  // The first export finds no file, so it asks nothing and only reports.
  ASSERT_EQ(RunClosingBoxes([&] { exporter.SaveToFile("W"); }),
            QStringList{"Casing/Tubing Export|Data exported to file: " + path});
  // Known content written over the export shows whether a later export replaced it.
  QByteArray const kept = "an earlier export, kept by the user";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kept);
  }
  // Runs the export; the question is noted and answered with `answer`, any
  // other box is noted and closed.
  auto run = [&](QString const& answer) {
    QStringList shown;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Ticks before the box exists or is shown are skipped, so no box is counted twice.
      if (box == nullptr || !box->isVisible())
        return;
      shown << box->windowTitle() + "|" + box->text();
      // A box with a single button is the report, and it is simply closed.
      if (box->buttons().size() == 1)
      {
        box->accept();
        return;
      }
      // The question box records its default button, then gets the given answer clicked.
      shown.last() += "|" + box->defaultButton()->text();
      for (QAbstractButton* button : box->buttons())
        if (button->text() == answer)
          button->click();
    });
    timer.start(10);
    exporter.SaveToFile("W");
    return shown;
  };
  // The folder is shown with native separators, followed by the file name alone.
  QString const question = "Casing/Tubing Export|This file of the export exists in " +
                           QDir::toNativeSeparators(dir_.path() + "/Downloads") +
                           ":\n\nW_export.json\n\nReplace it with the exported file?|Cancel";
  // Cancel shows only the question: there is no report, and the earlier content stays.
  EXPECT_EQ(run("Cancel"), QStringList{question});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kept);
  file.close();
  // Replace shows the question and then the report, and the file now holds the new export.
  EXPECT_EQ(run("Replace"), (QStringList{question, "Casing/Tubing Export|Data exported to file: " + path}));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object().value("Well Name"), QJsonValue("W"));
}

TEST_F(WellDetailsJsonTest, AFailedWriteIsReportedAsSuch)
{
  // A regular file where the download folder should be.
  Write("Downloads", "not a folder");
  WellDetailsExporter exporter;
  QStringList const shown = RunClosingBoxes([&] { exporter.SaveToFile("W"); });
  QString const path = dir_.path() + "/Downloads/W_export.json";
  // Only the failure box appears, with no success report.
  ASSERT_EQ(shown.size(), 1);
  // The text names the file and the cause.
  EXPECT_TRUE(shown[0].startsWith("Casing/Tubing Export|Couldn't save file " + path + ": ")) << shown[0].toStdString();
  // Text follows the colon, so a cause is actually given.
  EXPECT_GT(shown[0].size(), ("Casing/Tubing Export|Couldn't save file " + path + ": ").size());
  // No export file exists afterwards.
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WellDetailsJsonTest, WrittenStringsAndComponentsReadBack)
{
  PipeString casing("Prod", Depth(2000), false,
                    {Joint(1000, 7, 6.184, 9.2f, "upper"), Joint(1000, 7, Diameter::INVALID_VALUE, 26.f, "lower")});
  casing.SetOuterCementData(Depth(2000), Depth(1500), "Class G");
  PipeString const noCement("Surface", Depth(500), false, {Joint(500, 13.375, 12.415, 68.f, "13 3/8")});
  PipeString const firstTubing("T1", Depth(900), true, {Joint(900, 3.5, 2.992, 9.3f, "a")});
  PipeString const tubing("T2", Depth(1800), true, {Joint(1800, 4.5, 3.958, 12.6f, "b")});
  QList<WellComponent> components;
  // All twenty type values, 0 to 19, each at its own depth and with its own description.
  for (int type = 0; type <= 19; ++type)
    components.append(WellComponent(GenericInterval<Depth>(Depth(100 + type), Depth(101 + type)),
                                    QString("C%1").arg(type), static_cast<WellComponentType>(type)));

  WellDetailsExporter exporter;
  // Two tubing strings are passed, but only the last, T2, is written as the single "Tubing
  // String".
  exporter.ExportPipeStrings({casing, noCement, firstTubing, tubing});
  exporter.ExportWellComponents(components);
  QJsonObject const document = exporter.BuildDocument("W");
  QJsonArray const casings = document.value("Casing Strings").toArray();
  ASSERT_EQ(casings.size(), 2);
  QJsonObject const surface = casings.at(1).toObject();
  // A casing without cement is written with an empty description and null cement depths.
  EXPECT_EQ(surface.value("Outer Cement Description"), QJsonValue(""));
  EXPECT_TRUE(surface.value("Outer Cement Top Depth").isNull());
  EXPECT_TRUE(surface.value("Outer Cement Bottom Depth").isNull());
  QByteArray const text = QJsonDocument(document).toJson();
  // The float weight 9.2f is written as its double value, 9.199999809265137.
  EXPECT_TRUE(text.contains("9.199999809265137")) << text.toStdString();
  EXPECT_EQ(document.value("Tubing String").toObject().value("Description"), QJsonValue("T2"));

  QString const path = Write("back.json", text);
  WellDetailsImporter const importer(path);
  std::vector<PipeString> const back = importer.GetPipeStringVector();
  // Two casings and T2 come back; T1 was never written.
  ASSERT_EQ(back.size(), 3u);
  // The cemented casing returns equal, including its cement and the invalid lower ID.
  EXPECT_TRUE(back[0] == casing);
  // A casing without cement comes back with cement depths 0 and still no cement.
  EXPECT_FALSE(back[1].ContainsOuterCementData());
  // Null cement depths read back as 0, yet without a description there is still no cement.
  EXPECT_EQ(back[1].GetOuterCementData().top.GetValue_metric(), 0.0);
  EXPECT_EQ(back[1].GetPipeComponentVector().front(), noCement.GetPipeComponentVector().front());
  EXPECT_TRUE(back[2] == tubing);
  EXPECT_FALSE(back[0].GetComponent(1)->id.isValid());

  QList<WellComponent> const read = importer.GetMiscComponents();
  ASSERT_EQ(read.size(), 20);
  for (int type = 0; type <= 19; ++type)
  {
    SCOPED_TRACE(type);
    // Types 12, 15 and 16 come back as None; every other type survives the round trip.
    bool const lost = type == 12 || type == 15 || type == 16;
    WellComponent expected = components[type];
    if (lost)
      expected.type = WellComponentType::None;
    EXPECT_TRUE(read[type] == expected);
  }
}

TEST_F(WellDetailsJsonTest, ImportDialogListsOfferedSections)
{
  // These flags list exactly two sections, Perforations and Well Components, both checked, with
  // replace mode on.
  JsonImporterDialog dialog(nullptr, false, true, false, true);
  auto* tree = dialog.findChild<QTreeView*>("json_tree_view");
  ASSERT_NE(tree, nullptr);
  auto* model = qobject_cast<QStandardItemModel*>(tree->model());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->horizontalHeaderItem(0)->text(), "Available JSON Data");
  ASSERT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->item(0)->text(), "Perforations");
  EXPECT_EQ(model->item(1)->text(), "Well Components");
  EXPECT_TRUE(dialog.PerfChecked());
  EXPECT_TRUE(dialog.WellComponentsChecked());
  EXPECT_FALSE(dialog.InclinationChecked());
  EXPECT_FALSE(dialog.PipeStringChecked());
  EXPECT_TRUE(dialog.ReplaceDataMode());

  // Only a fully checked item counts: unchecked and partially checked both read as not checked.
  model->item(0)->setCheckState(Qt::Unchecked);
  model->item(1)->setCheckState(Qt::PartiallyChecked);
  EXPECT_FALSE(dialog.PerfChecked());
  EXPECT_FALSE(dialog.WellComponentsChecked());
  // Choosing append turns replace mode off.
  dialog.findChild<QRadioButton*>("rb_append")->setChecked(true);
  EXPECT_FALSE(dialog.ReplaceDataMode());

  // With every flag false the tree lists no sections.
  JsonImporterDialog const empty(nullptr, false, false, false, false);
  EXPECT_EQ(empty.findChild<QTreeView*>("json_tree_view")->model()->rowCount(), 0);
}
