// The image scale dialog and the colour scale selector on an image track of
// 1001178549.las: validity, fits, Apply, OK and Cancel, and the preview strip.
#include "display/column/ColumnTestSupport.h"

#include "display/column/BaseScaleView.h"
#include "display/column/ImageCombinedViewWidget.h"
#include "display/column/ImageScale.h"
#include "display/column/ImageScaleItem.h"
#include "display/views/BaseDataView.h"
#include "display/views/ImageDataView.h"
#include "display/views/ScaleItemParameters.h"
#include "viewconfig/ColorScaleSelectorWidget.h"
#include "viewconfig/ImageScaleDialog.h"
#include "viewconfig/ImageScaleWidget.h"
#include "viewconfig/StepChart.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// These are the edits' exact style sheets for an accepted bound, a rejected bound, and the state
// after a fit, which has an empty background.
QString const kValidImageStyle = "QLineEdit { background: #8fbc8f;}";
QString const kInvalidImageStyle = "QLineEdit { background: #f08080;}";
QString const kNeutral = "QLineEdit { background: ;}";

class ImageScaleDialogTest : public ColumnFixture
{
protected:
  // Each test gets an image track on the ACCL array of 1001178549.las, coloured Blue-Green-Red,
  // with its first scale set to -1..1. The available screen size is pinned to 1600x1000 before the
  // track is built.
  void SetUp() override
  {
    ColumnFixture::SetUp();
    Corevantis::available_screen_size_pixels = QSize(1600, 1000);
    pass_ = Import(cxtest::DataPath("las/1001178549.las"));
    ASSERT_TRUE(pass_);
    frame_ = qobject_cast<ImageCombinedViewWidget*>(
      column_window_->CreateImageView("New ImageView", "Blue-Green-Red", pass_.get(), "ACCL", well_.markersA,
                                      well_.markersB));
    ASSERT_NE(frame_, nullptr);
    view_ = frame_->GetImageDataView();
    SetInterval(Interval(-1, 1));
  }

  void SetInterval(Interval const& interval)
  {
    // The scales are copied, the first one's interval is replaced, and the list is written back.
    // This assumes the track has at least one scale.
    auto scales = frame_->GetScales();
    scales.front()->scale = interval;
    frame_->SetScales(scales);
  }

  // Shows the column window and waits for the track's picture, so that the
  // histogram has values.
  void ShowPicture()
  {
    QWidget* area = Wrapper()->GetScrollArea();
    area->resize(900, 500);
    area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    view_->ForceRedraw();
    view_->repaint();
    // Polls for up to 30 s until row values exist and no render job is pending, which means the
    // picture has finished. ASSERT failures here end only this helper.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !view_->GetElementRowValues().empty() && !view_->GetRenderJob(); },
                                30000));
    QApplication::processEvents();
  }

  // Whether a bound's text reads back to it in the field's single precision.
  static bool ReadsBack(QString const& text, double bound)
  {
    bool ok = false;
    // Both sides are compared as float, and ok must also be true. Text that fails to parse
    // therefore never passes, even if its bad result happens to equal the bound.
    return Corevantis::StringToFloatType(text, &ok) == static_cast<float>(bound) && ok;
  }

  static void Type(QLineEdit* edit, QString const& text)
  {
    // selectAll makes the typed text replace the old text. For an empty text, Delete clears the
    // selection, because keyClicks with nothing to type would leave the old text in place.
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, text);
  }

  std::shared_ptr<DepthLogPass const> pass_;
  // frame_ and view_ point into widgets the column window creates and holds. The fixture does not
  // delete them.
  ImageCombinedViewWidget* frame_ = nullptr;
  ImageDataView* view_ = nullptr;
};

TEST_F(ImageScaleDialogTest, OpensWithTitleChartAndTheTrackInterval)
{
  // No picture yet: the histogram is empty, and the dialog still opens.
  ImageScaleDialog dialog(frame_, frame_, view_);
  EXPECT_EQ(dialog.windowTitle(), "Scales Dialog");
  EXPECT_EQ(dialog.size(), QSize(960, 600));
  EXPECT_EQ(dialog.GetChart()->GetTitle(), "Histogram in Visible Interval");
  EXPECT_EQ(dialog.GetChart()->GetOverlayLow(), -1.0f);
  EXPECT_EQ(dialog.GetChart()->GetOverlayHigh(), 1.0f);
  EXPECT_EQ(dialog.GetScaleWidget()->GetLeftEdit()->text(), "-1");
  EXPECT_EQ(dialog.GetScaleWidget()->GetRightEdit()->text(), "1");
  EXPECT_EQ(dialog.GetColorScaleName(), "Blue-Green-Red");
  EXPECT_EQ(dialog.GetScaleWidget()->GetCenterRadiusAndVariance(), std::make_pair(0.0, 1.0));
  dialog.show();
  QApplication::processEvents();
}

TEST_F(ImageScaleDialogTest, RejectedInputKeepsThePreviousInterval)
{
  struct Case
  {
    QString first;   // typed into the edit not checked
    QString second;  // typed last, into the checked edit
    bool rightLast;
  };
  // An empty edit beside a number does not count as 0, and equal ends are no interval.
  for (Case const& c : {Case{"", "5", true}, Case{"", "7", false}, Case{"1", "1", true}, Case{"-1", "-1", false}}) {
    SCOPED_TRACE((c.first + " / " + c.second).toStdString());
    // The interval is reset on every pass, so a case that wrongly changed it cannot affect the
    // next case.
    SetInterval(Interval(-1, 1));
    ImageScaleDialog dialog(frame_, frame_, view_);
    BaseImageScaleWidget* panel = dialog.GetScaleWidget();
    QLineEdit* last = c.rightLast ? panel->GetRightEdit() : panel->GetLeftEdit();
    QLineEdit* other = c.rightLast ? panel->GetLeftEdit() : panel->GetRightEdit();
    // The spy is created before any typing, so it records the signals from both edits. back() is
    // the reaction to the last keystroke.
    QSignalSpy spy(panel, &BaseImageScaleWidget::InputChange);
    Type(other, c.first);
    Type(last, c.second);
    EXPECT_EQ(last->styleSheet(), kInvalidImageStyle);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_FALSE(spy.back().at(0).toBool());
    EXPECT_EQ(dialog.GetChart()->GetOverlayHigh(), 1.0f);
    dialog.OnApply();
    EXPECT_EQ(view_->GetScaleInterval(), Interval(-1, 1));
  }
}

TEST_F(ImageScaleDialogTest, AcceptedInputMovesTheBandAndApplyWritesIt)
{
  ImageScaleDialog dialog(frame_, frame_, view_);
  BaseImageScaleWidget* panel = dialog.GetScaleWidget();
  // A left bound above the right one, 10 over 2.5, is accepted and drawn as a reversed band. Only
  // equal ends are refused.
  Type(panel->GetLeftEdit(), "10");
  Type(panel->GetRightEdit(), "2.5");
  EXPECT_EQ(panel->GetLeftEdit()->styleSheet(), kValidImageStyle);
  EXPECT_EQ(panel->GetRightEdit()->styleSheet(), kValidImageStyle);
  EXPECT_EQ(dialog.GetChart()->GetOverlayLow(), 10.0f);
  EXPECT_EQ(dialog.GetChart()->GetOverlayHigh(), 2.5f);
  // "Brown" with Apply leaves the colours.
  dialog.GetColorScaleSelector()->GetComboBox()->setCurrentText("Brown");
  dialog.GetButtonBox()->button(QDialogButtonBox::Apply)->click();
  // Apply must write the interval to both the data view and the scale item.
  EXPECT_EQ(view_->GetScaleInterval(), Interval(10, 2.5));
  EXPECT_EQ(frame_->GetImageScale()->GetImageScaleItem()->GetScaleInterval(), Interval(10, 2.5));
  EXPECT_EQ(view_->GetColorScaleName(), "Blue-Green-Red");
}

TEST_F(ImageScaleDialogTest, OkWithoutAnEditKeepsTheIntervalExactly)
{
  // Both separator settings are tried. The edit texts must parse back to the same float, yet OK
  // without an edit must keep the stored double bounds exactly, not their float round trip.
  for (Separator_Selection format : {US, INTERNATIONAL}) {
    SCOPED_TRACE(int(format));
    SettingsSingleton::Instance()->SetSeparatorSelection(format);
    Interval const interval(1234567.0, 0.1234567);
    SetInterval(interval);
    {
      // Each dialog sits in its own block, so it is destroyed before the interval is checked.
      ImageScaleDialog dialog(frame_, frame_, view_);
      EXPECT_TRUE(ReadsBack(dialog.GetScaleWidget()->GetLeftEdit()->text(), interval.min));
      EXPECT_TRUE(ReadsBack(dialog.GetScaleWidget()->GetRightEdit()->text(), interval.max));
      dialog.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(view_->GetScaleInterval().min, interval.min);
    EXPECT_EQ(view_->GetScaleInterval().max, interval.max);
    {
      // Editing one bound leaves the other as it was.
      ImageScaleDialog dialog(frame_, frame_, view_);
      Type(dialog.GetScaleWidget()->GetLeftEdit(), "5");
      dialog.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(view_->GetScaleInterval().min, 5.0);
    EXPECT_EQ(view_->GetScaleInterval().max, interval.max);
  }
  // US is restored so that later tests in the same process format numbers the same way.
  SettingsSingleton::Instance()->SetSeparatorSelection(US);
}

TEST_F(ImageScaleDialogTest, FitsTakeThePercentilesOfTheTrack)
{
  // Percentiles need the finished picture. Without ShowPicture, GetPercentiles would have no row
  // values to use.
  ShowPicture();
  ImageScaleDialog dialog(frame_, frame_, view_);
  EXPECT_FALSE(dialog.GetChart()->GetTitle().isEmpty());
  BaseImageScaleWidget* panel = dialog.GetScaleWidget();
  for (bool all : {true, false}) {
    SCOPED_TRACE(all);
    auto const percentiles = view_->GetPercentiles(0.02f, 0.5f, 0.98f, all);
    ASSERT_TRUE(percentiles.has_value());
    // The expected fit passes the 2% and 98% percentiles through CalculateDefaultHorizontalScale.
    // all=true pairs with "Entire Interval" and false with "Visible Interval".
    Interval const expected =
      BaseDataView::CalculateDefaultHorizontalScale(Interval(std::get<0>(*percentiles), std::get<2>(*percentiles)));
    // Typing equal bounds first puts both edits into a rejected state, so the fit must overwrite
    // them. The spy starts afterwards so it counts only the fit's signal, which must be exactly
    // one true InputChange.
    Type(panel->GetLeftEdit(), "3");
    Type(panel->GetRightEdit(), "3");
    QSignalSpy spy(panel, &BaseImageScaleWidget::InputChange);
    for (QPushButton* button : panel->findChildren<QPushButton*>())
      if (button->text() == (all ? "Entire Interval" : "Visible Interval"))
        button->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.front().at(0).toBool());
    // The fitted bounds are shown as texts that read back to them.
    EXPECT_TRUE(ReadsBack(panel->GetLeftEdit()->text(), expected.min)) << panel->GetLeftEdit()->text().toStdString();
    EXPECT_TRUE(ReadsBack(panel->GetRightEdit()->text(), expected.max)) << panel->GetRightEdit()->text().toStdString();
    EXPECT_EQ(panel->GetScaleItemParameters().scale, expected);
    // After a fit, both edits must carry the neutral style, not the valid one.
    EXPECT_EQ(panel->GetLeftEdit()->styleSheet(), kNeutral);
    EXPECT_EQ(panel->GetRightEdit()->styleSheet(), kNeutral);
    EXPECT_EQ(dialog.GetChart()->GetOverlayLow(), static_cast<float>(expected.min));
    EXPECT_EQ(dialog.GetChart()->GetOverlayHigh(), static_cast<float>(expected.max));
  }
}

TEST_F(ImageScaleDialogTest, OkRecoloursCancelAfterApplyKeepsTheInterval)
{
  struct Case
  {
    QDialogButtonBox::StandardButton button;
    QString colours;
  };
  // In both cases, left 20 is applied before the colour change. The interval must be 20..1 even
  // after Cancel, so Cancel does not undo an earlier Apply. Only OK must bring Brown to both the
  // view and the scale item.
  for (Case const& c : {Case{QDialogButtonBox::Cancel, "Blue-Green-Red"}, Case{QDialogButtonBox::Ok, "Brown"}}) {
    SetInterval(Interval(-1, 1));
    bool opened = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ImageScaleDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      opened = true;
      Type(dialog->GetScaleWidget()->GetLeftEdit(), "20");
      dialog->GetButtonBox()->button(QDialogButtonBox::Apply)->click();
      dialog->GetColorScaleSelector()->GetComboBox()->setCurrentText("Brown");
      dialog->GetButtonBox()->button(c.button)->click();
    });
    // OnShowScaleMenu runs the dialog modally, so the queued lambda does the work and sets opened.
    frame_->OnShowScaleMenu();
    EXPECT_TRUE(opened);
    EXPECT_EQ(view_->GetScaleInterval(), Interval(20, 1));
    EXPECT_EQ(view_->GetColorScaleName(), c.colours);
    EXPECT_EQ(frame_->GetImageScale()->GetImageScaleItem()->GetColorScaleName(), c.colours);
  }
}

TEST_F(ImageScaleDialogTest, TrackMenuOpensTheDialog)
{
  bool opened = false;
  // The outer lambda runs inside the popup menu's loop. It queues the inner lambda before
  // triggering the action, so the inner one runs in the dialog's modal loop and rejects it. opened
  // is set only if both nested steps ran.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* scales = menu->actions().front();
    EXPECT_EQ(scales->text(), "ColorMap Scales");
    EXPECT_TRUE(scales->isEnabled());
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ImageScaleDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      opened = true;
      dialog->reject();
    });
    scales->trigger();
    menu->close();
  });
  // Emitting the signal stands in for a right-click on the scale view.
  emit frame_->GetBaseScaleView()->customContextMenuRequested(QPoint(3, 3));
  EXPECT_TRUE(opened);
}

TEST(ColorScaleSelector, PresetsTheKnownNameOrTheFirst)
{
  struct Case
  {
    QString name;
    QString shown;
  };
  // Known names are preset as given. "brown", which differs only in case, and "" both fall back to
  // the first entry. The combo must always list the three scales in the same order.
  for (Case const& c : {Case{"Brown", "Brown"}, Case{"Black&White", "Black&White"}, Case{"brown", "Blue-Green-Red"},
                        Case{"", "Blue-Green-Red"}}) {
    ColorScaleSelectorWidget selector(c.name);
    EXPECT_EQ(selector.GetColorScaleName(), c.shown);
    EXPECT_EQ(selector.GetDrawingArea()->GetScaleName(), c.shown);
    QStringList names;
    for (int i = 0; i < selector.GetComboBox()->count(); ++i)
      names << selector.GetComboBox()->itemText(i);
    EXPECT_EQ(names, (QStringList{"Blue-Green-Red", "Black&White", "Brown"}));
  }
  ColorScaleSelectorWidget selector("Brown");
  // Changing the combo must redraw the preview strip with the newly chosen scale.
  selector.GetComboBox()->setCurrentText("Black&White");
  EXPECT_EQ(selector.GetDrawingArea()->GetScaleName(), "Black&White");
  EXPECT_EQ(selector.GetDrawingArea()->sizeHint(), QSize(50, 50));
}

TEST(ColorScaleSelector, StripShowsTheTableUpToJustBelowItsTop)
{
  ScaleDrawingArea strip("Brown");
  // A strip 1023 pixels wide is checked at pixels 0, 1 and 1022 of row 5. No column may be white,
  // so the colours must fill the full width.
  strip.resize(1023, 10);
  QImage const image = strip.grab().toImage();
  ASSERT_EQ(image.width(), 1023);
  EXPECT_EQ(QColor(image.pixel(0, 5)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(image.pixel(1, 5)), QColor(51, 21, 0));
  EXPECT_EQ(QColor(image.pixel(1022, 5)), QColor(244, 221, 178));
  for (int x = 0; x < image.width(); ++x)
    ASSERT_NE(QColor(image.pixel(x, 5)), QColor(Qt::white)) << x;

  struct Case
  {
    QString name;
    QColor low;
  };
  // A strip one pixel wide shows only its first colour. An unknown name must give the same first
  // colour as Brown.
  for (Case const& c : {Case{"Brown", QColor(0, 0, 0)}, Case{"Blue-Green-Red", QColor(0, 0, 255)},
                        Case{"anything", QColor(0, 0, 0)}}) {
    ScaleDrawingArea narrow(c.name);
    narrow.resize(1, 10);
    EXPECT_EQ(QColor(narrow.grab().toImage().pixel(0, 3)), c.low) << c.name.toStdString();
  }
}

}  // namespace
