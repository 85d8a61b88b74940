// Small crafted files must not make the reader allocate far more than their
// size. Each file is read in a child process whose peak resident memory is
// measured (and, without AddressSanitizer, whose address space is capped).
#include "ChildProcess.h"
#include "DlisFileMaker.h"
#include "DlisWriter.h"
#include "ValueTestUtil.h"
#include "dlis/DLIS_File.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace dlistest;

namespace {

constexpr long kCeilingMegabytes = 256;

TEST(DlisMemory, CraftedFilesStayNearTheirSize) {
  QTemporaryDir dir;
  int count = 0;
  auto write = [&](FileBuilder& builder) {
    return WriteFile(dir.filePath(QString("m%1.dlis").arg(++count)).toStdString(), builder.Finish());
  };

  // A template of 2,000 attributes over 2,000 objects that give none of their own.
  std::string many = SetComponent("ZONE");
  for (int i = 0; i < 2000; ++i) many += AttributeComponent("A" + std::to_string(i));
  for (int i = 0; i < 2000; ++i) many += ObjectComponent(0, 0, "Z" + std::to_string(i));
  FileBuilder templates(16384);
  templates.AddRecord(true, 5, many);

  // A frame that lists one channel 20,000 times.
  const std::vector<ChannelSpec> one = {{"X"}};
  std::vector<ChannelSpec> repeated(20000, ChannelSpec("X"));
  FileBuilder listing(16384);
  listing.AddRecord(true, 3, ChannelSet(one)).AddRecord(true, 4, FrameSet("F", repeated));

  // A channel filed again, after frame data, with DIMENSION 65535 x 65535.
  const std::vector<ChannelSpec> small = {{"I"}, {"X"}};
  FileBuilder redefined;
  redefined.AddRecord(true, 3, ChannelSet(small)).AddRecord(true, 4, FrameSet("F", small));
  redefined.AddRecord(false, 0, FrameData("F", 1, Fsingls({1, 10})));
  redefined.AddRecord(true, 3, ChannelSet({{"X", 2, {65535, 65535}}}));
  redefined.AddRecord(false, 0, FrameData("F", 2, Fsingls({2, 20})));

  struct Row {
    const char* name;
    std::string path;
    std::function<std::string(DLIS_File&)> use;
    std::string text;  // what the child reports: "opened" or a message fragment
  };
  const std::vector<Row> rows = {
      {"template copies", write(templates), [](DLIS_File&) { return std::string("opened"); },
       "!ZONE set at offset 84: its objects hold more attributes"},
      {"one channel listed 20,000 times", write(listing),
       [](DLIS_File& file) {
         file.ReadData({{"F", file.GetChannelOBNAMEs("F")}});
         return std::string("opened ") + std::to_string(file.GetLogData().at("F").size());
       },
       "opened 20000"},
      {"channel redefined after frame data", write(redefined),
       [](DLIS_File& file) {
         file.ReadData({{"F", file.GetChannelOBNAMEs("F")}});
         return std::to_string(file.GetLogData().at("F")[1].size()) + " " +
                Try([&] { return std::to_string(file.GenerateChannelNames("F").size()); });
       },
       "2 !Channel 0&0&X has more values per row than the DLIS file has bytes"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    const ChildResult result = InChild(
        [&] {
          DLIS_File file(row.path);
          return row.use(file);
        },
        kCeilingMegabytes * 4 * 1024 * 1024);
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.text.rfind(row.text, 0), 0u) << result.text;
    EXPECT_LT(result.extra_kb, kCeilingMegabytes * 1024);
  }
}

}  // namespace
