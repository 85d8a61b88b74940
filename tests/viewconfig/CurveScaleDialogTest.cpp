// The curve scale dialog on a user track of three curves read from a LAS file:
// validity and colouring, the apply-to and fit buttons, Cancel and Apply.
#include "display/column/ColumnTestSupport.h"

#include "display/column/CombinedDataViewWidget.h"
#include "display/views/ScaleItemParameters.h"
#include "viewconfig/BaseScaleDialog.h"
#include "viewconfig/ChannelsScaleWidget.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Style sheets the dialog puts on a bound field: green for valid input, red for invalid, and an
// empty background for a field not yet edited.
QString const kValid = "QLineEdit { background: #8fbc8f;}";
QString const kInvalid = "QLineEdit { background: #f08080;}";
QString const kDefault = "QLineEdit { background: ;}";

class CurveScaleDialogTest : public ColumnFixture
{
protected:
  void SetUp() override
  {
    ColumnFixture::SetUp();
    ASSERT_TRUE(dir_.isValid());
    // A in "M", B in "m", C in "ft": A and B are similar, C is not.
    QString const path = dir_.filePath("units.las");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // LAS 2.0 text with depth and three curves from 1000 to 1100 every 10.
    QByteArray text = "~VERSION INFORMATION\n VERS. 2.0 : LAS 2\n WRAP. NO : ONE LINE\n"
                      "~WELL INFORMATION\n STRT.M 1000 : START\n STOP.M 1100 : STOP\n STEP.M 10 : STEP\n"
                      " NULL. -999.25 : NULL\n WELL. UNITS : WELL\n"
                      "~CURVE INFORMATION\n DEPT.M : depth\n A.M : a\n B.m : b\n C.ft : c\n~ASCII\n";
    // Eleven rows at depth 1000 + 10i: A = 1 + i runs 1 to 11, B = 20 + 2i, C = 300 − 10i.
    for (int i = 0; i <= 10; ++i)
      text += QByteArray::number(1000 + 10 * i) + " " + QByteArray::number(1 + i) + " " +
              QByteArray::number(20 + 2 * i) + " " + QByteArray::number(300 - 10 * i) + "\n";
    file.write(text);
    file.close();
    pass_ = Import(path);
    ASSERT_TRUE(pass_);
    user_ = static_cast<CombinedDataViewWidget*>(
      column_window_->CreateDataView("U", pass_, well_.markersA, well_.markersB, false));
    // The three channels go on the user track in order, so track scales 0, 1 and 2 are A, B and C.
    for (int channel = 0; channel < 3; ++channel)
      user_->GetBaseDataView()->AssignDepthDataChannel(pass_->GetDataChannel(channel));
    // Every scale starts at (−1, 1), so any track left unchanged is easy to recognise.
    for (auto const& record : user_->GetScales())
      record->scale = Interval(-1, 1);
  }

  Interval TrackScale(int index) const { return user_->GetScales().at(static_cast<std::size_t>(index))->scale; }

  // Selecting all first makes typed text replace the field; an empty text is typed as Delete,
  // since keyClicks with nothing would leave the old value.
  static void Type(QLineEdit* edit, QString const& text)
  {
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, text);
  }

  QTemporaryDir dir_;
  std::shared_ptr<DepthLogPass const> pass_;
  CombinedDataViewWidget* user_ = nullptr;
};

struct Dialog
{
  // The view is both the dialog's subject and its parent; fields are looked up by object name.
  explicit Dialog(CombinedDataViewWidget* view) : dialog(view, view)
  {
    left = dialog.findChild<QLineEdit*>("min_le");
    right = dialog.findChild<QLineEdit*>("max_le");
    combo = dialog.findChild<QComboBox*>("curves_cb");
  }
  QPushButton* Button(char const* name) const { return dialog.findChild<QPushButton*>(name); }
  QPushButton* Ok() const { return dialog.GetButtonBox()->button(QDialogButtonBox::Ok); }
  QPushButton* Apply() const { return dialog.GetButtonBox()->button(QDialogButtonBox::Apply); }

  BaseScaleDialog dialog;
  QLineEdit* left;
  QLineEdit* right;
  QComboBox* combo;
};

TEST_F(CurveScaleDialogTest, ValidityColoursTheEditedFieldAndGatesOkApplyAndCombo)
{
  struct Case
  {
    QString left;
    QString right;
    bool valid;
  };
  // Equal values, an empty field and a lone sign are not valid; a reversed scale is.
  for (Case const& c : {Case{"0", "0", false}, Case{"100", "0", true}, Case{"5", "", false},
                        Case{"3", "3", false}, Case{"-", "4", false}, Case{"0.5", "2", true}}) {
    SCOPED_TRACE((c.left + " / " + c.right).toStdString());
    Dialog d(user_);
    Type(d.left, c.left);
    Type(d.right, c.right);
    // Each Dialog is fresh and right is typed last, so its colour shows the validity of the pair;
    // OK, Apply and the curve combo are enabled only when the pair is valid.
    EXPECT_EQ(d.right->styleSheet(), c.valid ? kValid : kInvalid);
    EXPECT_EQ(d.Ok()->isEnabled(), c.valid);
    EXPECT_EQ(d.Apply()->isEnabled(), c.valid);
    EXPECT_EQ(d.combo->isEnabled(), c.valid);
  }
}

TEST_F(CurveScaleDialogTest, ReversedScaleReachesTheTrackAndTextReadsBack)
{
  {
    Dialog d(user_);
    EXPECT_EQ(d.combo->count(), 3);
    Type(d.left, "100");
    // 0.1 is kept as the float nearest to it, hence the cast in the expected scale.
    Type(d.right, "0.1");
    d.Ok()->click();
  }
  EXPECT_EQ(TrackScale(0), Interval(100, static_cast<double>(0.1f)));
  Dialog again(user_);
  EXPECT_EQ(again.left->text(), "100");
  EXPECT_EQ(again.right->text(), "0.1");
  // Reopened without edits, the fields read back the stored bounds and keep the unedited
  // background.
  EXPECT_EQ(again.left->styleSheet(), kDefault);
}

// Whether two doubles have the same bits (0.1 and the float nearest to it
// differ; -0 and 0 differ).
bool SameBits(double a, double b)
{
  // memcmp over the eight bytes compares the representation, not the value.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(CurveScaleDialogTest, FieldsShowTheScaleTheyHoldAndOkWithoutAnEditKeepsIt)
{
  // Each bound is shown as text that reads back to it in the field's single
  // precision, and OK without an edit leaves both bits unchanged (a double
  // bound too); an edit of one bound leaves the other as it was.
  double const values[] = {1234567.0, 0.1234567, 0.1, static_cast<double>(0.1f), 1e-7, static_cast<double>(1e-7f),
                           3.4e38, static_cast<double>(3.4e38f), -2.5};
  for (Separator_Selection format : {US, INTERNATIONAL}) {
    // Each value is checked under both separator settings.
    SettingsSingleton::Instance()->SetSeparatorSelection(format);
    for (double value : values) {
      SCOPED_TRACE(std::to_string(value) + " under " + std::to_string(int(format)));
      // The other bound is the negation, except −2.5, which is paired with 7.
      double const other = value == -2.5 ? 7.0 : -value;
      auto records = user_->GetScales();
      records.at(0)->scale = Interval(value, other);
      user_->SetScales(records);
      {
        Dialog d(user_);
        // A typed bound has single precision: the text reads back as the float
        // nearest to the bound.
        for (auto [edit, bound] : {std::pair{d.left, value}, std::pair{d.right, other}}) {
          bool ok = false;
          // The text need not reproduce the double, only its float cast.
          EXPECT_EQ(Corevantis::StringToFloatType(edit->text(), &ok), static_cast<float>(bound))
            << edit->text().toStdString();
          EXPECT_TRUE(ok);
        }
        d.Ok()->click();
      }
      // OK with no edit writes the original doubles back bit for bit.
      EXPECT_TRUE(SameBits(TrackScale(0).min, value));
      EXPECT_TRUE(SameBits(TrackScale(0).max, other));
      {
        Dialog d(user_);
        Type(d.left, "3");
        d.Ok()->click();
      }
      // Editing left alone sets min to 3 and keeps max as it was.
      EXPECT_EQ(TrackScale(0).min, 3.0);
      EXPECT_TRUE(SameBits(TrackScale(0).max, other));
    }
  }
  SettingsSingleton::Instance()->SetSeparatorSelection(US);
  auto records = user_->GetScales();
  records.at(0)->scale = Interval(1234567.0, 0.1234567);
  user_->SetScales(records);
  Dialog d(user_);
  // Under US separators a large bound shows with thousands grouping.
  EXPECT_EQ(d.left->text(), "1,234,567");
  EXPECT_EQ(d.right->text(), "0.1234567");
}

TEST_F(CurveScaleDialogTest, ApplyToSimilarAndAllCurves)
{
  {
    Dialog d(user_);
    // Index 1 is B, unit m; A's M counts as similar and C's ft does not, so A and B take (10, 20)
    // and C keeps (−1, 1).
    d.combo->setCurrentIndex(1);  // "m"
    Type(d.left, "10");
    Type(d.right, "20");
    d.Button("pb_apply_to_similar_curves")->click();
    d.Apply()->click();
  }
  EXPECT_EQ(TrackScale(0), Interval(10, 20));
  EXPECT_EQ(TrackScale(1), Interval(10, 20));
  EXPECT_EQ(TrackScale(2), Interval(-1, 1));
  {
    Dialog d(user_);
    Type(d.left, "7");
    Type(d.right, "8");
    d.Button("pb_apply_to_all_curves")->click();
    d.Ok()->click();
  }
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(TrackScale(i), Interval(7, 8));
}

TEST_F(CurveScaleDialogTest, ApplyToAllCurvesIgnoresInvalidInput)
{
  struct Case
  {
    QString left;
    QString right;
  };
  for (Case const& c : {Case{"5", ""}, Case{"3", "3"}}) {
    Dialog d(user_);
    Type(d.left, c.left);
    Type(d.right, c.right);
    d.Button("pb_apply_to_all_curves")->click();
    d.Button("pb_apply_to_similar_curves")->click();
    // The shown curve is stored only from valid input too.
    d.dialog.OnApply();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(TrackScale(i), Interval(-1, 1));
  }
}

TEST_F(CurveScaleDialogTest, CancelWritesNothingApplyWritesTheSwitchedCurve)
{
  for (bool apply : {false, true}) {
    Dialog d(user_);
    Type(d.left, "40");
    Type(d.right, "50");
    // Switching the combo shows B's stored −1; the edit for A reaches the track only when Apply is
    // pressed.
    d.combo->setCurrentIndex(1);
    EXPECT_EQ(d.left->text(), "-1");
    if (apply)
      d.Apply()->click();
    else
      d.dialog.reject();
    EXPECT_EQ(TrackScale(0), apply ? Interval(40, 50) : Interval(-1, 1));
    EXPECT_EQ(TrackScale(1), Interval(-1, 1));
  }
}

TEST_F(CurveScaleDialogTest, FitsToEntireAndVisibleInterval)
{
  // Visible depth 1000–1040 covers rows i = 0 to 4, so A spans 1 to 5; the entire interval gives 1
  // to 11.
  column_window_->SetVisibleDepthInterval(Range(1000, 1040));
  GenericInterval<Depth> const visible = column_window_->GetBaseViewWidgetParameters()->GetViewDepthInterval();
  ASSERT_TRUE(RangeNear(visible, 1000, 1040, 1e-3));
  Dialog d(user_);
  // An invalid edit first: the fit gives valid numbers, but OK waits for an edit.
  Type(d.left, "0");
  Type(d.right, "0");
  d.Button("pb_entire_interval")->click();
  EXPECT_EQ(d.left->text(), "1");
  EXPECT_EQ(d.right->text(), "11");
  EXPECT_EQ(d.left->styleSheet(), kDefault);
  EXPECT_EQ(d.right->styleSheet(), kDefault);
  // The fit resets both fields to the unedited style, and OK stays disabled until a field is
  // edited.
  EXPECT_FALSE(d.Ok()->isEnabled());
  d.Button("pb_visible_interval")->click();
  EXPECT_EQ(d.left->text(), "1");
  EXPECT_EQ(d.right->text(), "5");
  Type(d.right, "6");
  EXPECT_TRUE(d.Ok()->isEnabled());
  d.Ok()->click();
  EXPECT_EQ(TrackScale(0), Interval(1, 6));
}

TEST_F(CurveScaleDialogTest, TrackWithoutCurvesIgnoresEveryButton)
{
  // A second track with no channels assigned has no scales.
  auto* empty = static_cast<CombinedDataViewWidget*>(
    column_window_->CreateDataView("E", pass_, well_.markersA, well_.markersB, false));
  ASSERT_TRUE(empty->GetScales().empty());
  Dialog d(empty);
  EXPECT_EQ(d.combo->count(), 0);
  Type(d.left, "1");
  Type(d.right, "2");
  for (char const* name : {"pb_apply_to_all_curves", "pb_apply_to_similar_curves", "pb_entire_interval",
                           "pb_visible_interval"})
    d.Button(name)->click();
  d.Apply()->click();
  d.Ok()->click();
  EXPECT_TRUE(empty->GetScales().empty());
  // The first track is not touched by the empty track's dialog.
  EXPECT_EQ(TrackScale(0), Interval(-1, 1));
}

}  // namespace
