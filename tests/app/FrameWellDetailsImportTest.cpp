// "Import Well Details From JSON": the sections chosen in the dialog are stored
// by replace or append, bad files and short survey arrays are reported, and the
// overlap check follows an import of strings or components.
#include "FrameDataSupport.h"

#include "common/TestData.h"
#include "model/DataContainer.h"
#include "well/JsonImporterDialog.h"

#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

using cxtest::CloseBox;
using cxtest::FrameDataTest;
using cxtest::ModalScript;
using cxtest::PickFiles;
using cxtest::ShownBox;

// Helpers for the import tests: one drives the whole import through its modal windows, one builds
// the answer for the importer dialog, and two build or read the frame's zones and survey stations.
class FrameWellDetailsImport : public FrameDataTest
{
protected:
  // Picks the file, then answers the steps that follow, and waits.
  void RunImport(QString const& name, std::vector<ModalScript::Step> const& then)
  {
    // The steps are queued in the order their windows are expected to appear: the file picker
    // first, then whatever the test passes in `then`.
    ModalScript script;
    script.Then(PickFiles(folder_.path(), {name}));
    for (ModalScript::Step const& step : then)
      script.Then(step);
    // Triggering the action opens the picker; the script answers each modal window while this
    // helper waits below.
    Action("Import Well Details From JSON")->trigger();
    // Waits up to 10000 ms until no modal widget is active, so the importer dialog and any message
    // box have closed; a timeout ends only this helper, not the calling test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 10000));
    // Zero remaining steps means every expected window appeared; a leftover step means a dialog or
    // box the test counted on never showed.
    EXPECT_EQ(script.Remaining(), 0u);
  }

  // Step: note the offered items, untick those named, choose the mode, then
  // press OK (or Cancel).
  static ModalScript::Step AnswerDialog(QStringList* offered, QStringList const& untick = {}, bool append = false,
                                        bool accept = true)
  {
    // The arguments are captured by value because the step runs later, when the dialog shows,
    // after AnswerDialog has returned.
    return [=](QWidget* widget) {
      // qobject_cast gives null if the shown modal is not the importer dialog; the assertion
      // message then names the class that did show up.
      auto* dialog = qobject_cast<JsonImporterDialog*>(widget);
      ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
      // The top-level rows of the "json_tree_view" model are the sections the dialog offers; the
      // step reads and unticks them there.
      auto* model = qobject_cast<QStandardItemModel*>(dialog->findChild<QTreeView*>("json_tree_view")->model());
      // Cleared first so a list reused across imports holds only this dialog's rows; passing
      // nullptr skips the recording.
      if (offered)
        offered->clear();
      for (int row = 0; row < model->rowCount(); ++row)
      {
        if (offered)
          offered->append(model->item(row)->text());
        // Unticking matches the row text exactly; names that are not offered are ignored.
        if (untick.contains(model->item(row)->text()))
          model->item(row)->setCheckState(Qt::Unchecked);
      }
      // Replace stays in force unless the append radio button is checked; the replace case in
      // ReplaceAppendAndUntickedSections relies on that default.
      if (append)
        dialog->findChild<QRadioButton*>("rb_append")->setChecked(true);
      // reject() stands for Cancel; the first test expects it to leave the well name and the
      // stored folder unchanged.
      if (accept)
        dialog->accept();
      else
        dialog->reject();
    };
  }

  // Each top gives a zone 5 deep named "Z", e.g. 300 gives [300, 305]; the zones keep the given
  // order.
  QList<Zone> Zones(std::vector<double> const& tops)
  {
    QList<Zone> zones;
    for (double top : tops)
      zones.append(Zone({Depth(top), Depth(top + 5)}, "Z", Qt::red));
    return zones;
  }

  // Reads the stations through the data container's read access.
  std::vector<DirectionalSurveyItem> Stations() const
  {
    return frame_->GetDataContainerWrapper().GetReadAccess().GetDirectionalSurveyVector();
  }
};

// A fragment without its outer braces, spliced into a JSON object by the overlap test. Both
// strings run to 1000, and the tubing OD 4.5 exceeds the casing ID 4.0, so they overlap from the
// top.
QByteArray const kOverlappingStrings = R"(
  "Casing Strings": [{"Description": "Csg", "Set Depth": 1000,
    "Component List": [{"Description": "C", "Length": 1000, "Nominal OD": 5.0, "Nominal ID": 4.0}]}],
  "Tubing String": {"Description": "Tubing", "Set Depth": 1000,
    "Component List": [{"Description": "T", "Length": 1000, "Nominal OD": 4.5, "Nominal ID": 3.958}]})";

}  // namespace

// Cancel first stores nothing; OK then sets the name and keeps the picked folder as the import
// path.
TEST_F(FrameWellDetailsImport, WellNameAndFolderOnOkNothingOnCancel)
{
  // A known stored path lets the test tell whether an import overwrote it.
  SettingsSingleton::Instance()->SetWellDetailsJsonImportDataPath("/stored");
  Write("name.json", R"({"Well Name": "W-7", "Metric Depth": true})");
  // Seeded with "x" so the later isEmpty check proves the dialog ran and cleared it: a file with
  // only a name and a unit offers no sections.
  QStringList offered{"x"};
  RunImport("name.json", {AnswerDialog(&offered, {}, false, false)});
  EXPECT_EQ(frame_->GetWellName(), QString());
  EXPECT_EQ(SettingsSingleton::Instance()->GetWellDetailsJsonImportDataPath(), "/stored");

  RunImport("name.json", {AnswerDialog(&offered)});
  EXPECT_TRUE(offered.isEmpty());
  EXPECT_EQ(frame_->GetWellName(), "W-7");
  // Compared as QFileInfo rather than as strings, so differing spellings of the same folder still
  // match.
  EXPECT_EQ(QFileInfo(SettingsSingleton::Instance()->GetWellDetailsJsonImportDataPath()), QFileInfo(folder_.path()));
}

TEST_F(FrameWellDetailsImport, ReplaceAppendAndUntickedSections)
{
  // Tops given out of order (300, 100, 500) so the append step can show the merged list ordered by
  // top.
  frame_->SetPerforationZones(Zones({300, 100, 500}));
  frame_->SetTrajectorySurvey({DirectionalSurveyItem(Depth(0), 0, 0), DirectionalSurveyItem(Depth(100), 1, 10)},
                              DirectionalSurveyTieInData{Depth(1), Depth(2), Depth(3)});
  Write("w.json", R"({"Metric Depth": true,
    "Perforations": [{"Top Depth": 400, "Bottom Depth": 410, "Description": "P1"},
                     {"Top Depth": 200, "Bottom Depth": 210, "Description": "P2"}],
    "Inclination Survey": {"TVD_Tie_In": 7, "NS_Tie_In": 8, "EW_Tie_In": 9,
                           "MD": [200, 300], "Inclination": [2, 3], "Azimuth": [20, 30]},
    "Misc Well Components": [{"Description": "N", "Top Depth": 50, "Bottom Depth": 51, "Type": "Nipple"}]})");

  // Unticked sections import nothing.
  QStringList offered;
  // Every offered section unticked: the stored 3 zones and 2 stations stay and no component is
  // added.
  RunImport("w.json", {AnswerDialog(&offered, {"Inclination", "Perforations", "Well Components"})});
  // Rows carry the dialog's section names, not the JSON keys: "Inclination Survey" shows as
  // "Inclination", "Misc Well Components" as "Well Components".
  EXPECT_EQ(offered, (QStringList{"Inclination", "Perforations", "Well Components"}));
  EXPECT_EQ(frame_->GetPerforationZones().size(), 3);
  EXPECT_EQ(Stations().size(), 2u);
  EXPECT_TRUE(frame_->GetComponents().isEmpty());

  // Append: five zones in the container's order; the file's tie-in replaces the stored one.
  RunImport("w.json", {AnswerDialog(nullptr, {"Well Components"}, true)});
  QList<Zone> const zones = frame_->GetPerforationZones();
  ASSERT_EQ(zones.size(), 5);
  std::vector<double> tops;
  for (Zone const& zone : zones)
    tops.push_back(zone.depth.top.GetValue_metric());
  // The stored 100, 300, 500 merged with the file's 200 and 400.
  EXPECT_EQ(tops, (std::vector<double>{100, 200, 300, 400, 500}));
  // 2 stored stations plus the file's 2.
  EXPECT_EQ(Stations().size(), 4u);
  // 7 is the file's TVD_Tie_In; the stored tie-in had 1.
  EXPECT_EQ(frame_->GetDirectionalTieInData().tvd.GetValue_metric(), 7.0);

  // Replace, the default.
  RunImport("w.json", {AnswerDialog(nullptr)});
  // Replace keeps only the file's 2 zones and 2 stations, and the now ticked component section
  // stores the nipple.
  EXPECT_EQ(frame_->GetPerforationZones().size(), 2);
  EXPECT_EQ(Stations().size(), 2u);
  ASSERT_EQ(frame_->GetComponents().size(), 1);
  EXPECT_EQ(frame_->GetComponents()[0].type, WellComponentType::Nipple);
}

TEST_F(FrameWellDetailsImport, OverlapCheckFollowsStringsOrComponents)
{
  // Metric display so the warning reports depths in m.
  SettingsSingleton::Instance()->SetMetricDepth(true);
  ShownBox shown;
  Write("strings.json", "{\"Metric Depth\": true," + kOverlappingStrings + "}");
  // The warning comes after the dialog, so the box is answered second.
  RunImport("strings.json", {AnswerDialog(nullptr), CloseBox(&shown)});
  // Both strings are stored despite the overlap; the warning only follows.
  EXPECT_EQ(frame_->GetPipeStringData().GetPipeStringVector().size(), 2u);
  EXPECT_EQ(shown.title, "Inconsistent casing/tubing data.");
  EXPECT_FALSE(shown.hasParent);
  // The message names the tubing component with its OD, the casing component with its ID, and the
  // depth where they meet, then a blank line.
  EXPECT_TRUE(shown.text.startsWith("Tubing: T (OD: 4.50 ) overlaps with C(ID: 4.00 (OUTSIDE)) at 0.00 m\n\n"));

  // Components into a well whose stored strings overlap: stored, then the warning.
  Write("components.json", R"({"Metric Depth": true,
    "Misc Well Components": [{"Description": "N", "Top Depth": 50, "Bottom Depth": 51, "Type": "Nipple"}]})");
  // Reset so the second check cannot pass on the first box's title.
  shown = ShownBox();
  // The strings stored by the previous import still overlap, so importing components alone also
  // ends in the warning.
  RunImport("components.json", {AnswerDialog(nullptr), CloseBox(&shown)});
  EXPECT_EQ(frame_->GetComponents().size(), 1);
  EXPECT_EQ(shown.title, "Inconsistent casing/tubing data.");
}

TEST_F(FrameWellDetailsImport, TheReadmeExampleImports)
{
  QFile example(cxtest::DataPath("../../examples/well.json"));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly)) << example.fileName().toStdString();
  // Copied into the test folder because RunImport picks files from folder_.
  Write("well.json", example.readAll());
  // Every section is offered and taken; the strings do not overlap, so no box follows.
  RunImport("well.json", {AnswerDialog(nullptr)});
  EXPECT_EQ(frame_->GetWellName(), "Example-1");
  std::vector<PipeString> const strings = frame_->GetPipeStringData().GetPipeStringVector();
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_TRUE(strings[0].GetIsTubing());
  EXPECT_EQ(strings[1].GetName(), "9 5/8in Production Casing");
  EXPECT_DOUBLE_EQ(strings[1].GetSetDepth().GetValue_metric(), 2500.0);
  // An empty string from CheckForDiameterOverlap means no overlap, which is why no box step was
  // scripted.
  EXPECT_EQ(frame_->GetPipeStringData().CheckForDiameterOverlap(), QString());
  EXPECT_EQ(Stations().size(), 6u);
  EXPECT_EQ(frame_->GetPerforationZones().size(), 1);
  // Types are collected rather than read by index, so the check does not depend on the order
  // components are stored in.
  QList<WellComponentType> types;
  for (WellComponent const& component : frame_->GetComponents())
    types.append(component.type);
  EXPECT_EQ(types.size(), 2);
  EXPECT_TRUE(types.contains(WellComponentType::ProductionPacker));
  EXPECT_TRUE(types.contains(WellComponentType::SafetyValve));
}

TEST_F(FrameWellDetailsImport, ShortSurveyArraysLeaveTheSurveyOut)
{
  // Two stored stations let the test show the short survey does not touch them.
  frame_->SetTrajectorySurvey({DirectionalSurveyItem(Depth(0), 0, 0), DirectionalSurveyItem(Depth(100), 1, 10)},
                              DirectionalSurveyTieInData{});
  Write("short.json", R"({"Metric Depth": true,
    "Inclination Survey": {"MD": [0, 100, 200], "Inclination": [0, 1, 2], "Azimuth": [0, 1]},
    "Perforations": [{"Top Depth": 400, "Bottom Depth": 410}, {"Top Depth": 500, "Bottom Depth": 510}]})");
  ShownBox warning;
  QStringList offered;
  // The warning is answered before the dialog: the array lengths are checked when the file is
  // read, before sections are offered.
  RunImport("short.json", {CloseBox(&warning), AnswerDialog(&offered)});
  EXPECT_EQ(warning.title, "Import JSON Well Details File");
  EXPECT_EQ(warning.text, "Inclination Survey: \"MD\" has 3 entries, \"Inclination\" 3 and \"Azimuth\" 2. "
                          "The survey is left out of the import.");
  // The survey is not offered at all; only the perforations are.
  EXPECT_EQ(offered, QStringList{"Perforations"});
  EXPECT_EQ(Stations().size(), 2u);
  EXPECT_EQ(frame_->GetPerforationZones().size(), 2);
}

TEST_F(FrameWellDetailsImport, BrokenFilesAreReportedAndChangeNothing)
{
  SettingsSingleton::Instance()->SetWellDetailsJsonImportDataPath("/stored");
  Write("broken.json", R"({"Well Name": )");
  Write("array.json", "[1]");
  // The file exists only to be picked; the picker step deletes it before the import reads it.
  Write("gone.json", "{}");
  struct Row
  {
    QString name;
    QString start;
  };
  // Parse failures start with the path and a newline; the array file adds the reason for its top
  // level, while the deleted file gets an open error instead.
  for (Row const& row : {Row{"broken.json", "Not a valid well-details JSON file: " + Path("broken.json") + "\n"},
                         Row{"array.json", "Not a valid well-details JSON file: " + Path("array.json") +
                                             "\nThe top level is not an object"},
                         Row{"gone.json", "Couldn't open file: " + Path("gone.json")}})
  {
    // Tags each failure with the file being tried.
    SCOPED_TRACE(row.name.toStdString());
    ShownBox shown;
    ModalScript script;
    QString const path = Path(row.name);
    bool const remove = row.name == "gone.json";
    // remove and path are copied; the rest is captured by reference, which holds because the step
    // runs while this loop body waits in qWaitFor.
    script.Then([&, remove, path](QWidget* widget) {
      PickFiles(folder_.path(), {QFileInfo(path).fileName()})(widget);
      // The file goes after it was picked and before it is read.
      if (remove)
        QFile::remove(path);
    });
    // On a bad file the error box follows the picker directly; no importer dialog is expected.
    script.Then(CloseBox(&shown));
    Action("Import Well Details From JSON")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 10000));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(shown.title, "Import JSON Well Details File");
    EXPECT_TRUE(shown.text.startsWith(row.start)) << shown.text.toStdString();
    // No importer dialog remains as a child of the frame after a failed read.
    EXPECT_TRUE(frame_->findChildren<JsonImporterDialog*>().isEmpty());
    // A failed import leaves the stored folder as it was.
    EXPECT_EQ(SettingsSingleton::Instance()->GetWellDetailsJsonImportDataPath(), "/stored");
  }
}
