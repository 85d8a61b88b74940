// DLIS files that once converted to wrong values or stopped with texts that
// did not say why: one row per file, with what the user gets from it.
#include "ChildProcess.h"
#include "ConvertFixture.h"
#include "DlisFileMaker.h"
#include "MessageBoxWatcher.h"
#include "common/TestData.h"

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

// Drops the spaces at the start and end and shrinks each run of inner spaces to one. For example,
// "  STRT .m   300 " becomes "STRT .m 300", so LAS column padding does not affect comparisons.
std::string Squeezed(std::string const& line) {
  std::string out;
  for (char c : line)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The check boxes of a frame's table: "+" ticked or "-" not, "x" when disabled.
std::string Ticks(DataChannelTable const& table, std::string const& frame) {
  // This throws std::out_of_range when the frame has no table.
  std::string text;
  QTableWidget const* t = table.GetTables().at(frame);
  for (int r = 0; r < t->rowCount(); ++r) {
    QCheckBox const* box = DataChannelTable::GetCheckBox(t, r);
    // Each row gives "+" or "-", and a disabled box adds "x". So "+x-" means row 0 is ticked and
    // disabled and row 1 is unticked.
    text += box->isChecked() ? "+" : "-";
    if (!box->isEnabled()) text += "x";
  }
  return text;
}

// The fixture gives each test its own temporary folder, and the output folder under it. It also
// clears the stored channel selection before and after each test, so a row that sets the selection
// does not leak into later tests.
class ConversionMends : public ::testing::Test {
 protected:
  void SetUp() override { SettingsSingleton::Instance()->SetDlisChannelSelection({}); }
  void TearDown() override { SettingsSingleton::Instance()->SetDlisChannelSelection({}); }

  std::string Path(std::string const& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  QString OutFolder() const { return dir_.filePath("out"); }

  // Runs a conversion job as the main window does: "" on success, else "!" and its message.
  std::string Job(std::string const& path, ExportResolutionSettings const& resolution,
                  IntervalSelection_Struct const& interval = {}, Selection selection = {}) {
    // The output folder is emptied first, so OutFiles and Out only see what this job wrote.
    QDir(OutFolder()).removeRecursively();
    QDir().mkpath(OutFolder());
    // When no selection is given, every channel of every frame is converted.
    if (selection.empty()) selection = AllChannels(DLIS_File(path));
    DlisExportingThread job(nullptr, QString::fromStdString(path), OutFolder(), selection, resolution, interval);
    QSignalSpy spy(&job, &DlisExportingThread::resultReady);
    job.start();
    job.wait();
    // The result signal may not yet be recorded when the thread ends. In that case the spy waits
    // up to 10 seconds for it before reporting "!no result".
    if (spy.count() != 1 && !spy.wait(10000)) return "!no result";
    // The first argument of the signal says whether the job succeeded, and the second holds the
    // message.
    return spy.at(0).at(0).toBool() ? std::string() : "!" + spy.at(0).at(1).toString().toStdString();
  }
  // The output file's lines (squeezed) that start with one of the prefixes, each after "name: ".
  std::string Out(std::string const& name, std::vector<std::string> const& prefixes) const {
    std::ifstream in(QDir(OutFolder()).filePath(QString::fromStdString(name)).toStdString());
    std::string text;
    for (std::string line; std::getline(in, line);)
      for (std::string const& prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) {
          // The line matched a prefix, so the break makes sure it is added only once, even if it
          // matches several prefixes.
          text += name + ": " + Squeezed(line) + "\n";
          break;
        }
    return text;
  }
  // Counts the files in the output folder. This shows whether a failed job still wrote anything.
  int OutFiles() const { return int(QDir(OutFolder()).entryList(QDir::Files).size()); }

  QTemporaryDir dir_;
};

// This is a depth frame whose index channel and spacing are both in feet.
Frame FeetFrame(std::string const& name, double top, double step, int count) {
  Frame f = DepthFrame(name, top, step, count);
  f.channels[0].units = "ft";
  f.spacing_units = "ft";
  return f;
}

// Each row writes a file, then uses it as a user would, then checks that every expected fragment
// appears in what came back. Fragments are joined lines of output, so one fragment can fix several
// lines in order.
TEST_F(ConversionMends, FilesThatConvertedWrongOrStoppedUnclearly) {
  // One large frame after four small ones with many channels each.
  constexpr int kLargeRows = 200000;
  constexpr int kLargeChannels = 20;
  constexpr int kSmallRows = 100;
  // Made in a child of its own, so that no memory freed here is there for the reading to reuse.
  auto memory_file = [&] {
    // The path is built outside the child process, so the parent knows where the file is.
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
    // Writing runs in a separate process with a 1L << 40 byte limit, so memory freed by the writer
    // is never handed back to the reading part.
    InChild(write, 1L << 40);
    return path;
  };
  // The values kept are 200000 rows of 21 values, plus 4 × 100 rows of 11 values, 8 bytes each.
  // That is 33600000 + 35200 = 33635200 bytes.
  const long kept_bytes = long(kLargeRows) * (kLargeChannels + 1) * 8 + 4L * kSmallRows * 11 * 8;

  // What the channel selector shows in its message box when it opens the file.
  const auto dialog_message = [](std::string const& path) {
    // The watcher collects the texts of any message box opened while the dialog is being built.
    // Texts from several boxes are joined with "|".
    MessageBoxWatcher watcher;
    ConversionDialog dialog(QString::fromStdString(path));
    return watcher.texts.join("|").toStdString();
  };

  struct Row {
    const char* name;
    std::function<std::string()> write;             // writes the file, gives its path
    std::function<std::string(std::string const&)> use;  // what the user gets
    std::vector<std::string> expected;               // fragments of it
    // Rows marked true run under a memory limit, and they are skipped under AddressSanitizer.
    bool under_ceiling = false;
  };
  const std::vector<Row> rows = {
      {"frames indexed in m and in ft",
       [&] {
         File file;
         // Frame A starts at 300 m and has 3 samples 0.25 apart, so it stops at 300.5. Frame B
         // starts at 1000 ft and stops at 1000 + 2 × 0.5 = 1001 ft. Each LAS file must keep its
         // own unit.
         file.frames = {DepthFrame("A", 300, 0.25, 3), FeetFrame("B", 1000, 0.5, 3)};
         return WriteDlis(Path("units.dlis"), file);
       },
       [&](std::string const& path) {
         const std::vector<std::string> lines = {"STRT", "STOP", "STEP", "DEPTH", "1000", "300"};
         // Resolution mode 0 writes each frame to its own file, named after the input file and the
         // frame.
         const std::string result = Job(path, {0, QString()});
         return result + Out("units.A.las", lines) + Out("units.B.las", lines);
       },
       {"units.A.las: STRT .m 300 : START DEPTH\nunits.A.las: STOP .m 300.5 : STOP DEPTH\n"
        "units.A.las: STEP .m 0.25 : STEP\nunits.A.las: DEPTH.m : Depth\nunits.A.las: 300 0.000000",
        "units.B.las: STRT .ft 1000 : START DEPTH\nunits.B.las: STOP .ft 1001 : STOP DEPTH\n"
        "units.B.las: STEP .ft 0.5 : STEP\nunits.B.las: DEPTH.ft : Depth\nunits.B.las: 1000 0.000000"}},
      {"merged onto the frame in ft",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 300, 0.25, 3), FeetFrame("B", 984, 0.5, 3)};
         return WriteDlis(Path("merged.dlis"), file);
       },
       [&](std::string const& path) {
         // Mode 1 merges every frame onto the frame it names, here B, whose unit is feet. Depths
         // in A are converted from metres before they are interpolated.
         const std::string result = Job(path, {1, QStringLiteral("B")});
         return result + Out("merged.B.las", {"STRT", "STEP", "DEPTH", "984"});
       },
       // 984.5 ft is 300.0756 m: A's GR (0, 1, 2 at 300, 300.25, 300.5 m) is 0.302400 there.
       {"merged.B.las: STRT .ft 984 : START DEPTH\nmerged.B.las: STEP .ft 0.5 : STEP\n"
        "merged.B.las: DEPTH.ft : Depth\n",
        "merged.B.las: 984.5 0.302400 1.000000"}},
      {"a text channel",
       [&] {
         File file;
         Frame f = DepthFrame("T", 10, 1, 4, {});
         f.channels.push_back(Channel{"TXT", "", {1}, "Text", 20});
         // Only "12.5" is a number. The other texts, including the empty one, become the null
         // value -999.25 in the LAS file.
         f.texts = {{"12.5"}, {"12.5abc"}, {"text"}, {""}};
         file.frames = {f};
         return WriteDlis(Path("text.dlis"), file);
       },
       [&](std::string const& path) {
         // The stored selection names TXT, but the expected "+x-" shows the table leaves TXT
         // unticked while the index is ticked and disabled.
         SettingsSingleton::Instance()->SetDlisChannelSelection({{"T", {"DEPT_T", "TXT"}}});
         DataChannelTable table(DLIS_File{path});
         const std::string result = Job(path, {0, QString()});
         return result + Out("text.T.las", {"1"}) + "ticks " + Ticks(table, "T");
       },
       {"text.T.las: 10 12.500000\ntext.T.las: 11 -999.250000\ntext.T.las: 12 -999.250000\n"
        "text.T.las: 13 -999.250000\nticks +x-"}},
      {"only index channels chosen",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3), DepthFrame("B", 10, 1, 3)};
         return WriteDlis(Path("index.dlis"), file);
       },
       [&](std::string const& path) {
         DLIS_File file(path);
         // Each frame's first channel is its index, so the only channels chosen are the indexes.
         const Selection only_index = {{"A", {file.GetChannelOBNAMEs("A")[0]}}, {"B", {file.GetChannelOBNAMEs("B")[0]}}};
         const std::string result = Job(path, {0, QString()}, {}, only_index);
         // The job must fail with a message naming both frames and write no file.
         return result + " files " + std::to_string(OutFiles());
       },
       {"!No channel besides the index was chosen for frames A, B files 0"}},
      {"custom resolution without INDEX-MIN and INDEX-MAX",
       [&] {
         File file;
         Frame f = DepthFrame("A", 100, 0.5, 9);
         // Without a stored index range, the interval shown by the dialog must come from the
         // samples. There are 9 samples 0.5 apart from 100, so the range is 100 to 104.
         f.index_range.reset();
         file.frames = {f};
         return WriteDlis(Path("range.dlis"), file);
       },
       [&](std::string const& path) {
         ConversionDialog dialog(QString::fromStdString(path));
         const std::string label = dialog.findChild<QLabel*>("label_depth_interval")->text().toStdString();
         // Mode 2 resamples to a step of 1. Sample index i holds i, so the value at 101 is sample
         // 2, which is 2.
         const std::string result = Job(path, {2, QStringLiteral("1")}, dialog.GetInterval());
         return label + "\n" + result + Out("range.las", {"STRT", "STOP", "STEP", "1"});
       },
       {"Depth Interval[m] : 100 - 104\nrange.las: STRT .m 100 : START DEPTH\nrange.las: STOP .m 104 : STOP DEPTH\n"
        "range.las: STEP .m 1 : STEP\nrange.las: 100 0.000000\nrange.las: 101 2.000000\nrange.las: 102 4.000000\n"
        "range.las: 103 6.000000\nrange.las: 104 8.000000\n"}},
      {"no frame",
       [&] { return WriteDlis(Path("none.dlis"), File{}); },
       dialog_message,
       {"The DLIS file has no frame with channels; there is nothing to convert"}},
      {"a frame without channels",
       [&] {
         File file;
         Frame f;
         f.name = "EMPTY";
         file.frames = {f};
         return WriteDlis(Path("empty.dlis"), file);
       },
       dialog_message,
       {"Frame EMPTY of the DLIS file has no channels; there is nothing to convert"}},
      {"an index unit the converter does not know",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3), DepthFrame("B", 10, 1, 3)};
         // Frame B's index unit is "F", which is not in the list of units the converter knows.
         file.frames[1].channels[0].units = "F";
         return WriteDlis(Path("unit.dlis"), file);
       },
       [&](std::string const& path) { return Job(path, {0, QString()}); },
       {"!The index channel DEPT_B of frame B has the unit \"F\", which the converter does not know; it knows m, ft, "
        "0.1 in, s, 0.5 ms and ms"}},
      {"an index without unit",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3)};
         file.frames[0].channels[0].units = "";
         return WriteDlis(Path("nounit.dlis"), file);
       },
       [&](std::string const& path) { return Job(path, {0, QString()}); },
       {"!The index channel DEPT_A of frame A has no unit; the converter knows m, ft, 0.1 in, s, 0.5 ms and ms"}},
      {"a channel of names",
       [&] {
         File file;
         Frame f = DepthFrame("A", 10, 1, 3);
         // A channel with code 19 holds names, which cannot be turned into numbers.
         f.channels.push_back(Channel{"NAME", "", {1}, "Name", 19});
         f.texts = {{"x"}, {"y"}, {"z"}};
         file.frames = {f};
         return WriteDlis(Path("ident.dlis"), file);
       },
       [&](std::string const& path) {
         SettingsSingleton::Instance()->SetDlisChannelSelection({{"A", {"DEPT_A", "GR", "NAME"}}});
         DataChannelTable table(DLIS_File{path});
         const std::string before = Ticks(table, "A");
         // Ticking the master box must leave the disabled NAME box unticked, so the ticks before
         // and after are the same. The job, which is given all channels, must then fail with a
         // message telling the user to untick NAME.
         table.OnMasterCheckBoxClicked(true, table.GetTables().at("A"));
         return "ticks " + before + " " + Ticks(table, "A") + "\n" + Job(path, {0, QString()});
       },
       {"ticks +x+-x +x+-x\n!Channel NAME of frame A: ConvertToFloatingPoint(): Cannot convert IDENT to floating "
        "point; untick it to convert the other channels"}},
      {"a small file cut inside its first visible record",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 10, 1, 3)};
         const std::string path = WriteDlis(Path("cut.dlis"), file);
         // Only the first 150 bytes are kept, so the first visible record ends beyond the end of
         // the file.
         return dlistest::WriteFile(path, dlistest::ReadFileBytes(path).substr(0, 150));
       },
       [&](std::string const& path) { return Try([&] { return DLIS_File(path).GetFileName(); }); },
       {"!The DLIS file ends at byte 150 inside its first visible record, which should end at byte ",
        ": the file is truncated"}},
      {"an object without a name",
       [&] {
         dlistest::FileBuilder builder;
         builder.AddRecord(true, 0, dlistest::FileHeaderSet());
         // The set declares a UNITS attribute. After it comes one raw descriptor byte, 0x63,
         // followed by an attribute, with no object name in between.
         builder.AddRecord(true, 3,
                           SetComponent("CHANNEL") + AttributeComponent(std::string("UNITS")) +
                               Bytes().u8(0x63).str() + AttributeComponent(std::nullopt, std::nullopt, std::nullopt,
                                                                            std::nullopt, Bytes().ident("m").str()));
         return dlistest::WriteFile(Path("unnamed.dlis"), builder.Finish());
       },
       [&](std::string const& path) { return Try([&] { return DLIS_File(path).GetFileName(); }); },
       {"CHANNEL set at offset ", ": object without a name (descriptor 0x63): every object of a set must carry its name"}},
      {"interval ends interpolated with the samples just outside the interval",
       [&] {
         File file;
         file.frames = {DepthFrame("A", 1000.1, 0.7, 20)};  // GR 0, 1, 2 ... at 1000.1, 1000.8, 1001.5 ...
         return WriteDlis(Path("edges.dlis"), file);
       },
       [&](std::string const& path) {
         // These are interval ends between samples. The first true flag pairs with the start and
         // the second with the end. At 1002 the value is 2 + (1002 - 1001.5) / 0.7 = 2.714286.
         const std::string result = Job(path, {2, QStringLiteral("1")}, {1002, 1008, true, true});
         return result + Out("edges.las", {"STRT", "STOP", "10"});
       },
       // 1002 lies between 1001.5 (2) and 1002.2 (3); 1008 between 1007.8 (11) and 1008.5 (12).
       {"edges.las: STRT .m 1002 : START DEPTH\nedges.las: STOP .m 1008 : STOP DEPTH\n"
        "edges.las: 1002 2.714286\nedges.las: 1003 4.142857\n",
        "edges.las: 1007 9.857143\nedges.las: 1008 11.285714\n"}},
      {"interval ends on the real wireline file, custom resolution",
       [] { return cxtest::DataPath("dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS").toStdString(); },
       [&](std::string const& path) {
         // Only TIME and TENS_SL of 2000T and TIME and ETIM of 800T are chosen. Channels are
         // matched by identifier.
         DLIS_File file(path);
         Selection chosen;
         for (auto const& [frame, ids] : std::map<std::string, std::vector<std::string>>{
                  {"2000T", {"TIME", "TENS_SL"}}, {"800T", {"TIME", "ETIM"}}})
           for (DLIS_Types::OBNAME const& channel : file.GetChannelOBNAMEs(frame))
             if (std::find(ids.begin(), ids.end(), channel.identifier) != ids.end()) chosen[frame].push_back(channel);
         // This uses a step of 0.5 on the time index, with the interval 16700 to 16710 given in
         // the file's own index values.
         const std::string result = Job(path, {2, QStringLiteral("0.5")}, {16700, 16710, true, true}, chosen);
         return result + Out("206_05a-_3_DWL_DWL_WIRE_258276498.las", {"16700 ", "16710 "});
       },
       // TENS_SL 2210 and 2213 at 16699.259 and 16700.259 s, 2164 and 2193 at 16709.259 and 16710.259 s;
       // ETIM 22.4 and 22.8 at 16699.659 and 16700.059 s, 32.4 and 32.8 at 16709.659 and 16710.059 s.
       {"206_05a-_3_DWL_DWL_WIRE_258276498.las: 16700 2212.223000 22.740999\n"
        "206_05a-_3_DWL_DWL_WIRE_258276498.las: 16710 2185.489000 32.741000\n"}},
      {"merged onto a frame: a shorter frame is null outside its own range",
       [&] {
         File file;
         // GR 0 ... 29 at 995.5 ... 1010; SP 0 ... 10 at 999.74 ... 1005.54.
         file.frames = {DepthFrame("B", 995.5, 0.5, 30), DepthFrame("C", 999.74, 0.58, 11, {{"SP", "mV"}})};
         return WriteDlis(Path("short.dlis"), file);
       },
       [&](std::string const& path) {
         const std::string result = Job(path, {1, QStringLiteral("B")});
         return result + Out("short.B.las", {"995.5 ", "999.5 ", "1000 ", "1005.5 ", "1006 ", "1010 "});
       },
       // (1000 - 999.74) / 0.58 = 0.448276; 9 + (1005.5 - 1004.96) / 0.58 = 9.931034.
       {"short.B.las: 995.5 0.000000 -999.250000\nshort.B.las: 999.5 8.000000 -999.250000\n"
        "short.B.las: 1000 9.000000 0.448276\nshort.B.las: 1005.5 20.000000 9.931034\n"
        "short.B.las: 1006 21.000000 -999.250000\nshort.B.las: 1010 29.000000 -999.250000\n"}},
      {"merged onto a frame in an interval: the end rows use the shorter frame's samples outside it",
       [&] {
         File file;
         file.frames = {DepthFrame("B", 995.5, 0.5, 30), DepthFrame("C", 999.74, 0.58, 11, {{"SP", "mV"}})};
         return WriteDlis(Path("inside.dlis"), file);
       },
       [&](std::string const& path) {
         // This sets an interval inside both frames. The end rows interpolate SP with C's samples
         // just outside the interval.
         const std::string result = Job(path, {1, QStringLiteral("B")}, {1002, 1004.5, true, true});
         return result + Out("inside.B.las", {"STRT", "STOP", "10"});
       },
       // 3 + (1002 - 1001.48) / 0.58 = 3.896552; 8 + (1004.5 - 1004.38) / 0.58 = 8.206897.
       {"inside.B.las: STRT .m 1002 : START DEPTH\ninside.B.las: STOP .m 1004.5 : STOP DEPTH\n"
        "inside.B.las: 1002 13.000000 3.896552\n",
        "inside.B.las: 1004.5 18.000000 8.206897\n"}},
      {"one large frame and four small ones under an address-space ceiling", memory_file,
       [&](std::string const& path) {
         // A little above twice the values kept, and room for the rest of the reading and writing.
         const auto convert = [&] {
           // The whole read and export runs inside the child process, so the address-space limit
           // applies to it alone.
           DLIS_File file(path);
           const Selection selection = AllChannels(file);
           file.ReadData(selection);
           const std::size_t rows = file.GetLogData().at("BIG")[0].size();
           LasGenerator generator(file, std::make_shared<ProgressCounter>());
           generator.ExportToLAS(selection, Path("memory"), IntervalSelection_Struct{});
           return "converted " + std::to_string(rows) + " rows";
         };
         // The limit is 33635200 × 22 / 10 = 73997440 bytes, plus 24 MiB, which gives 99163264
         // bytes in total.
         return InChild(convert, kept_bytes * 22 / 10 + (24L << 20)).text;
       },
       {"converted 200000 rows"}, true},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    // The sanitizer's reserved address space would already go past the limit.
    if (row.under_ceiling && kAddressSanitizer) continue;  // the sanitizer reserves far more address space
    // Each row's file is written just before it is used. A row's use may depend on files or
    // settings it sets up itself, but not on other rows.
    const std::string got = row.use(row.write());
    for (std::string const& fragment : row.expected) EXPECT_THAT(got, ::testing::HasSubstr(fragment));
  }
}

}  // namespace
