/*
 * Tests DepthCurveVector, the list of DepthCurve objects a track draws. AssignDataChannel adds one
 * curve per distinct channel identifier and returns whether it added, together with a pointer to
 * the curve. DeleteDependencies and RemoveDataChannel take curves out by identifier. The list also
 * reports the union of its curves' depth and value ranges, builds and clears all pyramids at once,
 * and writes its curves as an ordered identifier list. RestoreState rebuilds that list from the
 * saved records and from channels given in the same order.
 */
#include "display/views/DepthCurveVector.h"
#include "project/ViewRecords.h"

#include "ChannelFixture.h"
#include "display/column/DisplayTestSupport.h"

namespace {

class DepthCurveVectorTest : public DisplayTest
{
protected:
  // Every channel holds 1, 2 and 3 between first and last; only the identifier differs from call
  // to call.
  std::shared_ptr<StorageDataChannel> Channel(int survey, QString const& pass, int index, double first = 100,
                                              double last = 200)
  {
    return MakeChannel({1.0f, 2.0f, 3.0f}, first, last, DataChannelIdentifier(survey, pass, index));
  }
};

TEST_F(DepthCurveVectorTest, AddsEachChannelOnce)
{
  DepthCurveVector list;
  auto gr = Channel(0, "a", 1);
  auto [added, curve] = list.AssignDataChannel(gr, QPen(Qt::red));
  EXPECT_TRUE(added);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetCurvePen(), QPen(Qt::red));
  EXPECT_EQ(curve->GetScale(), Interval());

  // A repeated assign returns false and the existing curve, which keeps its red pen; the blue pen
  // is ignored.
  auto again = list.AssignDataChannel(gr, QPen(Qt::blue));
  EXPECT_FALSE(again.first);
  EXPECT_EQ(again.second, &list.GetCurves()[0]);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list.GetCurves()[0].GetCurvePen(), QPen(Qt::red));

  // The same mnemonic from another pass is another channel.
  auto other = Channel(0, "b", 1);
  // The identifier includes the pass, so pass "b" is a different channel from pass "a".
  EXPECT_TRUE(list.AssignDataChannel(other, QPen(Qt::green)).first);
  EXPECT_EQ(list.size(), 2u);

  // A channel that no longer exists adds nothing.
  std::weak_ptr<BaseDepthDataChannel const> gone;
  {
    auto temporary = Channel(0, "c", 1);
    gone = temporary;
  }
  // An expired weak pointer gives {false, nullptr} and leaves the list as it was.
  auto none = list.AssignDataChannel(gone, QPen(Qt::red));
  EXPECT_FALSE(none.first);
  EXPECT_EQ(none.second, nullptr);
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(DepthCurveVectorTest, RemovesCurvesByChannelOrDependency)
{
  auto a1 = Channel(0, "a", 1);
  auto a2 = Channel(0, "a", 2);
  auto b1 = Channel(1, "b", 1);
  auto fill = [&](DepthCurveVector& list) {
    for (auto const& channel : {a1, a2, b1})
      list.AssignDataChannel(channel, QPen());
  };
  // In a DeleteDependencies query, -1 and an empty pass act as wildcards: (-1, "", -1) matches
  // every curve, and (0, "", -1) matches every curve of survey 0.
  struct Case
  {
    char const* what;
    DataChannelIdentifier query;
    bool erased;
    std::vector<DataChannelIdentifier> left;
  } const cases[] = {
    {"everything", DataChannelIdentifier(-1, "", -1), true, {}},
    {"one survey", DataChannelIdentifier(0, "", -1), true, {b1->GetDataChannelIdentifier()}},
    {"one channel", DataChannelIdentifier(0, "a", 2), true,
     {a1->GetDataChannelIdentifier(), b1->GetDataChannelIdentifier()}},
    {"no match", DataChannelIdentifier(5, "", -1), false,
     {a1->GetDataChannelIdentifier(), a2->GetDataChannelIdentifier(), b1->GetDataChannelIdentifier()}},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    DepthCurveVector list;
    fill(list);
    // The return value says whether anything was erased, and WriteState lists the identifiers
    // left, in order.
    EXPECT_EQ(list.DeleteDependencies(c.query), c.erased);
    EXPECT_EQ(list.WriteState(), c.left);
  }

  DepthCurveVector list;
  fill(list);
  // Here a -1 index does not act as a wildcard: nothing is removed, and only the exact identifier
  // below removes a curve.
  list.RemoveDataChannel(DataChannelIdentifier(0, "a", -1));
  EXPECT_EQ(list.size(), 3u);
  list.RemoveDataChannel(a2->GetDataChannelIdentifier());
  EXPECT_EQ(list.WriteState(),
            (std::vector<DataChannelIdentifier>{a1->GetDataChannelIdentifier(), b1->GetDataChannelIdentifier()}));
}

TEST_F(DepthCurveVectorTest, UnionsOfDepthAndValueRanges)
{
  DepthCurveVector list;
  // An empty list has no depth interval at all, rather than an empty one.
  EXPECT_FALSE(list.GetDepthInterval().has_value());
  EXPECT_EQ(list.GetMinMaxValue(), Interval());

  auto shallow = MakeChannel({1.0f, 5.0f}, 100, 200, DataChannelIdentifier(0, "a", 1));
  auto deep = MakeChannel({-3.0f, 2.0f}, 150, 400, DataChannelIdentifier(0, "a", 2));
  list.AssignDataChannel(shallow, QPen());
  list.AssignDataChannel(deep, QPen());
  ASSERT_TRUE(list.GetDepthInterval().has_value());
  // 100 to 200 and 150 to 400 give 100 to 400; values 1 to 5 and -3 to 2 give -3 to 5.
  EXPECT_EQ(*list.GetDepthInterval(), GenericInterval<Depth>(Depth(100), Depth(400)));
  EXPECT_EQ(list.GetMinMaxValue(), Interval(-3.0, 5.0));

  list.ProcessAllCurves();
  // Two samples give a single level.
  for (DepthCurve const& curve : list.GetCurves())
    EXPECT_EQ(curve.GetLevels().size(), 1u);
  list.ClearAllProcessedCurves();
  for (DepthCurve const& curve : list.GetCurves())
    EXPECT_TRUE(curve.GetLevels().empty());
}

TEST_F(DepthCurveVectorTest, SavedIdentifiersRestoreCurvesOrderAndPens)
{
  std::vector<std::shared_ptr<StorageDataChannel>> channels{Channel(0, "a", 3), Channel(0, "a", 1), Channel(2, "z", 0)};
  QPen const pens[] = {QPen(Qt::red), QPen(Qt::green), QPen(Qt::yellow, 2)};
  DepthCurveVector saved;
  USER_DATAVIEW_STRUCT record;
  // Curves are added in channel order and their scale records pushed in the same order;
  // RestoreState pairs record i with channel i.
  for (std::size_t i = 0; i < channels.size(); ++i) {
    DepthCurve* curve = saved.AssignDataChannel(channels[i], pens[i]).second;
    record.scales.push_back(curve->GetScaleItemParameters());
  }
  record.curves = saved.WriteState();

  std::vector<std::weak_ptr<BaseDepthDataChannel const>> restored(channels.begin(), channels.end());
  DepthCurveVector list;
  list.RestoreState(record, restored);
  EXPECT_EQ(list.WriteState(), record.curves);
  for (std::size_t i = 0; i < channels.size(); ++i)
    EXPECT_EQ(list.GetCurves()[i].GetCurvePen(), pens[i]);

  // Too few channels: the curves before the gap stay, then out_of_range.
  DepthCurveVector partial;
  // The third channel is missing, so the third curve cannot be restored.
  restored.pop_back();
  EXPECT_THROW(partial.RestoreState(record, restored), std::out_of_range);
  // The two curves added before the throw are kept, not rolled back.
  EXPECT_EQ(partial.size(), 2u);

  // Too few scale records likewise.
  DepthCurveVector noScales;
  record.scales.resize(1);
  restored.assign(channels.begin(), channels.end());
  EXPECT_THROW(noScales.RestoreState(record, restored), std::out_of_range);
  // With one scale record, the second curve throws, leaving one curve.
  EXPECT_EQ(noScales.size(), 1u);
}

}  // namespace
