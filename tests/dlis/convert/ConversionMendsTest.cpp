// DLIS files that once converted to wrong values or stopped with texts that
// did not say why: one row per file, with what the user gets from it.
#include "ChildProcess.h"
#include "ConvertFixture.h"
#include "DlisFileMaker.h"
#include "MessageBoxWatcher.h"

#include "dlis/DLIS_File.h"
#include "dlis/convert/DlisExportingThread.h"
#include "dlis/convert/LasGenerator.h"
#include "dlis/convert/widgets/ConversionDialog.h"
#include "dlis/convert/widgets/DataChannelTable.h"
#include "model/ProgressCounter.h"
#include "model/core/SettingsSingleton.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace converttest;
using dlistest::InChild;
using dlistest::kAddressSanitizer;
using dlistest::Try;

namespace {

using Selection = DlisExportingThread::SelectionMap;

std::string Squeezed(std::string const& line) {
  std::string out;
  for (char c : line)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The check boxes of a frame's table: "+" ticked or "-" not, "x" when disabled.
std::string Ticks(DataChannelTable const& table, std::string const& frame) {
  std::string text;
  QTableWidget const* t = table.GetTables().at(frame);
  for (int r = 0; r < t->rowCount(); ++r) {
    QCheckBox const* box = DataChannelTable::GetCheckBox(t, r);
    text += box->isChecked() ? "+" : "-";
    if (!box->isEnabled()) text += "x";
  }
  return text;
}

class ConversionMends : public ::testing::Test {
 protected:
  void SetUp() override { SettingsSingleton::Instance()->SetDlisChannelSelection({}); }
  void TearDown() override { SettingsSingleton::Instance()->SetDlisChannelSelection({}); }

  std::string Path(std::string const& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  QString OutFolder() const { return dir_.filePath("out"); }

  // Runs a conversion job as the main window does: "" on success, else "!" and its message.
  std::string Job(std::string const& path, ExportResolutionSettings const& resolution,
                  IntervalSelection_Struct const& interval = {}, Selection selection = {}) {
    QDir(OutFolder()).removeRecursively();
    QDir().mkpath(OutFolder());
    if (selection.empty()) selection = AllChannels(DLIS_File(path));
    DlisExportingThread job(nullptr, QString::fromStdString(path), OutFolder(), selection, resolution, interval);
    QSignalSpy spy(&job, &DlisExportingThread::resultReady);
    job.start();
    job.wait();
    if (spy.count() != 1 && !spy.wait(10000)) return "!no result";
    return spy.at(0).at(0).toBool() ? std::string() : "!" + spy.at(0).at(1).toString().toStdString();
  }
  // The output file's lines (squeezed) that start with one of the prefixes, each after "name: ".
  std::string Out(std::string const& name, std::vector<std::string> const& prefixes) const {
    std::ifstream in(QDir(OutFolder()).filePath(QString::fromStdString(name)).toStdString());
    std::string text;
    for (std::string line; std::getline(in, line);)
      for (std::string const& prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) {
          text += name + ": " + Squeezed(line) + "\n";
          break;
        }
    return text;
  }
  int OutFiles() const { return int(QDir(OutFolder()).entryList(QDir::Files).size()); }

  QTemporaryDir dir_;
};

Frame FeetFrame(std::string const& name, double top, double step, int count) {
  Frame f = DepthFrame(name, top, step, count);
  f.channels[0].units = "ft";
  f.spacing_units = "ft";
  return f;
}

TEST_F(ConversionMends, FilesThatConvertedWrongOrStoppedUnclearly) {
  // Item 10: one large frame after four small ones with many channels each.
  constexpr int kLargeRows = 200000;
  constexpr int kLargeChannels = 20;
  constexpr int kSmallRows = 100;
  // Made in a child of its own, so that no memory freed here is there for the reading to reuse.
  auto memory_file = [&] {
    const std::string path = Path("memory.dlis");
    const auto write = [&] {
      File file;
      std::vector<Channel> many;
      for (int c = 0; c < 10; ++c) many.push_back({"S" + std::to_string(c), ""});
      for (int k = 1; k <= 4; ++k) file.frames.push_back(DepthFrame("A" + std::to_string(k), 0, 1, kSmallRows, many));
      std::vector<Channel> large;
      for (int c = 0; c < kLargeChannels; ++c) large.push_back({"L" + std::to_string(c), ""});
      file.frames.push_back(DepthFrame("BIG", 0, 0.1, kLargeRows, large));
      return WriteDlis(path, file);
    };
    InChild(write, 1L << 40);
    return path;
  };
  const long kept_bytes = long(kLargeRows) * (kLargeChannels + 1) * 8 + 4L * kSmallRows * 11 * 8;

  // What the channel selector shows in its message box when it opens the file.
  const auto dialog_message = [](std::string const& path) {
    MessageBoxWatcher watcher;
    ConversionDialog dialog(QString::fromStdString(path));
    return watcher.texts.join("|").toStdString();
  };

  struct Row {
    const char* name;
    std::function<std::string()> write;             // writes the file, gives its path
    std::function<std::string(std::string const&)> use;  // what the user gets
    std::vector<std::string> expected;               // fragments of it
    bool under_ceiling = false;
  };
  const std::vector<Row> rows = {
      {"1: frames indexed in m and in ft",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 300, 0.25, 3), FeetFrame("B", 1000, 0.5, 3)};
         return WriteDlis(Path("units.dlis"), file);
       },
       [&](std::string const& path) {
         const std::vector<std::string> lines = {"STRT", "STOP", "STEP", "DEPTH", "1000", "300"};
         const std::string result = Job(path, {0, QString()});
         return result + Out("units.A.las", lines) + Out("units.B.las", lines);
       },
       {"units.A.las: STRT .m 300 : START DEPTH\nunits.A.las: STOP .m 300.5 : STOP DEPTH\n"
        "units.A.las: STEP .m 0.25 : STEP\nunits.A.las: DEPTH.m : Depth\nunits.A.las: 300 0.000000",
        "units.B.las: STRT .ft 1000 : START DEPTH\nunits.B.las: STOP .ft 1001 : STOP DEPTH\n"
        "units.B.las: STEP .ft 0.5 : STEP\nunits.B.las: DEPTH.ft : Depth\nunits.B.las: 1000 0.000000"}},
      {"1: merged onto the frame in ft",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 300, 0.25, 3), FeetFrame("B", 984, 0.5, 3)};
         return WriteDlis(Path("merged.dlis"), file);
       },
       [&](std::string const& path) {
         const std::string result = Job(path, {1, QStringLiteral("B")});
         return result + Out("merged.B.las", {"STRT", "STEP", "DEPTH", "984"});
       },
       // 984.5 ft is 300.0756 m: A's GR (0, 1, 2 at 300, 300.25, 300.5 m) is 0.302400 there.
       {"merged.B.las: STRT .ft 984 : START DEPTH\nmerged.B.las: STEP .ft 0.5 : STEP\n"
        "merged.B.las: DEPTH.ft : Depth\n",
        "merged.B.las: 984.5 0.302400 1.000000"}},
      {"2: a text channel",
       [&] {
         File file;
         Frame f = DepthFrame("T", 10, 1, 4, {});
         f.channels.push_back(Channel{"TXT", "", {1}, "Text", 20});
         f.texts = {{"12.5"}, {"12.5abc"}, {"text"}, {""}};
         file.frames = {f};
         return WriteDlis(Path("text.dlis"), file);
       },
       [&](std::string const& path) {
         SettingsSingleton::Instance()->SetDlisChannelSelection({{"T", {"DEPT_T", "TXT"}}});
         DataChannelTable table(DLIS_File{path});
         const std::string result = Job(path, {0, QString()});
         return result + Out("text.T.las", {"1"}) + "ticks " + Ticks(table, "T");
       },
       {"text.T.las: 10 12.500000\ntext.T.las: 11 -999.250000\ntext.T.las: 12 -999.250000\n"
        "text.T.las: 13 -999.250000\nticks +x-"}},
      {"3: only index channels chosen",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3), DepthFrame("B", 10, 1, 3)};
         return WriteDlis(Path("index.dlis"), file);
       },
       [&](std::string const& path) {
         DLIS_File file(path);
         const Selection only_index = {{"A", {file.GetChannelOBNAMEs("A")[0]}}, {"B", {file.GetChannelOBNAMEs("B")[0]}}};
         const std::string result = Job(path, {0, QString()}, {}, only_index);
         return result + " files " + std::to_string(OutFiles());
       },
       {"!No channel besides the index was chosen for frames A, B files 0"}},
      {"4: custom resolution without INDEX-MIN and INDEX-MAX",
       [&] {
         File file;
         Frame f = DepthFrame("A", 100, 0.5, 9);
         f.index_range.reset();
         file.frames = {f};
         return WriteDlis(Path("range.dlis"), file);
       },
       [&](std::string const& path) {
         ConversionDialog dialog(QString::fromStdString(path));
         const std::string label = dialog.findChild<QLabel*>("label_depth_interval")->text().toStdString();
         const std::string result = Job(path, {2, QStringLiteral("1")}, dialog.GetInterval());
         return label + "\n" + result + Out("range.las", {"STRT", "STOP", "STEP", "1"});
       },
       {"Depth Interval[m] : 100 - 104\nrange.las: STRT .m 100 : START DEPTH\nrange.las: STOP .m 104 : STOP DEPTH\n"
        "range.las: STEP .m 1 : STEP\nrange.las: 100 0.000000\nrange.las: 101 2.000000\nrange.las: 102 4.000000\n"
        "range.las: 103 6.000000\nrange.las: 104 8.000000\n"}},
      {"5: no frame",
       [&] { return WriteDlis(Path("none.dlis"), File{}); },
       dialog_message,
       {"The DLIS file has no frame with channels; there is nothing to convert"}},
      {"5: a frame without channels",
       [&] {
         File file;
         Frame f;
         f.name = "EMPTY";
         file.frames = {f};
         return WriteDlis(Path("empty.dlis"), file);
       },
       dialog_message,
       {"Frame EMPTY of the DLIS file has no channels; there is nothing to convert"}},
      {"6: an index unit the converter does not know",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3), DepthFrame("B", 10, 1, 3)};
         file.frames[1].channels[0].units = "F";
         return WriteDlis(Path("unit.dlis"), file);
       },
       [&](std::string const& path) { return Job(path, {0, QString()}); },
       {"!The index channel DEPT_B of frame B has the unit \"F\", which the converter does not know; it knows m, ft, "
        "0.1 in, s, 0.5 ms and ms"}},
      {"6: an index without unit",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3)};
         file.frames[0].channels[0].units = "";
         return WriteDlis(Path("nounit.dlis"), file);
       },
       [&](std::string const& path) { return Job(path, {0, QString()}); },
       {"!The index channel DEPT_A of frame A has no unit; the converter knows m, ft, 0.1 in, s, 0.5 ms and ms"}},
      {"7: a channel of names",
       [&] {
         File file;
         Frame f = DepthFrame("A", 10, 1, 3);
         f.channels.push_back(Channel{"NAME", "", {1}, "Name", 19});
         f.texts = {{"x"}, {"y"}, {"z"}};
         file.frames = {f};
         return WriteDlis(Path("ident.dlis"), file);
       },
       [&](std::string const& path) {
         SettingsSingleton::Instance()->SetDlisChannelSelection({{"A", {"DEPT_A", "GR", "NAME"}}});
         DataChannelTable table(DLIS_File{path});
         const std::string before = Ticks(table, "A");
         table.OnMasterCheckBoxClicked(true, table.GetTables().at("A"));
         return "ticks " + before + " " + Ticks(table, "A") + "\n" + Job(path, {0, QString()});
       },
       {"ticks +x+-x +x+-x\n!Channel NAME of frame A: ConvertToFloatingPoint(): Cannot convert IDENT to floating "
        "point; untick it to convert the other channels"}},
      {"8: a small file cut inside its first visible record",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3)};
         const std::string path = WriteDlis(Path("cut.dlis"), file);
         return dlistest::WriteFile(path, dlistest::ReadFileBytes(path).substr(0, 150));
       },
       [&](std::string const& path) { return Try([&] { return DLIS_File(path).GetFileName(); }); },
       {"!The DLIS file ends at byte 150 inside its first visible record, which should end at byte ",
        ": the file is truncated"}},
      {"9: an object without a name",
       [&] {
         dlistest::FileBuilder builder;
         builder.AddRecord(true, 0, dlistest::FileHeaderSet());
         builder.AddRecord(true, 3,
                           SetComponent("CHANNEL") + AttributeComponent(std::string("UNITS")) +
                               Bytes().u8(0x63).str() + AttributeComponent(std::nullopt, std::nullopt, std::nullopt,
                                                                            std::nullopt, Bytes().ident("m").str()));
         return dlistest::WriteFile(Path("unnamed.dlis"), builder.Finish());
       },
       [&](std::string const& path) { return Try([&] { return DLIS_File(path).GetFileName(); }); },
       {"CHANNEL set at offset ", ": object without a name (descriptor 0x63): every object of a set must carry its name"}},
      {"10: one large frame and four small ones under an address-space ceiling", memory_file,
       [&](std::string const& path) {
         // A little above twice the values kept, and room for the rest of the reading and writing.
         const auto convert = [&] {
           DLIS_File file(path);
           const Selection selection = AllChannels(file);
           file.ReadData(selection);
           const std::size_t rows = file.GetLogData().at("BIG")[0].size();
           LasGenerator generator(file, std::make_shared<ProgressCounter>());
           generator.ExportToLAS(selection, Path("memory"), IntervalSelection_Struct{});
           return "converted " + std::to_string(rows) + " rows";
         };
         return InChild(convert, kept_bytes * 22 / 10 + (24L << 20)).text;
       },
       {"converted 200000 rows"}, true},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.under_ceiling && kAddressSanitizer) continue;  // the sanitizer reserves far more address space
    const std::string got = row.use(row.write());
    for (std::string const& fragment : row.expected) EXPECT_THAT(got, ::testing::HasSubstr(fragment));
  }
}

}  // namespace
