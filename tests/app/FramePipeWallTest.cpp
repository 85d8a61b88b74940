// "Generate Pipe Wall Dataview with MFC data from current log-pass" on the real
// main window: caliper passes written as LAS files and imported, pipe strings
// stored through the main window.
#include "FrameDataSupport.h"

#include "../caliper/CaliperTestSupport.h"

#include "display/views/DepthCurve.h"
#include "display/views/UserDataView.h"
#include "model/StorageDataChannel.h"
#include "model/Survey.h"
#include "project/FillAreaDefinition.h"
#include "well/PipeComponent.h"
#include "well/PipeString.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using calitest::FixtureCurve;
using cxtest::FrameDataTest;

// The command's menu text, the title of its boxes and the name of the track it creates.
char const kAction[] = "Generate Pipe Wall Dataview with MFC data from current log-pass";
char const kTitle[] = "Generate Pipe Wall Thickness dataview";
char const kView[] = "Pipe Wall Thickness (Radius)";

struct Box
{
  QString title;
  QString text;
};

// Notes and closes every message box that appears while it lives.
class BoxRecorder : public QObject
{
public:
  // A 10 ms timer accepts whatever message box is active and modal. last_ keeps the same box from
  // being recorded twice while it closes, and the QPointer clears if that box is deleted.
  BoxRecorder()
  {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box == last_ || !box->isVisible())
        return;
      last_ = box;
      boxes.push_back({box->windowTitle(), box->text()});
      // Accepting lets the command that opened the box go on, so Run can return.
      box->accept();
    });
    timer_.start(10);
  }

  std::vector<Box> boxes;

private:
  QTimer timer_;
  QPointer<QMessageBox> last_;
};

PipeComponent Component(double lengthMetres, Diameter id, Diameter od, QString const& description)
{
  // PipeComponent takes the outer diameter before the inner one, the reverse of this helper's
  // order; 9.2f is passed unchanged to every component.
  return PipeComponent(od, id, 9.2f, Length(lengthMetres), description);
}

FixtureCurve Constant(QString const& mnemonic, double value)
{
  // A curve with the same value in inches at every row.
  return {mnemonic, QStringLiteral("in"), [value](int) { return value; }};
}

class FramePipeWall : public FrameDataTest
{
protected:
  void SetUp() override
  {
    FrameDataTest::SetUp();
    // Metric depth, so that stored depths compare in metres below.
    SettingsSingleton::Instance()->SetMetricDepth(true);
  }

  // Writes a caliper pass (metres, rows from `first` every `step`) and imports it.
  void ImportPass(QString const& name, std::vector<FixtureCurve> const& curves, int rows, double first,
                  double step = 0.5)
  {
    calitest::WriteCaliperLas(folder_, name, curves, rows, first, step);
    Import({name});
  }

  void SetString(double setDepth, std::vector<PipeComponent> const& components, bool tubing = true)
  {
    // Replaces all pipe strings with a single one. The tests that check the "Tubing" channel names
    // use the default true.
    frame_->SetPipeStringData({PipeString(QStringLiteral("Pipe"), Depth(setDepth), tubing, components)});
  }

  // Runs the command and returns the boxes it showed.
  std::vector<Box> Run()
  {
    // The recorder only lives for the command and 30 ms after it, long enough for boxes opened at
    // once or from the queue. Any modal still open afterwards fails the test.
    BoxRecorder recorder;
    Action(kAction)->trigger();
    QTest::qWait(30);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return recorder.boxes;
  }

  // The stored channels of the survey with the mnemonic, in storage order.
  std::vector<std::shared_ptr<StorageDataChannel const>> Stored(int survey, QString const& mnemonic) const
  {
    std::vector<std::shared_ptr<StorageDataChannel const>> found;
    for (int key : frame_->GetStorageKeys(survey))
    {
      // Keys whose channel has expired are skipped.
      auto channel = frame_->GetStorageDataChannel(survey, key).lock();
      if (channel && channel->GetCurveInfo().mnemonic == mnemonic)
        found.push_back(channel);
    }
    return found;
  }

  std::shared_ptr<StorageDataChannel const> Last(int survey, QString const& mnemonic) const
  {
    auto const all = Stored(survey, mnemonic);
    // The newest channel with the mnemonic, which is the one from the latest run.
    return all.empty() ? nullptr : all.back();
  }

  static std::vector<double> Depths(BaseDepthDataChannel const& channel)
  {
    return *channel.GetDepth().GetDepthVector_metric().lock();
  }

  // The mnemonics of a track's curves, left to right.
  QStringList Mnemonics(int survey, QString const& view) const
  {
    QStringList mnemonics;
    // An empty list when the survey has no track of that name.
    UserDataView* user = frame_->FindUserView(survey, view);
    if (user == nullptr)
      return mnemonics;
    for (DataChannelIdentifier const& id : user->GetDataChannelIDs())
      mnemonics << frame_->GetDepthDataChannel(id).lock()->GetCurveInfo().mnemonic;
    return mnemonics;
  }
};

TEST_F(FramePipeWall, TheCommandIsWiredAndGuarded)
{
  QAction* action = Action(kAction);
  ASSERT_NE(action, nullptr);
  EXPECT_FALSE(frame_->GetUnwiredActions().contains(action));
  EXPECT_TRUE(action->isEnabled());
  QToolBar* passes = nullptr;
  // The Passes toolbar is found by its title. Its button for the action is disabled until a pass
  // is imported, even though the action itself is enabled.
  for (QToolBar* bar : frame_->findChildren<QToolBar*>())
    if (bar->windowTitle() == "Passes")
      passes = bar;
  ASSERT_NE(passes, nullptr);
  ASSERT_NE(passes->widgetForAction(action), nullptr);
  EXPECT_FALSE(passes->widgetForAction(action)->isEnabled());

  // No survey: nothing happens, without a word.
  EXPECT_TRUE(Run().empty());

  // A survey without pipe data: the box, and nothing is made.
  const int survey = NewSurvey("S0");
  ImportPass("cal.las", {Constant("MINRAD", 1.4), Constant("MAXRAD", 1.6)}, 21, 100.0);
  EXPECT_TRUE(passes->widgetForAction(action)->isEnabled());
  const auto boxes = Run();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, kTitle);
  EXPECT_EQ(boxes[0].text, "No pipe data found. Add at least one pipe in the well details and try again");
  // Nothing was stored when the pipe data was missing.
  EXPECT_TRUE(frame_->GetStorageKeys(survey).isEmpty());
  EXPECT_EQ(frame_->FindUserView(survey, kView), nullptr);
}

TEST_F(FramePipeWall, PipeRadiiFollowTheStringDownOnAFootGrid)
{
  const double nan = std::nan("");
  struct Case
  {
    const char* name;
    std::vector<PipeComponent> components;
    double setDepth;
    // Expected inner and outer radius at a depth (metres).
    std::function<std::pair<double, double>(double)> expected;
    QString box;
  } const cases[] = {
      {"one tubing joint",
       {Component(10.0, 2.992, 3.5, "Joint")},
       110.0,
       [](double) { return std::make_pair(1.496, 1.75); },
       {}},
      {"a nipple between two joints",
       {Component(9.5, 2.992, 3.5, "Joint"), Component(0.5, 2.75, 3.5, "Nipple"), Component(1.0, 2.992, 3.5, "Joint")},
       111.0,
       [](double d) { return std::make_pair(d > 109.5 && d <= 110.0 ? 1.375 : 1.496, 1.75); },
       {}},
      // A nipple without its own ID takes the string's nominal ID.
      {"a nipple without ID",
       {Component(9.5, 2.992, 3.5, "Joint"), Component(0.5, Diameter(), 3.5, "Nipple")},
       110.0,
       [](double) { return std::make_pair(1.496, 1.75); },
       {}},
      {"a string without diameters",
       {Component(6.0, Diameter(), Diameter(), "Joint A"), Component(4.0, Diameter(), Diameter(), "Joint B")},
       110.0,
       [nan](double) { return std::make_pair(nan, nan); },
       "No inner or outer diameter for: Joint A, Joint B. Those depths are left empty."},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    const int survey = NewSurvey(c.name);
    SetString(c.setDepth, c.components);
    const auto boxes = Run();
    if (c.box.isEmpty())
      EXPECT_TRUE(boxes.empty());
    else
    {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].title, kTitle);
      EXPECT_EQ(boxes[0].text, c.box);
    }

    const auto inner = Last(survey, "IRAD");
    const auto outer = Last(survey, "ORAD");
    ASSERT_TRUE(inner && outer);
    EXPECT_EQ(inner->GetName(), "Tubing Inner Radius");
    EXPECT_EQ(outer->GetName(), "Tubing Outer Radius");
    EXPECT_EQ(inner->GetCurveInfo().unit, "in");
    EXPECT_EQ(inner->GetCurveInfo().data, "");
    EXPECT_EQ(inner->GetCurveInfo().description, "Tubing Wall Inner Radius");
    EXPECT_EQ(outer->GetCurveInfo().description, "Tubing Wall Outer Radius");

    const std::vector<double> depths = Depths(*inner);
    // Samples are one foot (0.3048 m) apart, from the string top (set depth minus length, 100 m in
    // every case) to just above the set depth; a 10 m string gives ceil(10 / 0.3048) = ceil(32.81)
    // = 33.
    const auto expectedCount = static_cast<std::size_t>(std::ceil((c.setDepth - 100.0) / 0.3048));
    ASSERT_EQ(depths.size(), expectedCount);
    ASSERT_EQ(inner->size(), expectedCount);
    ASSERT_EQ(outer->size(), expectedCount);
    EXPECT_DOUBLE_EQ(depths.front(), 100.0);
    for (std::size_t i = 0; i < depths.size(); ++i)
    {
      EXPECT_NEAR(depths[i], 100.0 + 0.3048 * static_cast<double>(i), 1e-9);
      // Radii are half the diameters: 2.992 / 2 = 1.496 and 3.5 / 2 = 1.75. Components run top
      // down, so the nipple spans 109.5 to 110 m and gives 2.75 / 2 = 1.375 there.
      const auto [ir, orad] = c.expected(depths[i]);
      if (std::isnan(ir))
      {
        EXPECT_TRUE(std::isnan(inner->at(i))) << depths[i];
        EXPECT_TRUE(std::isnan(outer->at(i))) << depths[i];
      }
      else
      {
        EXPECT_FLOAT_EQ(inner->at(i), static_cast<float>(ir)) << depths[i];
        EXPECT_FLOAT_EQ(outer->at(i), static_cast<float>(orad)) << depths[i];
      }
    }
    // The track holds the two pipe curves and the fill; with no value at all
    // the scale is (0, 1).
    EXPECT_EQ(Mnemonics(survey, kView), (QStringList{"IRAD", "ORAD"}));
    UserDataView* user = frame_->FindUserView(survey, kView);
    ASSERT_NE(user, nullptr);
    const Interval scale = user->GetCurve(inner->GetDataChannelIdentifier())->GetScale();
    // Radii that exist give a scale of (0, 3).
    EXPECT_EQ(scale, std::isnan(c.expected(100.0).first) ? Interval(0, 1) : Interval(0, 3));
  }
  // 10 m of tubing: 33 samples, the last at 109.7536 m.
  SetString(110.0, {Component(10.0, 2.992, 3.5, "Joint")});
  const int survey = NewSurvey("tubing");
  Run();
  ASSERT_EQ(Depths(*Last(survey, "IRAD")).size(), 33u);
  EXPECT_NEAR(Depths(*Last(survey, "IRAD")).back(), 109.7536, 1e-9);
}

TEST_F(FramePipeWall, RadiusChannelsAreDrawnOverTheHatchedWall)
{
  const int survey = NewSurvey("S0");
  ImportPass("cal.las", {Constant("GR", 50), Constant("MINRAD", 1.4), Constant("MAXRAD", 1.6)}, 21, 100.0);
  SetString(110.0, {Component(10.0, 2.992, 3.5, "Joint")});
  EXPECT_TRUE(Run().empty());

  UserDataView* user = frame_->FindUserView(survey, kView);
  ASSERT_NE(user, nullptr);
  // WPEN comes first, then the pipe radii, then the caliper radii.
  ASSERT_EQ(Mnemonics(survey, kView), (QStringList{"WPEN", "IRAD", "ORAD", "MINRAD", "MAXRAD"}));
  const std::vector<DataChannelIdentifier> ids = user->GetDataChannelIDs();
  const QColor colours[] = {Qt::yellow, Qt::blue, Qt::red, Qt::cyan, Qt::magenta};
  const Interval scales[] = {Interval(0, 100), Interval(0, 3), Interval(0, 3), Interval(0, 3), Interval(0, 3)};
  for (std::size_t i = 0; i < ids.size(); ++i)
  {
    EXPECT_EQ(frame_->GetUserDataViewPen(survey, kView, ids[i]).color(), colours[i]) << i;
    EXPECT_EQ(user->GetCurve(ids[i])->GetScale(), scales[i]) << i;
  }
  // The caliper channels are used as they are; the storage holds the pipe and WPEN.
  EXPECT_EQ(ids[3].logPassIdentifier, *frame_->GetCurrentLogPassIdentifier());
  // Three stored channels: IRAD, ORAD and WPEN.
  EXPECT_EQ(frame_->GetStorageKeys(survey).size(), 3);

  const std::vector<FillAreaDefinition>& fills = frame_->GetAreaFillDefinitions(survey, kView);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].name, "");
  EXPECT_EQ(fills[0].curve_a, ids[1]);
  EXPECT_EQ(fills[0].curve_b, ids[2]);
  EXPECT_EQ(fills[0].value, 0.0f);
  EXPECT_EQ(fills[0].method, ALWAYS_BETWEEN_A_AND_B);
  EXPECT_EQ(fills[0].pattern, Qt::DiagCrossPattern);
  EXPECT_EQ(fills[0].colour, QColor(Qt::darkCyan));

  // A second run makes a second track and new channels; the first stay as they were.
  const auto firstWpen = Last(survey, "WPEN");
  const std::vector<float> before(firstWpen->begin(), firstWpen->end());
  // The caliper's last sample (110 m) lies below the pipe channels' last one
  // (109.7536 m): no pipe radius is made up there, so no penetration either.
  ASSERT_EQ(before.size(), 21u);
  // Penetration is (MAXRAD - IR) / (OR - IR) * 100: (1.6 - 1.496) / (1.75 - 1.496) * 100 = 0.104 /
  // 0.254 * 100 = 40.9449.
  EXPECT_NEAR(before[19], 40.9449, 1e-3);
  EXPECT_TRUE(std::isnan(before.back())) << before.back();
  EXPECT_TRUE(Run().empty());
  EXPECT_NE(frame_->FindUserView(survey, "Pipe Wall Thickness (Radius)_#1"), nullptr);
  // The second run adds a second stored copy of each channel.
  EXPECT_EQ(Stored(survey, "WPEN").size(), 2u);
  EXPECT_EQ(Stored(survey, "IRAD").size(), 2u);
  EXPECT_THAT(std::vector<float>(firstWpen->begin(), firstWpen->end()),
              ::testing::Pointwise(::testing::NanSensitiveFloatEq(), before));
  // kView still finds the first track, whose curves are unchanged.
  EXPECT_EQ(Mnemonics(survey, kView), (QStringList{"WPEN", "IRAD", "ORAD", "MINRAD", "MAXRAD"}));
}

TEST_F(FramePipeWall, DiameterChannelsStandInForMissingRadii)
{
  const int survey = NewSurvey("S0");
  ImportPass("cal.las", {Constant("IDMN", 2.8), Constant("IDMX", 3.2)}, 21, 100.0);
  SetString(110.0, {Component(10.0, 2.992, 3.5, "Joint")});
  const auto boxes = Run();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, kTitle);
  EXPECT_EQ(boxes[0].text,
            "No MIN / MAX Radius channels found. Calculating MIN / MAX radius using diameter channels");

  struct Expected
  {
    const char* mnemonic;
    float value;
  } const expected[] = {{"RAD_IDMN", 1.4f}, {"RAD_IDMX", 1.6f}};
  for (Expected const& e : expected)
  {
    const auto radius = Last(survey, e.mnemonic);
    ASSERT_TRUE(radius) << e.mnemonic;
    // The storage numbers the second channel of the same name.
    EXPECT_TRUE(radius->GetName().startsWith("Calculated Radius")) << radius->GetName().toStdString();
    EXPECT_EQ(radius->GetCurveInfo().unit, "in");
    EXPECT_EQ(radius->GetCurveInfo().description, "Radius calculated from diameter");
    ASSERT_EQ(radius->size(), 21u);
    for (float value : *radius)
      EXPECT_FLOAT_EQ(value, e.value);
  }
  // The calculated radii stand where MINRAD and MAXRAD would be.
  EXPECT_EQ(Mnemonics(survey, kView), (QStringList{"WPEN", "IRAD", "ORAD", "RAD_IDMN", "RAD_IDMX"}));
}

TEST_F(FramePipeWall, AMaximumRadiusAloneFeedsOnlyThePenetration)
{
  const int survey = NewSurvey("S0");
  ImportPass("cal.las", {Constant("MAXRAD", 1.6)}, 21, 100.0);
  SetString(110.0, {Component(10.0, 2.992, 3.5, "Joint")});
  EXPECT_TRUE(Run().empty());
  ASSERT_TRUE(Last(survey, "WPEN"));
  // Without a minimum radius no caliper curve joins the track, though WPEN is still made from
  // MAXRAD.
  EXPECT_EQ(Mnemonics(survey, kView), (QStringList{"WPEN", "IRAD", "ORAD"}));
}

TEST_F(FramePipeWall, PenetrationIsThePartOfTheWallReached)
{
  const int survey = NewSurvey("S0");
  // MAXRAD rows: 3.2, then the inner radius, then the outer radius, then 3.0.
  const double maxrad[] = {3.2, 3.138, 3.5, 3.0};
  // Eight rows repeat the four values twice, every 0.5 m from 100 m.
  ImportPass("cal.las", {{"MAXRAD", "in", [&](int row) { return maxrad[row % 4]; }}}, 8, 100.0);
  // The casing's inner radius is 6.276 / 2 = 3.138 and its outer radius is 7.0 / 2 = 3.5.
  SetString(110.0, {Component(10.0, 6.276, 7.0, "Casing")}, false);
  EXPECT_TRUE(Run().empty());
  auto wpen = Last(survey, "WPEN");
  ASSERT_TRUE(wpen);
  EXPECT_EQ(wpen->GetName(), "Wall Penetration");
  EXPECT_EQ(wpen->GetCurveInfo().unit, "%");
  EXPECT_EQ(wpen->GetCurveInfo().description, "Wall Penetration in percentage");
  // The penetration has the caliper's sampling.
  EXPECT_EQ(Depths(*wpen), Depths(*frame_->GetDepthDataChannel(*frame_->GetCurrentLogPassIdentifier(), "MAXRAD").lock()));
  // (3.2 - 3.138) / (3.5 - 3.138) * 100 = 0.062 / 0.362 * 100 = 17.127. MAXRAD at the inner radius
  // gives 0 and at the outer radius 100, while 3.0 gives a negative value that is kept as it is.
  const double expected[] = {17.127, 0.0, 100.0, (3.0 - 3.138) / (3.5 - 3.138) * 100};
  for (int row = 0; row < 8; ++row)
    EXPECT_NEAR(wpen->at(static_cast<unsigned>(row)), expected[row % 4], 1e-3) << row;

  // A wall without thickness (OD == ID) has no penetration: missing, never infinite.
  SetString(110.0, {Component(10.0, 6.276, 6.276, "Casing")}, false);
  EXPECT_TRUE(Run().empty());
  wpen = Last(survey, "WPEN");
  // The second run still samples all eight caliper rows, each one missing.
  ASSERT_EQ(wpen->size(), 8u);
  for (float value : *wpen)
    EXPECT_TRUE(std::isnan(value)) << value;
}

TEST_F(FramePipeWall, APassBesideThePipe)
{
  // Without radius channels: the scale comes from the pipe's whole range.
  const int survey = NewSurvey("S0");
  // 201 rows every 0.5 m from 2000 m span 2000 to 2100 m, far below the pipe's 100 to 110 m.
  ImportPass("gr.las", {Constant("GR", 50)}, 201, 2000.0);
  SetString(110.0, {Component(10.0, 2.992, 3.5, "Joint")});
  EXPECT_TRUE(Run().empty());
  UserDataView* user = frame_->FindUserView(survey, kView);
  ASSERT_NE(user, nullptr);
  // Every curve of the track uses the (0, 3) scale.
  for (DataChannelIdentifier const& id : user->GetDataChannelIDs())
    EXPECT_EQ(user->GetCurve(id)->GetScale(), Interval(0, 3));

  // With a maximum radius there: the formula finds no overlap; the pipe channels stay.
  const int other = NewSurvey("S1");
  ImportPass("cal.las", {Constant("MINRAD", 1.4), Constant("MAXRAD", 1.6)}, 201, 2000.0);
  const auto boxes = Run();
  ASSERT_EQ(boxes.size(), 1u);
  // Without overlap no WPEN and no track are made, although IRAD and ORAD were already stored.
  EXPECT_EQ(boxes[0].text, "No depth overlap between datachannels");
  EXPECT_EQ(Stored(other, "IRAD").size(), 1u);
  EXPECT_EQ(Stored(other, "ORAD").size(), 1u);
  EXPECT_TRUE(Stored(other, "WPEN").empty());
  EXPECT_EQ(frame_->FindUserView(other, kView), nullptr);
}

}  // namespace
