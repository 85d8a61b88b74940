/*
 * Fixes the ordering, equality and defaults of DataChannelIdentifier and LogPassIdentifier, that a
 * channel identifier round-trips through QVariant and compares there, and that
 * CombinedLogMap::GenerateHash gives a lower-case hex string that differs with the case of the
 * path.
 */
#include "model/CombinedLogMap.h"
#include "model/DataChannelIdentifier.h"
#include "model/LogPassIdentifier.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(IdentifierTest, OrderAndEquality)
{
  // Each case names a pair that must sort strictly in this order.
  struct Case
  {
    DataChannelIdentifier lower;
    DataChannelIdentifier higher;
  };
  // Two hex hashes, one starting with a digit and one with a letter, to place the storage hash
  // between them.
  QString const md5Digit = "0f343b0931126a20f133d67c2b018a3b";
  QString const md5Letter = "a4608603d395bb1a3cd38cf1f0405750";
  Case const cases[] = {
      // Hashes that differ only in case: upper case first.
      {{1, "ABC", 0}, {1, "abc", 0}},
      // The storage hash sorts after digits and before the lower-case letters.
      {{1, md5Digit, 5}, {1, "DATA_STORAGE_IDENTIFIER", 0}},
      {{1, "DATA_STORAGE_IDENTIFIER", 7}, {1, md5Letter, 0}},
      // Survey key -1 first, whatever the hash.
      {{-1, "zzz", 9}, {0, "", -1}},
      // Channel index -1 before 0.
      {{2, md5Letter, -1}, {2, md5Letter, 0}},
  };
  // The checks run both ways, and inequality rules out two identifiers that compare neither less
  // nor greater.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.lower.logPassIdentifier.hash.toStdString() + " / " + c.higher.logPassIdentifier.hash.toStdString());
    EXPECT_TRUE(c.lower < c.higher);
    EXPECT_FALSE(c.higher < c.lower);
    EXPECT_FALSE(c.lower == c.higher);
  }

  // Hash comparison is case-sensitive, and a longer hash is never equal to its prefix.
  EXPECT_FALSE(LogPassIdentifier(1, "abc") == LogPassIdentifier(1, "ABC"));
  EXPECT_FALSE(LogPassIdentifier(1, "abc") == LogPassIdentifier(1, "abcd"));
  EXPECT_TRUE(DataChannelIdentifier(LogPassIdentifier(3, "h"), 4) == DataChannelIdentifier(3, "h", 4));

  // The default identifier has survey key -1, an empty hash and channel index -1.
  DataChannelIdentifier const defaults;
  EXPECT_EQ(defaults.logPassIdentifier.surveyKey, -1);
  EXPECT_TRUE(defaults.logPassIdentifier.hash.isEmpty());
  EXPECT_EQ(defaults.channelIndex, -1);

  // Channels of one pass stay adjacent and ordered by index in a set.
  std::set<DataChannelIdentifier> const ordered{{1, "b", 1}, {1, "a", 2}, {1, "b", 0}, {1, "a", 0}};
  std::vector<DataChannelIdentifier> const expected{{1, "a", 0}, {1, "a", 2}, {1, "b", 0}, {1, "b", 1}};
  // The set sorts by survey, then hash, then channel index.
  EXPECT_EQ(std::vector<DataChannelIdentifier>(ordered.begin(), ordered.end()), expected);
}

TEST(IdentifierTest, TravelsInsideQVariant)
{
  DataChannelIdentifier const id(4, "hash", 2);
  QVariant const a = QVariant::fromValue(id);
  QVariant const b = QVariant::fromValue(DataChannelIdentifier(4, "hash", 3));
  EXPECT_EQ(a.value<DataChannelIdentifier>(), id);
  EXPECT_TRUE(a == QVariant::fromValue(id));
  // QVariant::compare uses the identifier order, so index 2 sorts below index 3.
  EXPECT_EQ(QVariant::compare(a, b), QPartialOrdering::Less);
  // The const-pointer type is registered under this exact name.
  EXPECT_TRUE(QMetaType::fromName("DataChannelIdentifier const*").isValid());
}

TEST(IdentifierTest, PassHashIsLowerCaseMd5OfThePath)
{
  // The map's survey key plays no part in the hash.
  CombinedLogMap map(0);
  EXPECT_EQ(map.GenerateHash("/data/a.las"), "a4608603d395bb1a3cd38cf1f0405750");
  // Paths that differ only in case give different hashes.
  EXPECT_NE(map.GenerateHash("/data/A.las"), map.GenerateHash("/data/a.las"));
}

}  // namespace
