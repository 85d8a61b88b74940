// The cross-section plot and its window, offscreen. Texts and shapes are read
// back with the recording paint device, colours from grabbed pixels.
#include "caliper/MFC_CrossSection.h"
#include "caliper/MFC_CrossSectionWindow.h"

#include "common/RecordingPaintDevice.h"
#include "model/core/CoreTestSupport.h"
#include "model/core/Corevantis.h"
#include "model/core/SettingsSingleton.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

float const kNaN = std::numeric_limits<float>::quiet_NaN();
float const kInf = std::numeric_limits<float>::infinity();

class CrossSection : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    cxtest::DefaultSettingsTest::SetUp();
    previousDpi_ = {Corevantis::DPI_X, Corevantis::DPI_Y};
    Corevantis::DPI_X = 96;
    Corevantis::DPI_Y = 96;
  }

  void TearDown() override
  {
    Corevantis::DPI_X = previousDpi_.first;
    Corevantis::DPI_Y = previousDpi_.second;
    cxtest::DefaultSettingsTest::TearDown();
  }

  // Draws the widget into a recording device of its size.
  static std::unique_ptr<RecordingPaintDevice> Record(QWidget& widget)
  {
    auto device = std::make_unique<RecordingPaintDevice>(widget.width(), widget.height());
    widget.render(device.get());
    return device;
  }

  // The smallest y of all recorded line ends: the top of the drawing.
  static double Top(RecordingPaintDevice const& device)
  {
    double top = std::numeric_limits<double>::infinity();
    for (auto const& line : device.Lines())
      top = std::min({top, line.line.y1(), line.line.y2()});
    return top;
  }

  static QLineEdit* Field(QWidget& window, QString const& name) { return window.findChild<QLineEdit*>(name); }

  static QPushButton* Button(QWidget& window, QString const& text)
  {
    for (QPushButton* button : window.findChildren<QPushButton*>())
      if (button->text() == text)
        return button;
    return nullptr;
  }

  static void Enter(QLineEdit* field, QString const& text)
  {
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  std::pair<double, double> previousDpi_;
};

TEST_F(CrossSection, ReadoutsAndLabelsLeaveMissingReadingsOut)
{
  auto withMissing = [](std::vector<float> values, std::vector<std::pair<int, float>> const& set) {
    for (auto const& [index, value] : set)
      values[static_cast<std::size_t>(index)] = value;
    return values;
  };
  struct Case
  {
    const char* name;
    std::vector<float> values;
    const char* maximum;
    const char* minimum;
    const char* average;
    std::vector<const char*> labels;
  } const cases[] = {
      {"40 fingers at 2 in", std::vector<float>(40, 2.0f), "4.00in", "4.00in", "4.00in", {"0: 2.00", "39: 2.00"}},
      // The 41st finger is drawn but is paired with no other.
      {"41 fingers", withMissing(std::vector<float>(41, 2.0f), {{40, 9.0f}}), "4.00in", "4.00in", "4.00in",
       {"40: 9.00"}},
      {"opposite fingers 1 and 3 in", withMissing(std::vector<float>(4, 1.0f), {{2, 3.0f}, {3, 2.0f}}), "4.00in",
       "3.00in", "3.50in", {"0: 1.00", "2: 3.00"}},
      // Pairs with a missing finger take no part.
      {"missing readings", withMissing(std::vector<float>(40, 2.0f), {{3, kNaN}, {7, kInf}, {27, 3.0f}}), "4.00in",
       "4.00in", "4.00in", {"3: N/A", "7: N/A", "27: 3.00"}},
      {"every reading missing", std::vector<float>(4, kNaN), "N/A", "N/A", "N/A", {"0: N/A", "3: N/A"}},
      {"one finger", {2.0f}, "N/A", "N/A", "N/A", {}},
      {"no finger", {}, "N/A", "N/A", "N/A", {}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    auto values = std::make_shared<std::vector<float>>(c.values);
    MFC_CrossSection plot(values, 3.0f);
    plot.resize(720, 560);
    plot.OnUpdateCrossSection(0.0f, "Depth: 1000.00m", Diameter(-1), Diameter(-1));
    auto const device = Record(plot);
    EXPECT_NE(device->Find(QStringLiteral("Max Diameter: ") + c.maximum), nullptr);
    EXPECT_NE(device->Find(QStringLiteral("Min Diameter: ") + c.minimum), nullptr);
    EXPECT_NE(device->Find(QStringLiteral("Avg Diameter: ") + c.average), nullptr);
    EXPECT_NE(device->Find("Depth: 1000.00m"), nullptr);
    for (const char* label : c.labels)
      EXPECT_NE(device->Find(label), nullptr) << label;
    // One label per finger from two fingers on.
    int labels = 0;
    for (QString const& text : device->Strings())
      labels += text.contains(QStringLiteral(": ")) && !text.contains(QStringLiteral("Diameter")) &&
                !text.startsWith(QStringLiteral("Depth"));
    EXPECT_EQ(labels, c.values.size() >= 2 ? static_cast<int>(c.values.size()) : 0);
  }
}

TEST_F(CrossSection, ImpossibleScalesAndReadingsDrawWithoutOverflow)
{
  // Under the sanitizer: no conversion of NaN, infinity or huge values to pixels.
  struct Case
  {
    const char* name;
    float scaleRadius;
    std::vector<float> values;
    float bearing;
  } const cases[] = {
      {"zero scale", 0.0f, std::vector<float>(8, 2.0f), 90.0f},
      {"negative scale", -1.0f, std::vector<float>(8, 2.0f), 90.0f},
      {"NaN scale", kNaN, std::vector<float>(8, 2.0f), 90.0f},
      {"huge readings", 1.0f, std::vector<float>(8, 3.0e38f), 0.0f},
      {"missing bearing", 2.0f, {1.0f, kNaN, 1.0f, kInf, -kInf, 1.0f}, kNaN},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    MFC_CrossSection plot(std::make_shared<std::vector<float>>(c.values), c.scaleRadius);
    plot.resize(400, 400);
    plot.OnUpdateCrossSection(c.bearing, QString(), Diameter(2.992), Diameter(3.5));
    auto const device = Record(plot);
    EXPECT_NE(device->FindContaining("Max Diameter: "), nullptr);
    QImage const image = plot.grab().toImage();
    EXPECT_FALSE(image.isNull());
  }
}

TEST_F(CrossSection, TheWindowIsLaidOutAndRelaysTheCursor)
{
  auto values = std::make_shared<std::vector<float>>(40, 0.0f);
  MFC_CrossSectionWindow window("[FING] (fing40.las)", values, 2.5f);
  EXPECT_EQ(window.windowTitle(), "[FING] (fing40.las)   - Cross Section");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.parent(), nullptr);
  EXPECT_EQ(window.size(), QSize(720, 720));
  EXPECT_EQ(Field(window, "idField")->text(), "3.958");
  EXPECT_EQ(Field(window, "odField")->text(), "4.500");
  EXPECT_EQ(Field(window, "scaleField")->text(), "5.000");
  EXPECT_EQ(Field(window, "idField")->width(), 48);
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(3.9579999446868896, 4.5)));
  EXPECT_EQ(window.GetScaleRadius(), 2.5f);

  auto* plot = window.findChild<MFC_CrossSection*>();
  ASSERT_NE(plot, nullptr);
  // The plot takes the diameters as the fields read.
  EXPECT_EQ(plot->GetNominalId().GetInch(), 3.958);
  EXPECT_EQ(plot->GetNominalOd().GetInch(), 4.5);
  EXPECT_EQ(plot->GetBearing(), -1.0f);
  emit window.UpdateCrossSection_Signal(42.0f, "Depth: 10.00m", Diameter(2.992), Diameter(3.5));
  EXPECT_EQ(plot->GetBearing(), 42.0f);
  EXPECT_EQ(plot->GetDepthText(), "Depth: 10.00m");
  EXPECT_EQ(plot->GetDrawnDiameters().first.GetInch(), 2.992);

  // The check box chooses between the pipe's and the nominal diameters.
  auto* usePipe = window.findChild<QCheckBox*>();
  ASSERT_NE(usePipe, nullptr);
  EXPECT_TRUE(usePipe->isChecked());
  usePipe->click();
  EXPECT_FALSE(plot->GetUsePipeData());
  EXPECT_EQ(plot->GetDrawnDiameters().first.GetInch(), 3.958);
  usePipe->click();
  // No pipe at the cursor (-1): the nominal circles.
  emit window.UpdateCrossSection_Signal(42.0f, "Depth: 11.00m", Diameter(-1), Diameter(-1));
  EXPECT_EQ(plot->GetDrawnDiameters().second.GetInch(), 4.5);

  window.SetDiameters(6.276, 7.0);
  EXPECT_EQ(Field(window, "idField")->text(), "6.276");
  // Diameters given and not edited come back as given.
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(6.276, 7.0)));
  EXPECT_NEAR(plot->GetNominalId().GetInch(), 6.276, 1e-6);
  // A field without number changes nothing.
  Field(window, "odField")->setText("");
  Button(window, "Apply Nominal Diameters")->click();
  EXPECT_EQ(plot->GetNominalOd().GetInch(), 7.0);
}

TEST_F(CrossSection, FieldsKeepTheValuesBehindTheirRoundedTexts)
{
  // Diameters and the scale are shown at three decimals; what the window hands
  // on (a project save, "Apply Scale") without an edit is the value itself,
  // also after a change of format. An edited field is read as typed.
  auto values = std::make_shared<std::vector<float>>(40, 1.0f);
  MFC_CrossSectionWindow window("W", values, 2.3456789f);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.SetDiameters(3.95834, 4.49996);
  EXPECT_EQ(Field(window, "idField")->text(), "3.958");
  EXPECT_EQ(Field(window, "odField")->text(), "4.500");
  EXPECT_EQ(Field(window, "scaleField")->text(), "4.691");
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(3.95834, 4.49996)));
  Button(window, "Apply Scale")->click();
  EXPECT_EQ(window.GetScaleRadius(), 2.3456789f);
  UseUnitAndFormat(true, INTERNATIONAL);
  window.OnSeparatorChanged();
  EXPECT_EQ(Field(window, "idField")->text(), "3,958");
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(3.95834, 4.49996)));
  Button(window, "Apply Scale")->click();
  EXPECT_EQ(window.GetScaleRadius(), 2.3456789f);
  Enter(Field(window, "idField"), "3,96");
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(static_cast<double>(3.96f), 4.49996)));
  UseUnitAndFormat(true, US);
}

TEST_F(CrossSection, TheScaleFieldSetsTheReferenceCircle)
{
  auto values = std::make_shared<std::vector<float>>(40, 1.0f);
  MFC_CrossSectionWindow window("W", values, 2.5f);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* plot = window.findChild<MFC_CrossSection*>();
  QLineEdit* scale = Field(window, "scaleField");

  Enter(scale, "10");
  EXPECT_EQ(window.GetScaleRadius(), 5.0f);
  // At 1 in every finger lies inside: the top of the drawing is the reference circle.
  const double reference = Top(*Record(*plot));
  const double radius = plot->height() / 2 - reference;
  ASSERT_GT(radius, 50.0);
  values->assign(40, 5.0f);
  EXPECT_NEAR(Top(*Record(*plot)), reference, 1.0);
  values->assign(40, 6.0f);
  EXPECT_NEAR(Top(*Record(*plot)), plot->height() / 2 - 1.2 * radius, 1.5);

  // Entries that are not a positive number are refused; the field shows the scale again.
  for (const char* text : {"0", "-4", "abc", ""})
  {
    SCOPED_TRACE(text);
    scale->setText(text);
    Button(window, "Apply Scale")->click();
    EXPECT_EQ(window.GetScaleRadius(), 5.0f);
    EXPECT_EQ(scale->text(), "10.000");
  }

  Button(window, "Reset Scale")->click();
  EXPECT_EQ(scale->text(), "5.000");
  EXPECT_EQ(window.GetScaleRadius(), 2.5f);
}

TEST_F(CrossSection, MarkersAndCircles)
{
  // Two fingers (up and down) keep the horizontal through the centre free.
  auto values = std::make_shared<std::vector<float>>(2, 0.5f);
  MFC_CrossSection plot(values, 3.0f);
  plot.resize(720, 720);
  const int cx = 360;
  const int cy = 360;

  // The bearing marker (red) left of the centre at 1.05 x the scale radius; the
  // centre marker (blue).
  plot.OnUpdateCrossSection(90.0f, QString(), Diameter(2.992), Diameter(3.5));
  auto device = Record(plot);
  std::optional<QPointF> red;
  std::optional<QPointF> blue;
  for (auto const& fill : device->Fills())
  {
    if (fill.colour == QColor(Qt::red))
      red = fill.rect.center();
    if (fill.colour == QColor(Qt::blue))
      blue = fill.rect.center();
  }
  ASSERT_TRUE(red && blue);
  EXPECT_NEAR(blue->x(), cx, 1.0);
  EXPECT_NEAR(blue->y(), cy, 1.0);
  EXPECT_NEAR(red->y(), cy, 1.0);
  const double reference = cy - Top(*device);
  EXPECT_NEAR(cx - red->x(), 1.05 * reference, 1.5);

  // The circles: blue ID and red OD, measured along the row through the centre.
  auto radii = [&] {
    const QImage image = plot.grab().toImage();
    std::optional<int> inner;
    std::optional<int> outer;
    for (int x = cx + 8; x < image.width(); ++x)
    {
      const QColor colour = image.pixelColor(x, cy);
      if (!inner && colour == QColor(Qt::blue))
        inner = x - cx;
      if (!outer && colour == QColor(Qt::red))
        outer = x - cx;
    }
    EXPECT_TRUE(inner && outer);
    return std::make_pair(inner.value_or(0), outer.value_or(0));
  };
  const auto pipe = radii();
  EXPECT_NEAR(static_cast<double>(pipe.second) / pipe.first, 3.5 / 2.992, 0.02);
  plot.SetNominalDiameters(Diameter(3.958), Diameter(4.5));
  EXPECT_EQ(radii(), pipe);
  plot.OnUsePipeDataChanged(0);
  const auto nominal = radii();
  EXPECT_NEAR(static_cast<double>(nominal.first) / pipe.first, 3.958 / 2.992, 0.02);
  EXPECT_NEAR(static_cast<double>(nominal.second) / pipe.first, 4.5 / 2.992, 0.02);
  plot.OnUsePipeDataChanged(2);
  EXPECT_EQ(radii(), pipe);
}

TEST_F(CrossSection, FieldsFollowTheNumberFormat)
{
  auto values = std::make_shared<std::vector<float>>(40, 1.0f);
  MFC_CrossSectionWindow window("W", values, 2.5f);
  auto* plot = window.findChild<MFC_CrossSection*>();

  // English to German: the fields are rewritten and read back the same.
  UseUnitAndFormat(true, INTERNATIONAL);
  window.OnSeparatorChanged();
  EXPECT_EQ(Field(window, "idField")->text(), "3,958");
  EXPECT_EQ(Field(window, "odField")->text(), "4,500");
  EXPECT_EQ(Field(window, "scaleField")->text(), "5,000");
  EXPECT_EQ(window.GetDiameters(), (std::pair<double, double>(3.9579999446868896, 4.5)));

  // A decimal comma can be typed, and Enter applies it.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Enter(Field(window, "odField"), "4,5");
  EXPECT_EQ(Field(window, "odField")->text(), "4,5");
  Enter(Field(window, "idField"), "3,25");
  EXPECT_EQ(plot->GetNominalId().GetInch(), 3.25);
  EXPECT_EQ(plot->GetNominalOd().GetInch(), 4.5);
  Enter(Field(window, "scaleField"), "7,5");
  EXPECT_EQ(window.GetScaleRadius(), 3.75f);
}

TEST_F(CrossSection, AWindowBuiltUnderTheGermanFormatTakesDecimalCommas)
{
  UseUnitAndFormat(true, INTERNATIONAL);
  MFC_CrossSectionWindow window("W", std::make_shared<std::vector<float>>(40, 1.0f), 2.5f);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(Field(window, "odField")->text(), "4,500");
  Enter(Field(window, "odField"), "4,75");
  EXPECT_EQ(window.findChild<MFC_CrossSection*>()->GetNominalOd().GetInch(), 4.75);
  EXPECT_EQ(window.GetDiameters().second, 4.75);
}

// The diameters are kept by the project file: a change the user makes to them
// is reported, one set from a project or typed anew as the same number is not.
TEST_F(CrossSection, AnEditedDiameterReportsItsChangeOnce)
{
  MFC_CrossSectionWindow window("W", std::make_shared<std::vector<float>>(40, 1.0f), 2.5f);
  QSignalSpy changed(&window, &MFC_CrossSectionWindow::NominalDiametersChanged_Signal);
  window.SetDiameters(6.276, 7.0);
  EXPECT_EQ(changed.count(), 0);

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QLineEdit* od = Field(window, "odField");
  od->selectAll();
  QTest::keyClicks(od, "7");
  QTest::keyClick(od, Qt::Key_Return);
  EXPECT_EQ(changed.count(), 0);

  // Typed, not yet applied: what a save writes has changed already.
  QLineEdit* id = Field(window, "idField");
  id->selectAll();
  QTest::keyClicks(id, "3.5");
  EXPECT_EQ(window.GetDiameters().first, 3.5);
  int const reported = static_cast<int>(changed.count());
  EXPECT_GT(reported, 0);
  Button(window, "Apply Nominal Diameters")->click();
  EXPECT_EQ(window.findChild<MFC_CrossSection*>()->GetNominalId().GetInch(), 3.5);
  EXPECT_EQ(changed.count(), reported);
}

}  // namespace
