// The user track: per-curve scales and pens, drops from the project tree,
// shift of the selected curve, save and restore, and area fills.
#include "display/views/FillArea.h"
#include "display/views/TimeCurve.h"
#include "display/views/TimeCurveOverlay.h"
#include "display/views/UserDataView.h"
#include "project/ViewRecords.h"

#include "CurveTestSupport.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace curvetest;

// Makes the protected drag handlers public so the drop tests can call them directly.
class TestUserView : public UserDataView
{
public:
  using UserDataView::UserDataView;
  using UserDataView::dragEnterEvent;
  using UserDataView::dragMoveEvent;
  using UserDataView::dropEvent;
};

// Every test channel lies in pass "pass" and differs only by index.
DataChannelIdentifier Id(int index)
{
  return DataChannelIdentifier(0, QStringLiteral("pass"), index);
}

void SendMouse(QWidget& widget, QEvent::Type type, int x, int y)
{
  // A press and a move both report the left button held, and a release reports none.
  Qt::MouseButtons const buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

class UserDataViewTest : public CurveTest
{
protected:
  // Fills the background first so that only what the view paints over it differs. The 96 dpi and
  // screen flag go straight to RenderToPainter.
  static QImage Render(BaseDataView& view, GenericInterval<Depth> const& interval, bool screen = true)
  {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    view.RenderToPainter(painter, interval, 96.0, screen);
    return image;
  }

  // Parenting to a frame makes the view's visibility follow that frame.
  std::unique_ptr<TestUserView> MakeUserView(int width = 101, int height = 101, QWidget* frame = nullptr)
  {
    auto view = std::make_unique<TestUserView>(nullptr, "user", &parameters_, markers_a_, markers_b_, survey_);
    if (frame != nullptr)
      view->setParent(frame);
    view->resize(width, height);
    return view;
  }

  // A curve over 0-100 m every 0.5 m.
  std::shared_ptr<StorageDataChannel> Curve(int index, std::function<float(double)> const& f)
  {
    // 201 samples over 0-100 m, one every 0.5 m, named C plus the index.
    std::vector<float> values;
    for (int i = 0; i <= 200; ++i)
      values.push_back(f(i * 0.5));
    auto channel = MakeChannel(std::move(values), 0, 100, Id(index), QStringLiteral("C%1").arg(index));
    // The fixture keeps each channel alive, so restores can take weak pointers to it and a test
    // can expire one by resetting its entry.
    channels_.push_back(channel);
    return channel;
  }

  std::vector<std::shared_ptr<StorageDataChannel>> channels_;
};

TEST_F(UserDataViewTest, NewCurvesAndTimeCurvesTakeTheirOwnDefaultScale)
{
  auto view = MakeUserView();
  auto gr = Curve(1, [](double d) { return static_cast<float>(d); });
  view->AssignDepthDataChannel(gr);
  // The first curve's scale is set to 0-200. The second curve keeps the default computed for its
  // own constant 8.5 rather than taking the first curve's scale.
  view->SetScaleInterval(Id(1), Interval(0, 200));
  auto cali = Curve(2, [](double) { return 8.5f; });
  auto const added = view->AssignDepthDataChannel(cali);
  ASSERT_TRUE(added.first);
  EXPECT_EQ(view->GetCurve(Id(1))->GetScale(), Interval(0, 200));
  EXPECT_EQ(view->GetCurve(Id(2))->GetScale(), BaseDataView::CalculateDefaultHorizontalScale(Interval(8.5, 8.5)));

  // The same channel again: one curve, first pen and scale.
  QPen const firstPen = view->GetPenFromDci(Id(1));
  // Re-assigning a curve already in the track with a magenta pen returns false and changes neither
  // pen nor scale.
  auto const again = view->AssignDepthDataChannel(gr, QPen(Qt::magenta));
  EXPECT_FALSE(again.first);
  EXPECT_EQ(view->GetDepthCurves().size(), 2u);
  EXPECT_EQ(view->GetPenFromDci(Id(1)), firstPen);
  EXPECT_EQ(view->GetCurve(Id(1))->GetScale(), Interval(0, 200));

  // A time curve: scaled to its own values, so its bar shows.
  auto log = MakeTimeLog({100.f, 300.f, 250.f}, {0, 1, 2}, 50.0);
  EXPECT_TRUE(view->AssignTimeDataChannel(TimeChannel(log)));
  TimeCurve const* time = view->GetTimeCurves().CurveAt(0);
  ASSERT_NE(time, nullptr);
  // The time curve's scale comes from its own 100-300 range, and the depth curve keeps 0-200.
  EXPECT_EQ(view->GetScale(*time), BaseDataView::CalculateDefaultHorizontalScale(time->GetMinMax()));
  EXPECT_EQ(view->GetCurve(Id(1))->GetScale(), Interval(0, 200));
  Render(*view, Range(0, 100), true);
  QPointer<TimeCurveOverlay> const overlay = view->GetTimeCurves().GetEntries().front();
  ASSERT_TRUE(overlay);
  // The overlay's position and width are only laid out by a render. After one it is visible and
  // wider than one pixel.
  EXPECT_FALSE(overlay->isHidden());
  EXPECT_GT(overlay->geometry().width(), 1);
}

TEST_F(UserDataViewTest, PensScalesNamesAndErrors)
{
  auto view = MakeUserView();
  view->AssignDepthDataChannel(Curve(1, [](double) { return 1.f; }));
  view->AssignDepthDataChannel(Curve(2, [](double) { return 2.f; }));
  view->AssignDepthDataChannel(Curve(3, [](double) { return 3.f; }));
  EXPECT_EQ(view->GetDataChannelIDs(), (std::vector<DataChannelIdentifier>{Id(1), Id(2), Id(3)}));
  EXPECT_EQ(view->GetDescription(), "User-defined dataview");

  // SetPen emits one scale signal carrying every scale line. The changed curve's line, the second,
  // holds the new pen.
  QSignalSpy scales(view.get(), &BaseViewWidget::SetScale_Signal);
  view->SetPen(Id(2), QPen(Qt::red, 3));
  EXPECT_EQ(view->GetPenFromDci(Id(2)), QPen(Qt::red, 3));
  ASSERT_EQ(scales.count(), 1);
  auto const lines = scales.takeFirst().at(0).value<std::vector<std::shared_ptr<ScaleItemParameters>>>();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]->pen, QPen(Qt::red, 3));

  // Returns the message of an invalid_argument, or "no exception" if none is thrown.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (std::invalid_argument const& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  // An identifier the track does not hold throws invalid_argument with these exact texts.
  // SetScaleInterval reports through GetScale.
  EXPECT_EQ(message([&] { view->GetPenFromDci(Id(9)); }), "UserDataView::GetPen: DCI does not exist. ");
  EXPECT_EQ(message([&] { view->SetPen(Id(9), QPen()); }), "UserDataView::SetPen: DCI does not exist. ");
  EXPECT_EQ(message([&] { view->SetScaleInterval(Id(9), Interval(0, 1)); }),
            "UserDataView::GetScale: DCI does not exist. ");

  QSignalSpy names(view.get(), &BaseViewWidget::SetScaleName_Signal);
  // Renaming emits the scale name signal once with the new name.
  view->SetName("renamed");
  EXPECT_EQ(view->GetName(), "renamed");
  ASSERT_EQ(names.count(), 1);
  EXPECT_EQ(names.at(0).at(0).toString(), "renamed");
}

TEST_F(UserDataViewTest, AHiddenFrameGetsThePyramidWhenShown)
{
  QWidget frame;
  frame.hide();
  auto view = MakeUserView(101, 101, &frame);
  QSignalSpy scales(view.get(), &BaseViewWidget::SetScale_Signal);
  view->AssignDepthDataChannel(Curve(1, [](double d) { return static_cast<float>(d); }));
  // Inside a hidden frame, assigning a curve still emits a scale signal, but the curve's levels
  // stay empty.
  EXPECT_GE(scales.count(), 1);
  EXPECT_TRUE(view->GetDepthCurves().GetCurves()[0].GetLevels().empty());
  frame.show();
  view->show();
  // Showing the frame and view builds the curve's levels.
  EXPECT_FALSE(view->GetDepthCurves().GetCurves()[0].GetLevels().empty());
  view->setParent(nullptr);
}

// Payloads as the project tree makes them.
std::unique_ptr<QMimeData> Payload(QList<QVariant> const& record, bool withUserRole = true)
{
  // Built through a QStandardItemModel, the payload has that model's item encoding. The record
  // rides in Qt::UserRole. The model hands over a new mime object, which the unique_ptr owns.
  QStandardItemModel model;
  auto* item = new QStandardItem(QStringLiteral("node"));
  if (withUserRole)
    item->setData(QVariant(record), Qt::UserRole);
  model.appendRow(item);
  return std::unique_ptr<QMimeData>(model.mimeData({model.index(0, 0)}));
}

struct DropCase
{
  char const* name;
  QList<QVariant> record;
  bool accepted;
};

class UserDataViewDropTest : public UserDataViewTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(UserDataViewDropTest, TakesDepthAndStorageChannelsOnly)
{
  DropCase const& c = GetParam();
  auto view = MakeUserView();
  QSignalSpy dropped(view.get(), &UserDataView::DataChannelDroppedOnUserDataView_Signal);
  std::unique_ptr<QMimeData> const mime = Payload(c.record);

  // The events start ignored with a Move action, so an accepted case shows that the handler both
  // accepted them and switched them to Copy.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  enter.setDropAction(Qt::MoveAction);
  enter.ignore();
  view->dragEnterEvent(&enter);
  EXPECT_EQ(enter.isAccepted(), c.accepted);
  QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  move.setDropAction(Qt::MoveAction);
  move.ignore();
  view->dragMoveEvent(&move);
  EXPECT_EQ(move.isAccepted(), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
  }

  QDropEvent drop(QPointF(6, 6), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  view->dropEvent(&drop);
  // The drop always ends with a Copy action, whether or not the payload is taken.
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  if (c.accepted) {
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toString(), "user");
    // The signal carries the view name and an identifier built from record entries 1-3.
    EXPECT_EQ(dropped.at(0).at(1).value<DataChannelIdentifier>(),
              DataChannelIdentifier(c.record.at(1).toInt(), c.record.at(2).toString(), c.record.at(3).toInt()));
  } else {
    EXPECT_EQ(dropped.count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Cases, UserDataViewDropTest,
  ::testing::Values(DropCase{"PassChannel", {1006, 3, QStringLiteral("hash"), 2}, true},
                    DropCase{"StorageChannel", {1015, 3, QStringLiteral("DATA_STORAGE_IDENTIFIER"), 7}, true},
                    DropCase{"TimeLogChannel", {1005, 3, QStringLiteral("hash"), 2}, false},
                    DropCase{"Pass", {1004, 3, QStringLiteral("hash"), -1}, false},
                    DropCase{"Survey", {1001, 3, QString(), -1}, false},
                    DropCase{"Short", {1006, 3}, false},
                    DropCase{"Empty", {}, false}),
  [](::testing::TestParamInfo<DropCase> const& info) { return info.param.name; });

TEST_F(UserDataViewTest, OtherDragFormatsAreLeftAsTheyCame)
{
  auto view = MakeUserView();
  QSignalSpy dropped(view.get(), &UserDataView::DataChannelDroppedOnUserDataView_Signal);
  QMimeData text;
  text.setText(QStringLiteral("GR"));
  // A text-only payload leaves the accepted state as it came in, true or false, and keeps the Move
  // action.
  for (bool const before : {true, false}) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    enter.setAccepted(before);
    view->dragEnterEvent(&enter);
    EXPECT_EQ(enter.isAccepted(), before);
    EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
  }
  QDropEvent drop(QPointF(6, 6), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  view->dropEvent(&drop);
  EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
  EXPECT_EQ(dropped.count(), 0);
}

TEST_F(UserDataViewTest, ShiftDragMovesTheSelectedCurveOnly)
{
  auto view = MakeUserView();
  view->AssignDepthDataChannel(Curve(1, [](double) { return 1.f; }));
  view->AssignDepthDataChannel(Curve(2, [](double) { return 2.f; }));
  // With shift on, a drag emits ApplyShift_Signal for the selected curve. The signal is recorded
  // as a list of identifiers.
  parameters_.SetShiftChecked(true);
  std::vector<DataChannelIdentifier> shifted;
  QObject::connect(view.get(), &BaseDataView::ApplyShift_Signal,
                   [&shifted](DataChannelIdentifier const* id, Depth const&) {
                     shifted.push_back(id != nullptr ? *id : DataChannelIdentifier());
                   });

  // Both curves lie under the pointer, but only the selected curve 2 is shifted.
  view->SetSelectedScaleCurveInfo(view->GetCurve(Id(2))->GetScaleItemParameters());
  SendMouse(*view, QEvent::MouseButtonPress, 10, 10);
  SendMouse(*view, QEvent::MouseMove, 10, 20);
  SendMouse(*view, QEvent::MouseButtonRelease, 10, 20);
  EXPECT_EQ(shifted, std::vector<DataChannelIdentifier>{Id(2)});

  // The selected line's curve leaves the track: the drag moves nothing, even
  // though another curve now sits at its position.
  shifted.clear();
  view->SetSelectedScaleCurveInfo(view->GetCurve(Id(1))->GetScaleItemParameters());
  view->RemoveDepthDataChannel(Id(1));
  SendMouse(*view, QEvent::MouseButtonPress, 10, 10);
  EXPECT_NO_THROW(SendMouse(*view, QEvent::MouseMove, 10, 30));
  SendMouse(*view, QEvent::MouseButtonRelease, 10, 30);
  // With no curves left, a drag must still neither throw nor emit.
  view->RemoveDepthDataChannel(Id(2));
  SendMouse(*view, QEvent::MouseButtonPress, 10, 10);
  EXPECT_NO_THROW(SendMouse(*view, QEvent::MouseMove, 10, 30));
  EXPECT_TRUE(shifted.empty());
  parameters_.SetShiftChecked(false);
}

// Builds a solid fill of two curves by index. value is the threshold for the value methods.
FillAreaDefinition Fill(int a, int b, FILL_AREA_METHODS method, QColor const& colour = Qt::red, float value = 0.f)
{
  FillAreaDefinition fill;
  fill.name = QStringLiteral("fill");
  fill.curve_a = Id(a);
  fill.curve_b = Id(b);
  fill.value = value;
  fill.method = method;
  fill.pattern = Qt::SolidPattern;
  fill.colour = colour;
  return fill;
}

TEST_F(UserDataViewTest, SaveAndRestoreKeepOrderPensScalesAndFills)
{
  auto view = MakeUserView();
  for (int i = 1; i <= 3; ++i)
    view->AssignDepthDataChannel(Curve(i, [i](double) { return static_cast<float>(i); }), QPen(QColor(i * 40, 0, 0)));
  view->SetScaleInterval(Id(1), Interval(0, 10));
  view->SetScaleInterval(Id(2), Interval(-5, 5));
  view->SetScaleInterval(Id(3), Interval(0.1f, 0.7f));
  view->SetFillAreaDefinitions({Fill(1, 3, A_LEFT_OF_B, Qt::blue), Fill(2, 2, A_RIGHT_OF_VALUE, Qt::green, 1.5f)});
  // The saved record keeps the curve order and both fill definitions.
  USER_DATAVIEW_STRUCT const record = view->WriteState_UserDataView();
  ASSERT_EQ(record.curves, (std::vector<DataChannelIdentifier>{Id(1), Id(2), Id(3)}));
  ASSERT_EQ(record.fills.size(), 2u);

  std::vector<std::weak_ptr<BaseDepthDataChannel const>> channels(channels_.begin(), channels_.end());
  auto restored = MakeUserView();
  // The restore takes its curves from the weak channel list, matched by identifier.
  restored->RestoreState_UserDataView(record, channels);
  EXPECT_EQ(restored->GetDataChannelIDs(), record.curves);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(restored->GetPenFromDci(Id(i)), QPen(QColor(i * 40, 0, 0))) << i;
    EXPECT_EQ(restored->GetCurve(Id(i))->GetScale(), view->GetCurve(Id(i))->GetScale()) << i;
  }
  ASSERT_EQ(restored->GetFillAreaDefinitions().size(), 2u);
  EXPECT_EQ(restored->GetFillAreaDefinitions()[1].value, 1.5f);
  EXPECT_EQ(restored->GetFillAreaDefinitions()[0].method, A_LEFT_OF_B);

  // The middle channel has expired: the outer two keep their own pens and scales.
  channels_[1].reset();
  auto partial = MakeUserView();
  // With curve 2's channel expired, curve 3 still gets its own pen, (120,0,0), and both remaining
  // curves keep their scales.
  EXPECT_NO_THROW(partial->RestoreState_UserDataView(record, channels));
  EXPECT_EQ(partial->GetDataChannelIDs(), (std::vector<DataChannelIdentifier>{Id(1), Id(3)}));
  EXPECT_EQ(partial->GetPenFromDci(Id(3)), QPen(QColor(120, 0, 0)));
  EXPECT_EQ(partial->GetCurve(Id(3))->GetScale(), view->GetCurve(Id(3))->GetScale());
  EXPECT_EQ(partial->GetCurve(Id(1))->GetScale(), Interval(0, 10));
}

// Fills on a 101 x 101 track over 0-100 m, scales (0, 100).
class FillAreaTest : public UserDataViewTest
{
protected:
  void SetUp() override
  {
    UserDataViewTest::SetUp();
    // The track is 101 x 101 over 0-100 m, and each Add sets scale 0-100, so value v lands near
    // column v and depth d near row d.
    view_ = MakeUserView();
  }

  void Add(int index, std::function<float(double)> const& f, QColor const& pen = QColor(255, 255, 255))
  {
    view_->AssignDepthDataChannel(Curve(index, f), QPen(pen));
    view_->SetScaleInterval(Id(index), Interval(0, 100));
  }

  QImage Draw(std::vector<FillAreaDefinition> const& fills, bool screen = false)
  {
    view_->SetFillAreaDefinitions(fills);
    return Render(*view_, Range(0, 100), screen);
  }

  std::unique_ptr<TestUserView> view_;
};

TEST_F(FillAreaTest, ConstantCurves)
{
  Add(1, [](double) { return 60.f; });
  Add(2, [](double) { return 40.f; });
  QColor const red(Qt::red);
  // A at 60 lies right of B at 40, so only columns 40-60 are filled.
  QImage right = Draw({Fill(1, 2, A_RIGHT_OF_B)});
  EXPECT_EQ(right.pixelColor(50, 50), red);
  EXPECT_NE(right.pixelColor(20, 50), red);
  EXPECT_NE(right.pixelColor(80, 50), red);

  // A is never left of B, so nothing is filled.
  QImage const left = Draw({Fill(1, 2, A_LEFT_OF_B)});
  for (int x = 0; x < 101; ++x)
    EXPECT_NE(left.pixelColor(x, 50), red) << x;

  EXPECT_EQ(Draw({Fill(1, 2, ALWAYS_BETWEEN_A_AND_B)}), right);

  // A fill of a curve against itself paints nothing.
  QImage const self = Draw({Fill(1, 1, A_RIGHT_OF_B)});
  QImage const none = Draw({});
  EXPECT_EQ(self, none);

  // Printing draws the same fills.
  EXPECT_EQ(Draw({Fill(1, 2, A_RIGHT_OF_B)}, false), Draw({Fill(1, 2, A_RIGHT_OF_B)}, true));
}

TEST_F(FillAreaTest, CrossingCurvesAndValues)
{
  // A = 20 + 0.6 d crosses B = 50 at 50 m. At row 75 A is 65, so column 58 lies in the right-of
  // fill. At row 25 A is 35, so column 45 is filled only by the between fill.
  Add(1, [](double d) { return static_cast<float>(20.0 + 0.6 * d); });
  Add(2, [](double) { return 50.f; });
  QColor const red(Qt::red);
  QImage const right = Draw({Fill(1, 2, A_RIGHT_OF_B)});
  EXPECT_EQ(right.pixelColor(58, 75), red);
  EXPECT_NE(right.pixelColor(45, 25), red);
  QImage const between = Draw({Fill(1, 2, ALWAYS_BETWEEN_A_AND_B)});
  EXPECT_EQ(between.pixelColor(58, 75), red);
  EXPECT_EQ(between.pixelColor(45, 25), red);

  // Against a value: 0 fills from the left edge to A, 100 fills nothing.
  QImage const fromZero = Draw({Fill(1, 0, A_RIGHT_OF_VALUE, red, 0.f)});
  EXPECT_EQ(fromZero.pixelColor(2, 50), red);
  EXPECT_EQ(fromZero.pixelColor(45, 50), red);
  EXPECT_NE(fromZero.pixelColor(55, 50), red);
  EXPECT_EQ(Draw({Fill(1, 0, A_RIGHT_OF_VALUE, red, 100.f)}), Draw({}));
}

TEST_F(FillAreaTest, OrderCurvesOnTopAndMissingCurves)
{
  QColor const curvePen(255, 255, 255);
  Add(1, [](double) { return 60.f; }, curvePen);
  Add(2, [](double) { return 40.f; }, curvePen);
  // Where the two fills overlap, the first definition's red shows, not the later blue.
  QImage const image = Draw({Fill(1, 2, A_RIGHT_OF_B, Qt::red), Fill(1, 2, ALWAYS_BETWEEN_A_AND_B, Qt::blue)});
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
  // The curves lie over the fill.
  int const x = static_cast<int>(BaseDataView::ConvertCurveValueToX(60.f, Interval(0, 100), 101));
  EXPECT_EQ(image.pixelColor(x, 50), curvePen);

  // A definition with a curve the track does not have is skipped.
  QImage const skipped = Draw({Fill(1, 7, A_RIGHT_OF_B, Qt::blue), Fill(1, 2, A_RIGHT_OF_B, Qt::red)});
  EXPECT_EQ(skipped.pixelColor(50, 50), QColor(Qt::red));
}

TEST_F(FillAreaTest, MissingDataEndsTheFill)
{
  // Curve 1 is NaN between 40 and 60 m, so rows 41-59 stay unfilled while the fill continues above
  // and below the gap.
  Add(1, [](double d) { return d > 40.0 && d < 60.0 ? kNaN : 60.f; });
  Add(2, [](double) { return 40.f; });
  QColor const red(Qt::red);
  QImage const image = Draw({Fill(1, 2, A_RIGHT_OF_B)});
  for (int row = 41; row <= 59; ++row)
    EXPECT_NE(image.pixelColor(50, row), red) << row;
  EXPECT_EQ(image.pixelColor(50, 30), red);
  EXPECT_EQ(image.pixelColor(50, 70), red);
}

TEST(FillAreaHelpersTest, ParallelAndBrokenPolylines)
{
  // Both segments have slope 1, so they do not meet and the intersection has a non-finite
  // coordinate.
  QPointF const c = FillArea::CalculateIntersection({0, 0}, {10, 10}, {5, 0}, {15, 10});
  EXPECT_FALSE(std::isfinite(c.x()) && std::isfinite(c.y()));

  // Polylines with break points, drawn straight: no vertex off the finite
  // coordinates, nothing painted outside the two curves.
  QImage image(101, 101, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    FillArea fill(nullptr, painter, Range(0, 100));
    FillAreaDefinition definition;
    definition.colour = Qt::red;
    // The NaN x at row 20 breaks polyline A. Paint must stay within columns 39-91 around the two
    // curves, with the fill present at row 70 and absent near the break at row 15.
    std::vector<QPointF> const x{{60, 0}, {70, 10}, {kNaN, 20}, {80, 30}, {90, 40}, {90, 100}};
    std::vector<QPointF> const y{{40, 0}, {50, 10}, {60, 20}, {70, 30}, {80, 40}, {80, 100}};
    fill.ProcessPoints_A_RIGHT_OF_B(painter, definition, x, y);
  }
  for (int row = 0; row < 101; ++row) {
    for (int col = 0; col < 101; ++col) {
      if (image.pixelColor(col, row) == QColor(Qt::red)) {
        EXPECT_GE(col, 39) << row;
        EXPECT_LE(col, 91) << row;
      }
    }
  }
  EXPECT_EQ(image.pixelColor(85, 70), QColor(Qt::red));
  EXPECT_NE(image.pixelColor(70, 15), QColor(Qt::red));
}

TEST_F(FillAreaTest, CoarseParallelCurvesStayBetweenTheCurves)
{
  // Zoomed in: samples every 0.5 m are five rows apart.
  Add(1, [](double d) { return static_cast<float>(30.0 + d); });
  Add(2, [](double d) { return static_cast<float>(20.0 + d); });
  view_->SetFillAreaDefinitions({Fill(1, 2, A_RIGHT_OF_B)});
  // Showing 10-20 m on 101 rows makes each row 0.1 m, so the 0.5 m samples are 5 rows apart. Red
  // pixels must lie between B = 20 + depth and A = 30 + depth, within two columns either side.
  QImage const image = Render(*view_, Range(10, 20), false);
  for (int row = 0; row < 101; ++row) {
    double const depth = 10.0 + row * 0.1;
    for (int col = 0; col < 101; ++col) {
      if (image.pixelColor(col, row) == QColor(Qt::red)) {
        EXPECT_GE(col, static_cast<int>(20 + depth) - 2) << row;
        EXPECT_LE(col, static_cast<int>(30 + depth) + 2) << row;
      }
    }
  }
}

}  // namespace
