/*
 * Tests for the survey model. CombinedLogMap imports LAS files as depth or time log passes,
 * DataStorageMap and SurveyMap hand out keys and unique names, and Survey ties these together with
 * pattern lookup and interpretation zones. Time logs carry no depths of their own, so each import
 * asks RecordingDepthPrompt for a recording depth; ScopedPrompt answers it and counts the
 * questions. Files come from WriteLas in a temporary folder that is removed with the test.
 */
#include "ModelTestSupport.h"

#include "las/LASFile.h"
#include "model/SurveyMap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using modeltest::DepthLas;
using modeltest::MakeChannel;
using modeltest::ScopedPrompt;
using modeltest::TimeLas;
using modeltest::WriteLas;

// Parses the file and adds it as a pass; an empty result means the map refused it.
std::optional<LogPassIdentifier> Add(CombinedLogMap& map, QString const& path)
{
  LASFile file(path.toStdString());
  return map.AddLogPass(file, path, 0);
}

TEST(SurveyTest, LogPassMapAddsEachPathOnce)
{
  QTemporaryDir const dir;
  ScopedPrompt const prompt(1500.0);
  CombinedLogMap map(0);
  QString const timePath = WriteLas(dir, "time.las", TimeLas({0, 1, 2}));
  ASSERT_TRUE(Add(map, timePath));
  // The second add of the same path is refused before the prompt is shown again, so the call count
  // stays at 1.
  EXPECT_FALSE(Add(map, timePath));
  EXPECT_EQ(prompt.calls, 1);
  EXPECT_EQ(map.GetTimeLogIdentifierHashes().size(), 1);

  QString const depthPath = WriteLas(dir, "depth.las", DepthLas({1000, 1100, 1200}));
  ASSERT_TRUE(Add(map, depthPath));
  EXPECT_FALSE(Add(map, depthPath));
  // Another spelling of the path is another pass.
  EXPECT_TRUE(Add(map, dir.path() + "/./depth.las"));
  EXPECT_EQ(map.GetDepthLogIdentifierHashes().size(), 2);
  // Names are the file names, so both spellings of the path show as depth.las.
  EXPECT_EQ(map.GetDepthLogNames(), (QList<QString>{"depth.las", "depth.las"}));
}

TEST(SurveyTest, FileDeliveredWhileAskingTheDepthIsAddedOnce)
{
  // The recording-depth dialog runs an event loop, which may deliver the same
  // file again before the first import finishes.
  QTemporaryDir const dir;
  QString const path = WriteLas(dir, "time.las", TimeLas({0, 1}));
  CombinedLogMap map(0);
  std::optional<LogPassIdentifier> inner;
  bool reentered = false;
  // The first prompt imports the same path from inside the dialog and answers 20 afterwards; the
  // nested import's own prompt answers 10.
  auto const previous = RecordingDepthPrompt::Set([&](QString const&, QString const&) -> std::optional<double> {
    if (!reentered) {
      reentered = true;
      LASFile second(path.toStdString());
      inner = map.AddLogPass(second, path, 0);
      return 20.0;
    }
    return 10.0;
  });
  LASFile first(path.toStdString());
  std::optional<LogPassIdentifier> const outer = map.AddLogPass(first, path, 0);
  // Restores the global prompt by hand, since no ScopedPrompt guards this test.
  RecordingDepthPrompt::Set(previous);

  // The nested import registers the path first, so the outer import is refused when it resumes and
  // its answer of 20 is dropped, while the stored pass keeps 10.
  EXPECT_FALSE(outer.has_value());
  ASSERT_TRUE(inner.has_value());
  EXPECT_EQ(map.GetTimeLogIdentifierHashes().size(), 1);
  EXPECT_DOUBLE_EQ(map.GetTimeLog(inner->hash)->GetLogDepth().GetValue_settings_unit(), 10.0);
}

TEST(SurveyTest, PassNumbersFollowHashOrder)
{
  QTemporaryDir const dir;
  CombinedLogMap map(0);
  QStringList hashes;
  for (QString const name : {"a.las", "b.las", "c.las", "d.las"}) {
    auto const id = Add(map, WriteLas(dir, name, DepthLas({1, 2})));
    hashes.append(id->hash);
  }
  QStringList sorted = hashes;
  std::sort(sorted.begin(), sorted.end());
  // Pass numbers are positions in the sorted hash list, not in the order of adding, and an unknown
  // hash gives -1.
  for (QString const& hash : hashes)
    EXPECT_EQ(map.GetLogPassNumber(hash), sorted.indexOf(hash));
  EXPECT_EQ(map.GetDepthLogIdentifierHashes(), QList<QString>(sorted));
  EXPECT_EQ(map.GetLogPassNumber("not there"), -1);
}

TEST(SurveyTest, TotalIntervalAndLookupsAcrossKinds)
{
  QTemporaryDir const dir;
  ScopedPrompt const prompt(1500.0);
  modeltest::ScopedDepthUnit const metric(true);
  CombinedLogMap map(0);
  EXPECT_EQ(map.GetTotalDepthInterval(), GenericInterval<Depth>());
  auto const depth = Add(map, WriteLas(dir, "depth.las", DepthLas({1000, 1100, 1200})));
  auto const time = Add(map, WriteLas(dir, "time.las", TimeLas({0, 1})));
  // The time pass counts at its recording depth, so the prompt's 1500 widens the depth pass's 1000
  // to 1200 into 1000 to 1500.
  EXPECT_EQ(map.GetTotalDepthInterval(), GenericInterval<Depth>(Depth(1000.0), Depth(1500.0)));

  // Asking for a depth channel of a time pass fails. The message ends with a fixed text, and only
  // that ending is compared.
  try {
    map.GetDepthDataChannel(time->hash, 0);
    FAIL() << "no exception";
  } catch (std::runtime_error const& e) {
    std::string const text = e.what();
    std::string const suffix = ": Logpass key does not exist";
    ASSERT_GT(text.size(), suffix.size());
    EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix);
  }
  // GetDataChannel serves both kinds of pass. The depth file has only the GR curve, so index 1 is
  // out of range.
  auto const channel = map.GetDataChannel(time->hash, 0).lock();
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->GetDataChannelIdentifier(), DataChannelIdentifier(*time, 0));
  EXPECT_THROW(map.GetDataChannel(depth->hash, 1), std::out_of_range);
  EXPECT_THROW(map.GetDataChannel("unknown", 0), std::runtime_error);
  EXPECT_EQ(map.GetTimeDataChannel(DataChannelIdentifier(*time, 0)).lock(), channel);

  LogPassProperties properties = map.GetLogPassProperties(time->hash);
  properties.hidden = true;
  map.SetLogPassProperties(time->hash, properties);
  // The channel fetched earlier sees the change, so it shares the pass's properties.
  EXPECT_TRUE(channel->GetLogPassProperties().hidden);

  map.DeleteLogPass(time->hash);
  EXPECT_TRUE(map.GetTimeLogIdentifierHashes().isEmpty());
  EXPECT_FALSE(map.GetDepthLogIdentifierHashes().isEmpty());
}

TEST(SurveyTest, StorageKeysAndNames)
{
  DataStorageMap storage;
  // An empty map hands out key 0, and the identifier joins the given survey key, a fixed storage
  // tag and the channel key.
  EXPECT_EQ(storage.MoveStorageDataChannelToStorage(MakeChannel({}, {}, true, "GR"), 4), 0);
  EXPECT_EQ(storage.at(0)->GetName(), "GR");
  EXPECT_EQ(storage.at(0)->GetDataChannelIdentifier(), DataChannelIdentifier(4, "DATA_STORAGE_IDENTIFIER", 0));
  storage.MoveStorageDataChannelToStorage(MakeChannel({}, {}, true, "GR_1"), 4);

  struct Case
  {
    QString incoming;
    QString stored;
  };
  // With GR and GR_1 stored, an incoming GR becomes GR_2 and an incoming GR_1 becomes GR_1_2.
  for (Case const& c : {Case{"GR", "GR_2"}, Case{"GR_1", "GR_1_2"}}) {
    DataStorageMap copy;
    copy.AddDataChannelToDataStorage(0, MakeChannel({}, {}, true, "GR"));
    copy.AddDataChannelToDataStorage(1, MakeChannel({}, {}, true, "GR_1"));
    EXPECT_EQ(copy.MoveStorageDataChannelToStorage(MakeChannel({}, {}, true, c.incoming), 4), 2);
    EXPECT_EQ(copy.at(2)->GetName(), c.stored);
  }

  struct KeyCase
  {
    int deleted;
    int next;
  };
  // Deleting the highest key, 2, lets 2 be reused, but deleting key 1 does not: the next key
  // follows the highest one in use, and gaps are not filled.
  for (KeyCase const& c : {KeyCase{2, 2}, KeyCase{1, 3}}) {
    DataStorageMap keys;
    for (int i = 0; i < 3; ++i)
      keys.MoveStorageDataChannelToStorage(MakeChannel({}, {}, true, QString("C%1").arg(i)), 0);
    keys.DeleteStorageDataChannel(DataChannelIdentifier(0, "DATA_STORAGE_IDENTIFIER", c.deleted));
    EXPECT_EQ(keys.MoveStorageDataChannelToStorage(MakeChannel({}, {}, true, "N"), 0), c.next);
  }

  DataStorageMap names;
  names.AddDataChannelToDataStorage(0, MakeChannel({}, {}, true, "B"));
  names.AddDataChannelToDataStorage(1, MakeChannel({}, {}, true, "B_#1"));
  names.AddDataChannelToDataStorage(2, MakeChannel({}, {}, true, "C"));
  // Renaming to a name held by another channel adds the next free _#n suffix, while renaming
  // channel 0 to its own name keeps that name.
  EXPECT_EQ(names.RenameStorageDataChannel({0, "DATA_STORAGE_IDENTIFIER", 2}, "B"), "B_#2");
  EXPECT_EQ(names.at(2)->GetName(), "B_#2");
  EXPECT_EQ(names.RenameStorageDataChannel({0, "DATA_STORAGE_IDENTIFIER", 0}, "B"), "B");
  EXPECT_THROW(names.RenameStorageDataChannel({0, "DATA_STORAGE_IDENTIFIER", 9}, "X"), std::out_of_range);
  // Deleting an unknown key does nothing, unlike renaming one.
  names.DeleteStorageDataChannel({0, "DATA_STORAGE_IDENTIFIER", 9});
  EXPECT_EQ(names.GetStorageKeys(), (QList<int>{0, 1, 2}));
}

TEST(SurveyTest, SurveyNamesAndKeys)
{
  SurveyMap surveys;
  // Clashing names get _#1, _#2 and so on. Names compare case-sensitively, so a stays a.
  EXPECT_EQ(surveys.AddSurvey("A"), std::make_pair(0, QString("A")));
  EXPECT_EQ(surveys.AddSurvey("A"), std::make_pair(1, QString("A_#1")));
  EXPECT_EQ(surveys.AddSurvey("A"), std::make_pair(2, QString("A_#2")));
  EXPECT_EQ(surveys.AddSurvey("a"), std::make_pair(3, QString("a")));
  // Unlike the storage rename, renaming survey 0 to the name it already has still gives a new
  // suffix, A_#3.
  EXPECT_EQ(surveys.RenameSurvey(0, "A"), "A_#3");
  EXPECT_THROW(surveys.RenameSurvey(42, "X"), std::out_of_range);

  try {
    surveys.AddSurvey(1, "B");
    FAIL() << "no exception";
  } catch (std::invalid_argument const& e) {
    // A key given explicitly must be free, and the failed add leaves survey 1 as it was.
    EXPECT_STREQ(e.what(), "Survey key already in use: 1");
  }
  EXPECT_EQ(surveys.at(1)->GetName(), "A_#1");

  struct KeyCase
  {
    int deleted;
    int next;
  };
  // Survey keys follow the same rule as storage keys: deleting the highest key frees it, while a
  // gap stays unused.
  for (KeyCase const& c : {KeyCase{2, 2}, KeyCase{1, 3}}) {
    SurveyMap keys;
    for (int i = 0; i < 3; ++i)
      keys.AddSurvey(QString::number(i));
    keys.DeleteSurvey(c.deleted);
    EXPECT_EQ(keys.AddSurvey("new").first, c.next);
  }
  // at on an unknown key returns an empty result instead of throwing.
  EXPECT_FALSE(surveys.at(99));
}

TEST(SurveyTest, PatternLookupAndInterpretationZones)
{
  QTemporaryDir const dir;
  // Answers the prompt for the time file added below.
  ScopedPrompt const prompt(0.0);
  Survey survey("S", 7);
  QString const path = WriteLas(dir, "p.las", DepthLas({1, 2}, {"PFC1", "pfc2", "PFC12"}));
  LASFile file(path.toStdString());
  auto const id = survey.AddLogPass(file, path);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->surveyKey, 7);
  // The pattern must match the whole mnemonic and ignores case: PFC1 and pfc2 match, PFC12 does
  // not.
  EXPECT_EQ(survey.GetDataIdentifiers(id->hash, "PFC[12]"),
            (std::list<DataChannelIdentifier>{{7, id->hash, 0}, {7, id->hash, 1}}));
  QString const timePath = WriteLas(dir, "t.las", TimeLas({1, 2}, {"PFC1"}));
  LASFile timeFile(timePath.toStdString());
  auto const time = survey.AddLogPass(timeFile, timePath);
  // Pattern lookup gives nothing for a time pass, even when a mnemonic matches.
  EXPECT_TRUE(survey.GetDataIdentifiers(time->hash, "PFC[12]").empty());

  int const key = survey.CopyDataChannelToStorage(survey.GetDepthDataChannel(id->hash, 0), 1);
  // The storage copy is named from survey key 7, the pass number 1 passed in, and the mnemonic.
  EXPECT_EQ(survey.GetStorageDataChannel(key).lock()->GetName(), "S7_L1_PFC1");
  // An empty channel pointer throws std::bad_weak_ptr.
  EXPECT_THROW(survey.CopyDataChannelToStorage(std::weak_ptr<BaseDepthDataChannel const>(), 0), std::bad_weak_ptr);

  survey.SetInterpretationZones({Zone({Depth(200), Depth(210)}, "b", Qt::red),
                                 Zone({Depth(100), Depth(120)}, "a", Qt::red)});
  survey.AddInterpretationZone(Zone({Depth(50), Depth(60)}, "top", Qt::red));
  // Zones are kept in depth order, whatever order they are set or added in.
  EXPECT_EQ(survey.GetInterpretationZones().first().name, "top");
  EXPECT_EQ(survey.GetInterpretationZones().last().name, "b");
}

}  // namespace
