// The caliper 3D window with its scale panel and palette strip.
#include "Caliper3DTestSupport.h"

#include "caliper/MFC_3D_Scale.h"
#include "caliper/MFC_3D_Window.h"
#include "caliper/ScalePaletteArea.h"
#include "common/RecordingPaintDevice.h"
#include "model/core/Corevantis.h"
#include "model/core/NumberSpinBox.h"
#include "model/core/SettingsSingleton.h"
#include "ui_MFC_3D_Scale.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Restores the English number format when a test ends.
struct SeparatorGuard
{
  // Writes the process-wide separator in the settings singleton; the destructor always sets it to
  // US, not to whatever value was there before.
  explicit SeparatorGuard(Separator_Selection selection)
  {
    SettingsSingleton::Instance()->SetSeparatorSelection(selection);
  }
  ~SeparatorGuard() { SettingsSingleton::Instance()->SetSeparatorSelection(US); }
};

std::unique_ptr<MFC_3D_Window> MakeWindow(double center = 2.0, double variation = 0.5)
{
  // The 40-entry values vector gives a 40-finger view, and the name passed here becomes the start
  // of the window title.
  return std::make_unique<MFC_3D_Window>("[FING] (fing40.las)", std::make_shared<std::vector<float>>(40, 0.0f),
                                         center, variation);
}
} // namespace

TEST(MFC_3D_Scale, SlidersRadiusAndDiameterAgree)
{
  MFC_3D_Scale panel;
  Ui_MFC_3D_Scale* ui = panel.GetUi();
  // Both sliders have 500 steps, from 0 to 499.
  EXPECT_EQ(ui->center_slider->maximum(), 499);
  EXPECT_EQ(ui->variation_slider->maximum(), 499);

  // Centre radius 2 with variation 0.5 gives diameters 2 * (2 - 0.5) = 3 and 2 * (2 + 0.5) = 5.
  panel.SetScaleValues(2.0, 0.5);
  EXPECT_EQ(ui->min_id_sb->value(), 3.0);
  EXPECT_EQ(ui->max_id_sb->value(), 5.0);
  // The centre slider maps radius 1..5 onto 0..499 and the variation slider maps 0..2 onto 0..499,
  // so (2 - 1) / 4 * 499 and 0.5 / 2 * 499 are both 124.75, shown as 124.
  EXPECT_EQ(ui->center_slider->value(), 124);
  EXPECT_EQ(ui->variation_slider->value(), 124);

  ui->center_slider->setValue(499);
  EXPECT_EQ(ui->center_scale_sb->value(), 5.0);
  ui->center_slider->setValue(0);
  EXPECT_EQ(ui->center_scale_sb->value(), 1.0);
  ui->variation_slider->setValue(499);
  EXPECT_EQ(ui->variation_scale_sb->value(), 2.0);
  // Centre 1 with variation 2: the minimum diameter is clamped to 0.
  EXPECT_EQ(ui->min_id_sb->value(), 0.0);
  // The maximum diameter is 2 * (1 + 2) = 6.
  EXPECT_EQ(ui->max_id_sb->value(), 6.0);

  // Diameters work backwards: 3 and 5 give centre (3 + 5) / 4 = 2 and variation (5 - 3) / 4 = 0.5.
  ui->min_id_sb->setValue(3.0);
  ui->max_id_sb->setValue(5.0);
  EXPECT_EQ(ui->center_scale_sb->value(), 2.0);
  EXPECT_EQ(ui->variation_scale_sb->value(), 0.5);
  EXPECT_EQ(ui->center_slider->value(), 124);

  // Out-of-range radii put the sliders at their ends.
  panel.SetScaleValues(50.0, 30.0);
  EXPECT_EQ(ui->center_slider->value(), 499);
  EXPECT_EQ(ui->variation_slider->value(), 499);
  // A centre of 0.5 lies below the slider's low end of 1, so the slider sits at 0.
  panel.SetScaleValues(0.5, 0.0);
  EXPECT_EQ(ui->center_slider->value(), 0);
}

TEST(MFC_3D_Scale, ResetButtonsAndSignals)
{
  MFC_3D_Scale panel;
  QSignalSpy maxContrast(&panel, &MFC_3D_Scale::Reset_MaxContrast_Signal);
  QSignalSpy idCentered(&panel, &MFC_3D_Scale::Reset_IdCentered_Signal);
  QSignalSpy centre(&panel, &MFC_3D_Scale::CenterScaleChanged_Signal);
  QSignalSpy variation(&panel, &MFC_3D_Scale::VariationScaleChanged_Signal);
  panel.GetUi()->pb_reset_scale_mc->click();
  EXPECT_EQ(maxContrast.count(), 1);
  EXPECT_EQ(idCentered.count(), 0);
  panel.GetUi()->pb_reset_scale_pi->click();
  EXPECT_EQ(idCentered.count(), 1);
  EXPECT_EQ(panel.GetUi()->pb_reset_scale_mc->text(), "Max Contrast");
  EXPECT_EQ(panel.GetUi()->pb_reset_scale_pi->text(), "ID Centered");
  // A slider move reaches the scale signals through the radius boxes.
  panel.SetScaleValues(2.0, 0.5);
  centre.clear();
  variation.clear();
  panel.GetUi()->center_slider->setValue(499);
  ASSERT_EQ(centre.count(), 1);
  EXPECT_EQ(centre.front().at(0).toDouble(), 5.0);
  EXPECT_EQ(variation.count(), 0);
}

TEST(MFC_3D_Scale, NumberFormatFollowsTheSettings)
{
  // INTERNATIONAL formats the boxes with a decimal comma and two decimals.
  SeparatorGuard const german(INTERNATIONAL);
  MFC_3D_Scale panel;
  panel.SetScaleValues(2.0, 0.5);
  EXPECT_EQ(panel.GetUi()->center_scale_sb->text(), "2,00");
  EXPECT_EQ(panel.GetUi()->min_id_sb->text(), "3,00");
  QSignalSpy centre(&panel, &MFC_3D_Scale::CenterScaleChanged_Signal);
  // Changing the setting alone leaves the text as it is; OnSeparatorChanged reformats the boxes,
  // keeps their values and emits no centre signal.
  SettingsSingleton::Instance()->SetSeparatorSelection(US);
  panel.OnSeparatorChanged();
  EXPECT_EQ(panel.GetUi()->center_scale_sb->text(), "2.00");
  EXPECT_EQ(panel.GetUi()->max_id_sb->text(), "5.00");
  EXPECT_EQ(panel.GetUi()->center_scale_sb->value(), 2.0);
  EXPECT_EQ(centre.count(), 0);
}

TEST(MFC_3D_Window, TypedDecimalsAreKept)
{
  // Each box of the panel, typed into key by key and finished with Enter, in
  // both number formats; the chain behind the boxes must not rewrite the text
  // while it is typed.
  struct Case
  {
    Separator_Selection format;
    char const* box;
    char const* text;
    double value;
  };
  std::vector<Case> const cases{
      {INTERNATIONAL, "center_scale_sb", "2,25", 2.25}, {INTERNATIONAL, "variation_scale_sb", "0,2", 0.2},
      {INTERNATIONAL, "min_id_sb", "2,25", 2.25},       {INTERNATIONAL, "max_id_sb", "6,2", 6.2},
      {INTERNATIONAL, "center_scale_sb", "0,2", 0.2},   {US, "center_scale_sb", "2.25", 2.25},
      {US, "variation_scale_sb", "0.2", 0.2},           {US, "min_id_sb", "2.25", 2.25},
      {US, "max_id_sb", "6.2", 6.2},                    {US, "variation_scale_sb", "2.25", 2.25},
  };
  // Each case gets its own format guard and a fresh window, so neither the format nor the values
  // carry over from one case to the next.
  for (Case const& c : cases)
  {
    SeparatorGuard const format(c.format);
    auto window = MakeWindow(2.0, 0.5);
    auto* box = window->GetScalePanel()->findChild<QDoubleSpinBox*>(c.box);
    ASSERT_NE(box, nullptr) << c.box;
    box->setFocus();
    // Selecting everything first makes the typed text replace the shown value instead of adding to
    // it.
    box->selectAll();
    QTest::keyClicks(box, c.text);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_NEAR(box->value(), c.value, 1e-9) << c.box << " " << c.text;
    // After Enter the box shows the value with two decimals in the active format, so a typed 0,2
    // reads 0,20.
    EXPECT_EQ(box->text(), c.format == US ? QString::number(c.value, 'f', 2)
                                          : QString::number(c.value, 'f', 2).replace('.', ','))
        << c.box << " " << c.text;
    // The window's getters are checked only for the two boxes whose values they return directly.
    if (QString(c.box) == "center_scale_sb")
    {
      EXPECT_NEAR(window->GetCenterScale(), c.value, 1e-6);
    }
    if (QString(c.box) == "variation_scale_sb")
    {
      EXPECT_NEAR(window->GetVariationScale(), c.value, 1e-6);
    }
  }
}

TEST(MFC_3D_Window, TextThatIsNoNumberInTheFormatIsRefusedVisibly)
{
  // Typed into the centre box key by key and finished with Enter: a number in
  // the other format (once read as 22 with decimal commas), more decimals than
  // the box shows, or an unfinished number is never taken as another value. While
  // typed, the box is marked as rejected; Enter keeps the previous value and
  // nothing is sent on. A number in the format is then taken as usual.
  struct Case
  {
    Separator_Selection format;
    char const* text;
  };
  // The cases are the other format's separator, a third decimal, a thousands separator, a lone
  // minus and a dangling exponent.
  for (Case const& c : {Case{INTERNATIONAL, "2.25"}, Case{US, "2,25"}, Case{INTERNATIONAL, "2,255"},
                        Case{US, "1,500.25"}, Case{INTERNATIONAL, "1.500"}, Case{US, "-"}, Case{INTERNATIONAL, "2,5e"}})
  {
    SCOPED_TRACE(c.text);
    SeparatorGuard const format(c.format);
    auto window = MakeWindow(2.0, 0.5);
    auto* box = window->GetScalePanel()->findChild<NumberSpinBox*>("center_scale_sb");
    ASSERT_NE(box, nullptr);
    QString const previous = box->text();
    QSignalSpy centre(window.get(), &MFC_3D_Window::CenterScaleChanged_Signal);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.text);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.text));  // every key shows
    EXPECT_TRUE(box->IsMarkedInvalid());
    EXPECT_EQ(box->palette().color(QPalette::Base), Corevantis::INVALID_INPUT_COLOR);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->value(), 2.0);
    EXPECT_EQ(box->text(), previous);
    EXPECT_FALSE(box->IsMarkedInvalid());
    EXPECT_EQ(window->GetCenterScale(), 2.0);
    EXPECT_EQ(centre.count(), 0);

    // The same box then accepts a number in the active format, which shows that the refusal left
    // it usable and that exactly one signal goes out.
    QString const typed = c.format == US ? QStringLiteral("2.25") : QStringLiteral("2,25");
    box->selectAll();
    QTest::keyClicks(box, typed);
    EXPECT_FALSE(box->IsMarkedInvalid());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->value(), 2.25);
    EXPECT_NEAR(window->GetCenterScale(), 2.25, 1e-9);
    EXPECT_EQ(centre.count(), 1);
  }
}

TEST(ScalePaletteArea, LabelsAndColours)
{
  struct Case
  {
    Separator_Selection format;
    float center, variation;
    std::vector<QString> labels;
  };
  // The labels are centre - variation, centre and centre + variation, in the active format and
  // without trailing zeros: 2.0 prints as 2.
  for (Case const& c : {Case{US, 2.0f, 0.5f, {"1.5", "2", "2.5"}}, Case{INTERNATIONAL, 2.0f, 0.25f, {"1,75", "2", "2,25"}},
                        Case{US, 2.2f, 0.4f, {"1.8", "2.2", "2.6"}}})
  {
    SeparatorGuard const format(c.format);
    ScalePaletteArea strip;
    strip.resize(500, 80);
    strip.SetCenterScale(c.center);
    strip.SetVariation(c.variation);
    RecordingPaintDevice device(500, 80);
    strip.render(&device);
    EXPECT_EQ(device.Strings(), c.labels);
    // Ticks at x0 + 10, the middle and x1 - 10, up from the band's top (32).
    std::vector<double> ticks;
    for (auto const& line : device.Lines())
      if (line.line.y1() == 32 && line.line.y2() == 27)
        ticks.push_back(line.line.x1());
    EXPECT_EQ(ticks, (std::vector<double>{110, 250, 390}));
  }
  // Blue at the low end, green in the middle, red at the high end.
  ScalePaletteArea strip;
  strip.resize(500, 80);
  strip.SetCenterScale(2.0);
  strip.SetVariation(0.5);
  QImage image(500, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  strip.render(&image);
  // Row 50 lies inside the band, and the colours are sampled at its low end, its middle and just
  // inside its high end.
  EXPECT_EQ(image.pixelColor(110, 50), QColor(0, 0, 255));
  EXPECT_TRUE(Near(image.pixelColor(250, 50), 0, 255, 0, 3));
  EXPECT_TRUE(Near(image.pixelColor(389, 50), 255, 0, 0, 3));
}

TEST(MFC_3D_Window, BuildsTheScaleChain)
{
  auto window = MakeWindow(2.0, 0.5);
  EXPECT_EQ(window->windowTitle(), "[FING] (fing40.las)   - 3D Viewer");
  // Building the window does not show it.
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->GetCenterScale(), 2.0);
  EXPECT_EQ(window->GetVariationScale(), 0.5);
  EXPECT_EQ(window->Get3DView()->GetCenterScale(), 2.0f);
  EXPECT_EQ(window->Get3DView()->GetVariation(), 0.5f);
  EXPECT_EQ(window->Get3DView()->GetFingerCount(), 40u);

  // A spin-box change reaches the strip, the view and the outside once.
  QSignalSpy centre(window.get(), &MFC_3D_Window::CenterScaleChanged_Signal);
  QSignalSpy variation(window.get(), &MFC_3D_Window::VariationScaleChanged_Signal);
  // Setting the panel box once must reach the window's signal exactly once and store the new
  // centre as a float in the view.
  window->GetScalePanel()->GetUi()->center_scale_sb->setValue(2.25);
  ASSERT_EQ(centre.count(), 1);
  EXPECT_EQ(centre.front().at(0).toDouble(), 2.25);
  EXPECT_EQ(window->GetCenterScale(), 2.25);
  EXPECT_EQ(window->Get3DView()->GetCenterScale(), 2.25f);
  EXPECT_EQ(variation.count(), 0);

  // From outside: the panel, the strip and the view follow.
  window->OnVariationChanged(0.75);
  EXPECT_EQ(variation.count(), 1);
  EXPECT_EQ(window->GetVariationScale(), 0.75);
  EXPECT_EQ(window->Get3DView()->GetVariation(), 0.75f);
  EXPECT_EQ(window->GetScalePanel()->GetUi()->variation_scale_sb->value(), 0.75);
  EXPECT_EQ(window->GetScalePanel()->GetUi()->max_id_sb->value(), 6.0);

  QSignalSpy maxContrast(window.get(), &MFC_3D_Window::Reset_MaxContrast_Signal);
  QSignalSpy idCentered(window.get(), &MFC_3D_Window::Reset_IdCentered_Signal);
  // Each reset button is forwarded exactly once as the matching window signal.
  window->GetScalePanel()->GetUi()->pb_reset_scale_mc->click();
  window->GetScalePanel()->GetUi()->pb_reset_scale_pi->click();
  EXPECT_EQ(maxContrast.count(), 1);
  EXPECT_EQ(idCentered.count(), 1);

  SeparatorGuard const german(INTERNATIONAL);
  // The window's separator signal reformats the panel, so the centre of 2.25 reads 2,25.
  emit window->SeparatorChange_Signal();
  EXPECT_EQ(window->GetScalePanel()->GetUi()->center_scale_sb->text(), "2,25");
}

TEST(MFC_3D_Window, ShowsTheTrackModelAndComesBackWhereItWas)
{
  CX_REQUIRE_GL_CORE();
  auto window = MakeWindow(2.0, 0.5);
  CaliperModel const model = UniformModel(50, 40, 2.0f);
  // The model is sent through the window's signal before the window is shown, and must already be
  // drawn on the first show.
  emit window->Update3DModel_Signal(model.radii, model.depths, false);
  window->Get3DView()->setMinimumSize(400, 400);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  MFC_3DView* view = window->Get3DView();
  QImage image = view->grabFramebuffer();
  EXPECT_TRUE(Near(image.pixelColor(view->width() / 2, view->height() / 2), 0, 76, 0, 3));

  // The offset is span * 25.5 / 50, so the row is trunc(50 * 25.5 / 50) = 25, an inner row where
  // the band can show.
  emit window->Update3DMouseCursor_Signal(Depth(1000.0 + 24.5 * 25.5 / 50.0));
  EXPECT_TRUE(view->IsCursorShown());
  emit window->MouseLeave_Signal();
  EXPECT_FALSE(view->IsCursorShown());

  // The colour scale moves to the tube: radius 2 is now the low end, blue.
  window->GetScalePanel()->GetUi()->center_scale_sb->setValue(2.5);
  image = view->grabFramebuffer();
  EXPECT_TRUE(Near(image.pixelColor(view->width() / 2, view->height() / 2), 0, 0, 76, 3));

  // The position is read after processEvents so the window system has applied the move; hiding,
  // moving to 0,0 and showing again must bring the window back to that position.
  window->move(window->pos() + QPoint(37, 23));
  QApplication::processEvents();
  QPoint const moved = window->pos();
  window->hide();
  window->move(0, 0);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->pos(), moved);
}
