// "Calculate Well Volumes" on a real main window.
#include "FrameDataSupport.h"

#include "model/DepthLogPass.h"
#include "model/LogPassIdentifier.h"
#include "model/core/Corevantis.h"
#include "volumes/DepthInput.h"
#include "volumes/WellVolumesDialog.h"
#include "well/PipeString.h"
#include "well/WellComponent.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace cxtest {
namespace {

// A LAS 2.0 text with a metric depth index from 1000 m every 0.5 m and the
// curves (mnemonic, unit), every value 3.
QByteArray LasText(std::vector<std::pair<QString, QString>> const& curves, int rows = 11)
{
  // STOP follows the row count: 11 rows give 1000 + 0.5 × 10 = 1005.
  QString text = QStringLiteral("~Version\n VERS. 2.0 : LAS 2.0\n WRAP. NO : One line per step\n~Well\n"
                                " STRT.M 1000 : Start\n STOP.M %1 : Stop\n STEP.M 0.5 : Step\n"
                                " NULL. -999.25 : Null\n WELL. Volumes well : Well\n~Curve\n DEPT.M : Depth\n")
                     .arg(1000.0 + 0.5 * (rows - 1));
  // One header line " MNEM.UNIT : Curve" per curve, after the depth line.
  for (auto const& curve : curves)
    text += QStringLiteral(" %1.%2 : Curve\n").arg(curve.first, curve.second);
  text += QStringLiteral("~A\n");
  // Each data row is the depth, then " 3" once per curve.
  for (int row = 0; row < rows; ++row)
  {
    text += QString::number(1000.0 + 0.5 * row);
    for (std::size_t i = 0; i < curves.size(); ++i)
      text += QStringLiteral(" 3");
    text += QLatin1Char('\n');
  }
  return text.toUtf8();
}

// A full 24-finger set: with fewer fingers the track tells the user in a box
// that it shows no 3D view.
std::vector<std::pair<QString, QString>> Fingers()
{
  std::vector<std::pair<QString, QString>> curves;
  // Mnemonics FING01 to FING24, padded to two digits, each in inches.
  for (int n = 1; n <= 24; ++n)
    curves.emplace_back(QStringLiteral("FING%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("in"));
  return curves;
}

class FrameWellVolumes : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    // Metric depth with the US format; the feet test switches to false.
    UseUnitAndFormat(true, US);
    SettingsSingleton::Instance()->SetDisplayMfcWindows(false);
  }

  // Two finger passes and one gamma pass in a survey named "A"; cal_b is imported before cal_a, so
  // the expected order must come from the survey, not from file names.
  void LoadPasses()
  {
    NewSurvey(QStringLiteral("A"));
    Import({Write(QStringLiteral("cal_b.las"), LasText(Fingers())),
            Write(QStringLiteral("gamma.las"), LasText({{QStringLiteral("GR"), QStringLiteral("gAPI")}})),
            Write(QStringLiteral("cal_a.las"), LasText(Fingers()))});
  }

  // Tubing 3.5 in OD to 2000, casing 7 in OD and 6.276 in ID to 2500, and a packer from 1950 to
  // 1951.
  void SetReferenceWell()
  {
    frame_->SetPipeStringData(
        {PipeString(QStringLiteral("Tubing"), Depth(2000.0), true,
                    {PipeComponent(Diameter(3.5), Diameter(2.992), 9.3f, Length(2000.0), QStringLiteral("Tubing"))}),
         PipeString(QStringLiteral("Casing"), Depth(2500.0), false,
                    {PipeComponent(Diameter(7.0), Diameter(6.276), 26.0f, Length(2500.0), QStringLiteral("Casing"))})});
    frame_->SetComponents({WellComponent(GenericInterval<Depth>(Depth(1950.0), Depth(1951.0)),
                                         QStringLiteral("Packer"), WellComponentType::ProductionPacker)});
  }
};

TEST_F(FrameWellVolumes, TheCommandIsWiredOnTheWellToolbar)
{
  QAction* action = Action(QStringLiteral("Calculate Well Volumes"));
  EXPECT_TRUE(action->isEnabled());
  EXPECT_FALSE(frame_->GetUnwiredActions().contains(action));
}

TEST_F(FrameWellVolumes, WithoutPipeStringsOnlyAMessageShows)
{
  // Runs once without passes and once with them; with no strings stored, the message shows either
  // way.
  for (bool withPasses : {false, true})
  {
    SCOPED_TRACE(withPasses);
    if (withPasses)
      LoadPasses();
    ShownBox shown;
    ModalScript script;
    script.Then(CloseBox(&shown));
    Action(QStringLiteral("Calculate Well Volumes"))->trigger();
    // Checked straight after trigger with no wait: the box is modal and is answered and closed
    // before trigger returns.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(shown.text, QStringLiteral("No Casing/Tubing data available"));
    EXPECT_FALSE(shown.hasParent);
  }
}

TEST_F(FrameWellVolumes, OpensTheDialogWithTheCurrentSurveysCaliperPasses)
{
  LoadPasses();
  SetReferenceWell();
  QString title;
  QStringList passes;
  QStringList rows;
  ModalScript script;
  // The dialog is only read, then rejected, so no volume calculation is run.
  script.Then([&](QWidget* widget) {
    auto* dialog = qobject_cast<WellVolumesDialog*>(widget);
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    title = dialog->windowTitle();
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("mfc_logpass_cb"));
    // File names only, since the item text may carry a full path.
    for (int i = 0; i < combo->count(); ++i)
      passes << QFileInfo(combo->itemText(i)).fileName();
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("annulus_tw"));
    // Column 0 and column 1 joined as "name=value".
    for (int i = 0; i < table->rowCount(); ++i)
      rows << table->item(i, 0)->text() + QLatin1Char('=') + table->item(i, 1)->text();
    dialog->reject();
  });
  Action(QStringLiteral("Calculate Well Volumes"))->trigger();
  EXPECT_EQ(script.Remaining(), 0u);
  EXPECT_EQ(title, QStringLiteral("Well Volumes"));
  // The caliper passes in the survey's pass order, the gamma pass left out.
  QStringList expected;
  // Dereferenced without a check: LoadPasses made survey "A" current.
  int const survey = *frame_->GetCurrentSurveyKey();
  for (QString const& hash : frame_->GetDepthLogIdentifierHashes(survey))
  {
    // The pass comes back as a weak pointer; lock() holds it while its file name is read.
    QString const name = QFileInfo(frame_->GetDepthLogPass(LogPassIdentifier(survey, hash)).lock()->GetFileName()).fileName();
    // The gamma pass is dropped because it has no finger curves.
    if (name != QStringLiteral("gamma.las"))
      expected << name;
  }
  EXPECT_EQ(expected.size(), 2);
  EXPECT_EQ(passes, expected);
  EXPECT_EQ(rows, QStringList{QStringLiteral("A-Annulus Volume=169")});
}


TEST_F(FrameWellVolumes, AWellImportedInFeetTakesItsBottomAsShown)
{
  UseUnitAndFormat(false, US);
  // Copies the test file into folder_ and returns the name to pick.
  QString const name = Stage(QStringLiteral("well/deep_well_ft.json"));
  ModalScript import;
  import.Then(PickFiles(folder_.path(), {name}));
  import.Then([](QWidget* widget) { qobject_cast<QDialog*>(widget)->accept(); });
  Action(QStringLiteral("Import Well Details From JSON"))->trigger();
  // Waits up to 10000 ms for the import's modal windows to close.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 10000));
  ASSERT_EQ(import.Remaining(), 0u);

  QString title;
  QString shown;
  std::optional<Depth> typed;
  ModalScript script;
  script.Then([&](QWidget* widget) {
    auto* dialog = qobject_cast<WellVolumesDialog*>(widget);
    ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
    title = dialog->findChild<QGroupBox*>(QStringLiteral("depth_interval_gb"))->title();
    auto* bottom = dialog->findChild<DepthInput*>(QStringLiteral("bottom_depth_le"));
    shown = bottom->text();
    // The text is cleared and 5000 retyped so the depth is read from typed text, not from the
    // value the dialog set.
    bottom->setFocus();
    bottom->selectAll();
    QTest::keyClick(bottom, Qt::Key_Backspace);
    QTest::keyClicks(bottom, QStringLiteral("5000"));
    // GetDepth gives an optional depth; it must hold a value after typing.
    typed = bottom->GetDepth();
    dialog->reject();
  });
  Action(QStringLiteral("Calculate Well Volumes"))->trigger();
  EXPECT_EQ(script.Remaining(), 0u);
  // The interval in the group box title runs from 0 to the well's bottom in feet.
  EXPECT_EQ(title, QStringLiteral("[0.00 - 5,000.00] ft"));
  EXPECT_EQ(shown, QStringLiteral("5,000.00"));
  ASSERT_TRUE(typed.has_value());
  // The well's own bottom as the file gave it, not the typed feet converted.
  EXPECT_EQ(typed->GetValue_metric(), 5000 * 0.3048);
}

}  // namespace
}  // namespace cxtest
