// A well's own depths, typed as the dialogs show them, are inside: the bottom,
// the production packer and the tubing shoe of well-details files in feet and
// in metres, in either depth unit, through the well volumes, pressure-volume
// and circulation dialogs; the next depth beyond is refused with the limits
// that the message shows.
#include "VolumesModalBoxes.h"
#include "WellVolumesTestSupport.h"
#include "common/TestData.h"

#include "survey/DirectionalSurveyData.h"
#include "volumes/CirculationCalculationsDialog.h"
#include "volumes/DepthInput.h"
#include "volumes/PressVolCalculationsDialog.h"
#include "volumes/WellVolumesDialog.h"
#include "volumes/WellVolumesSketch.h"
#include "well/PipeStringData.h"
#include "well/WellDetailsImporter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace depthlimitstest {

struct JsonWell
{
  PipeStringData strings;
  QList<WellComponent> components;
  DirectionalSurveyData survey;
};

JsonWell LoadWell(QString const& file)
{
  // An EXPECT, not an ASSERT: a file that is not a well-details document is reported, and the well
  // is still built from whatever the importer returns.
  WellDetailsImporter const importer(cxtest::DataPath(QStringLiteral("well/") + file));
  EXPECT_TRUE(importer.IsWellDetailsDocument()) << file.toStdString();
  JsonWell well;
  well.strings.SetPipeStringVector(importer.GetPipeStringVector());
  well.components = importer.GetMiscComponents();
  auto const [stations, tieIn] = importer.GetInclinationSurvey();
  // The survey is built from the imported stations and tie-in.
  well.survey = DirectionalSurveyData(stations, tieIn);
  return well;
}

// Types into a line edit key by key, as the user does.
void TypeInto(QLineEdit* field, QString const& text)
{
  // Focus, select all and Backspace clear the field. keyClicks then types one character at a time,
  // so the field's checks see every intermediate text as they would from a user.
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

// One well file in one depth unit: its depths as the dialogs show them, and
// the next depths a user can type beyond the bottom and beyond the packer.
struct Case
{
  char const* file;
  bool metric;
  char const* bottom;
  char const* packer;
  char const* shoe;
  char const* beyondBottom;
  char const* beyondPacker;
};

// gtest prints the parameter as the file name and its depth unit.
void PrintTo(Case const& c, std::ostream* os)
{
  *os << c.file << (c.metric ? " in m" : " in ft");
}

// Feet held as metres by the file's factor 0.3048 and shown through the
// single-precision foot factor; metres with more decimals than are shown.
Case const CASES[] = {
    {"deep_well_ft.json", false, "5,000.00", "4,700.00", "4,800.00", "5,000.01", "4,700.01"},
    {"deep_well_ft.json", true, "1,524.00", "1,432.56", "1,463.04", "1,524.01", "1,432.57"},
    {"deep_well_m.json", false, "4,999.99", "4,699.99", "4,800.01", "5,000.00", "4,700.00"},
    {"deep_well_m.json", true, "1,524.00", "1,432.56", "1,463.04", "1,524.01", "1,432.57"},
};

class WellDepthLimitsTest : public ::testing::TestWithParam<Case>
{
protected:
  void SetUp() override
  {
    well_ = LoadWell(QString::fromUtf8(GetParam().file));
    // The closer is alive while the dialog is built, because construction itself can raise message
    // boxes. A clean well must raise none.
    voltest::MessageBoxCloser closer;
    dialog_ = std::make_unique<WellVolumesDialog>(nullptr, well_.strings, well_.components, well_.survey,
                                                  std::vector<std::weak_ptr<DepthLogPass const>>{});
    ASSERT_TRUE(closer.Boxes().isEmpty());
  }

  QString Unit() const { return GetParam().metric ? QStringLiteral("m") : QStringLiteral("ft"); }

  // Declared before dialog_, so it is destroyed after the dialog and the units setting outlives
  // it.
  voltest::ScopedUnits units_{GetParam().metric, US};
  JsonWell well_;
  std::unique_ptr<WellVolumesDialog> dialog_;
};

TEST_P(WellDepthLimitsTest, TheWellVolumesDialogTakesTheWellsDepthsAsShown)
{
  Case const c = GetParam();
  // The deepest component of the inner path is the bottom that the sketch fill must reach exactly.
  Depth const pathBottom = well_.strings.FindInnerComponentsFromTop().back().GetMaxDepth();
  EXPECT_EQ(dialog_->findChild<QGroupBox*>(QStringLiteral("depth_interval_gb"))->title(),
            QStringLiteral("[0.00 - %1] %2").arg(QString::fromUtf8(c.bottom), Unit()));
  auto* bottom = dialog_->findChild<DepthInput*>(QStringLiteral("bottom_depth_le"));
  EXPECT_EQ(bottom->text(), QString::fromUtf8(c.bottom));
  auto* calculate = dialog_->findChild<QPushButton*>(QStringLiteral("calculate_pb"));

  // Each of the well's own depths, typed exactly as shown, must be taken: no box appears and a
  // tubing result is shown.
  for (char const* typed : {c.bottom, c.packer, c.shoe})
  {
    SCOPED_TRACE(typed);
    voltest::MessageBoxCloser closer;
    TypeInto(bottom, QString::fromUtf8(typed));
    calculate->click();
    EXPECT_TRUE(closer.Boxes().isEmpty()) << closer.Boxes().value(0).text.toStdString();
    EXPECT_NE(dialog_->findChild<QLabel*>(QStringLiteral("calculated_tbg_vol_result_label"))->text(), QString());
  }
  // The shoe was the last: the bottom typed again is the path's own bottom, never below it.
  TypeInto(bottom, QString::fromUtf8(c.bottom));
  calculate->click();
  // The shown bottom typed back maps to the path's bottom in metres and not to a rounded depth
  // below it.
  EXPECT_EQ(dialog_->GetSketch()->GetInnerFillInterval().bottom.GetValue_metric(), pathBottom.GetValue_metric());

  voltest::MessageBoxCloser closer;
  TypeInto(bottom, QString::fromUtf8(c.beyondBottom));
  calculate->click();
  // One step past the shown bottom is refused with exactly one box that gives the valid range.
  ASSERT_EQ(closer.Boxes().size(), 1);
  EXPECT_EQ(closer.Boxes()[0].text, QStringLiteral("Bottom depth \"%1\" is not valid: enter a depth from 0.00 to %2 %3.")
                                        .arg(QString::fromUtf8(c.beyondBottom), QString::fromUtf8(c.bottom), Unit()));
}

TEST_P(WellDepthLimitsTest, ThePressureVolumeDialogTakesTheWellsDepthsAsShown)
{
  Case const c = GetParam();
  PressVolCalculationsDialog dialog(nullptr);
  // Copies of the dialog's profiles, handed to the pressure-volume dialog under the panel names
  // used below.
  VolumeVector annulus = dialog_->GetAnnulusProfile();
  VolumeVector tubing = dialog_->GetTubingProfile();
  dialog.AssignVolumeVector(QStringLiteral("A-annulus"), annulus);
  dialog.AssignVolumeVector(QStringLiteral("Tubing"), tubing);
  // A fixed pressure change so that only the test depth varies between rows.
  dialog.findChild<QLineEdit*>(QStringLiteral("delta_press_le"))->setText(QStringLiteral("1000"));
  auto* depth = dialog.findChild<QLineEdit*>(QStringLiteral("test_depth_le"));
  QString const annulusOutside =
      QStringLiteral("A-annulus: test depth outside [0.00 - %1] %2 MD").arg(QString::fromUtf8(c.packer), Unit());
  QString const tubingOutside =
      QStringLiteral("Tubing: test depth outside [0.00 - %1] %2 MD").arg(QString::fromUtf8(c.bottom), Unit());

  struct Row
  {
    char const* typed;
    QStringList messages;  // one warning of these lines, or none
    bool annulusComputed;
    bool tubingComputed;
  };
  // The packer depth lies inside both profiles. The shoe and the bottom lie below the packer, so
  // only the annulus warns. One step past the bottom is outside both.
  Row const rows[] = {
      {c.packer, {}, true, true},
      {c.shoe, {annulusOutside}, false, true},
      {c.bottom, {annulusOutside}, false, true},
      {c.beyondBottom, {annulusOutside, tubingOutside}, false, false},
  };
  for (Row const& row : rows)
  {
    SCOPED_TRACE(row.typed);
    TypeInto(depth, QString::fromUtf8(row.typed));
    volumestest::ModalAnswerer answerer;
    dialog.findChild<QPushButton*>(QStringLiteral("calculate_delta_vol_pb"))->click();
    if (row.messages.isEmpty())
    {
      // The streamed text is evaluated only when the expectation fails, and then GetSeen() is not
      // empty.
      EXPECT_TRUE(answerer.GetSeen().empty()) << answerer.GetSeen()[0].text.toStdString();
    }
    else
    {
      ASSERT_EQ(answerer.GetSeen().size(), 1u);
      // Several outside lines arrive in one warning, joined by newlines.
      EXPECT_EQ(answerer.GetSeen()[0].text, row.messages.join(QLatin1Char('\n')));
    }
    // An empty test-volume label marks a profile that was not computed; panel 0 is the annulus and
    // panel 1 the tubing.
    EXPECT_EQ(dialog.GetResultWidgets()[0]->GetTestVolumeValue()->text().isEmpty(), !row.annulusComputed);
    EXPECT_EQ(dialog.GetResultWidgets()[1]->GetTestVolumeValue()->text().isEmpty(), !row.tubingComputed);
  }
}

TEST_P(WellDepthLimitsTest, TheCirculationDialogTakesThePackerDepthAsShown)
{
  Case const c = GetParam();
  CirculationCalculationsDialog dialog(nullptr, well_.survey, dialog_->GetTubingProfile(),
                                       dialog_->GetAnnulusProfile());
  dialog.show();
  auto* depth = dialog.findChild<QLineEdit*>(QStringLiteral("circ_depth_le"));
  {
    TypeInto(depth, QString::fromUtf8(c.packer));
    volumestest::ModalAnswerer answerer;
    // The packer depth as shown is taken, and the first box opened is the completion notice.
    dialog.accept();
    ASSERT_FALSE(answerer.GetSeen().empty());
    EXPECT_EQ(answerer.GetSeen()[0].title, QStringLiteral("Calculations Completed"));
  }
  // accept() hides the dialog, so it is shown again before the second try.
  dialog.show();
  TypeInto(depth, QString::fromUtf8(c.beyondPacker));
  volumestest::ModalAnswerer answerer;
  dialog.accept();
  ASSERT_EQ(answerer.GetSeen().size(), 1u);
  // One step past the packer is refused, and the message names the typed depth and the packer
  // limit.
  EXPECT_EQ(answerer.GetSeen()[0].text, QStringLiteral("Circulation depth (%1 %2) is outside valid interval: [0.00 - %3]")
                                            .arg(QString::fromUtf8(c.beyondPacker), Unit(), QString::fromUtf8(c.packer)));
}

// Test names combine the file's unit with the display unit, for example "FeetFileInMetres".
INSTANTIATE_TEST_SUITE_P(FilesAndUnits, WellDepthLimitsTest, ::testing::ValuesIn(CASES),
                         [](::testing::TestParamInfo<Case> const& info) {
                           return std::string(QString::fromUtf8(info.param.file).contains(QStringLiteral("_ft"))
                                                  ? "FeetFile"
                                                  : "MetreFile") +
                                  (info.param.metric ? "InMetres" : "InFeet");
                         });

}  // namespace depthlimitstest
