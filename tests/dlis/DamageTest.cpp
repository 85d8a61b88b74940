/*
 * Damages sample DLIS files by cutting them at every length and by overwriting one or two random
 * bytes. Each damaged copy must either read through or fail with a std::exception whose text is
 * not empty. WalkDecodeAndList covers walking, decoding and listing, while OpenAndReadData goes
 * through DLIS_File's frame and channel lists, ReadData and the text listing. Fixed seeds make
 * every run damage the same bytes, so a failure repeats.
 */
#include "DlisWalk.h"
#include "DlisWriter.h"
#include "common/TestData.h"
#include "dlis/DLIS_File.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace dlistest;

namespace {

// Walks, decodes and lists the damaged bytes; they must either pass or fail
// with a std::exception that carries a text.
void ExpectCleanOutcome(std::string const& path, std::string const& what) {
  // Only std::exception counts as a clean failure. Any other exception escapes and is reported by
  // the test framework.
  try {
    WalkDecodeAndList(path);
  } catch (std::exception const& e) {
    EXPECT_NE(std::string(e.what()), "") << what;
  }
}

// Every prefix, from the empty file up to one byte short, must be rejected, and one that reads
// without error is recorded as a failure.
TEST(DlisDamage, TruncatedFiles) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("cut.dlis").toStdString();
  for (const char* name : {"3lrs-in-vr.dlis", "all-reprcodes.dlis"}) {
    const std::string bytes = ReadFileBytes(cxtest::DataPath(QString("dlis/") + name).toStdString());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      WriteFile(path, bytes.substr(0, n));
      try {
        WalkDecodeAndList(path);
        ADD_FAILURE() << name << " cut at " << n << " was read without error";
      } catch (std::exception const& e) {
        EXPECT_NE(std::string(e.what()), "");
      }
    }
  }
}

TEST(DlisDamage, FlippedBytes) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("flipped.dlis").toStdString();
  // With a fixed seed, a failing flip number names the same damaged bytes on every run.
  std::mt19937 random(20261214);
  for (const char* name : {"3lrs-in-vr.dlis", "all-reprcodes.dlis", "small.dlis"}) {
    const std::string bytes = ReadFileBytes(cxtest::DataPath(QString("dlis/") + name).toStdString());
    std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < 2000; ++i) {
      std::string damaged = bytes;
      // Even i changes one byte and odd i changes two. A byte may be rewritten with its own value
      // and the file left intact, which is why passing is allowed.
      const int flips = 1 + i % 2;
      for (int k = 0; k < flips; ++k) damaged[at(random)] = static_cast<char>(value(random));
      WriteFile(path, damaged);
      ExpectCleanOutcome(path, std::string(name) + " flip " + std::to_string(i));
    }
  }
}

// Opens the file and decodes every channel whose values convert to numbers.
void OpenAndReadData(std::string const& path) {
  // The selection maps each frame name to the channels requested from it. Only channels whose
  // representation code is in the listed set are added.
  DLIS_File file(path);
  DLIS_File::ChannelSelection selection;
  for (std::string const& frame : file.GetFrameNames()) {
    auto& wanted = selection[frame];
    for (auto const& name : file.GetChannelOBNAMEs(frame)) {
      const unsigned code = file.GetChannel(name).REPRESENTATION_CODE;
      if (code == 2 || code == 7 || (code >= 12 && code <= 18) || code == 20 || code == 22 || code == 26)
        wanted.push_back(name);
    }
  }
  // Reads the selected channels, then builds the text of every logical record.
  file.ReadData(selection);
  (void)file.GetAllLogicalRecords_Text();
}

// The intact file is read outside any try, so it must succeed. Its prefixes and 1000 damaged
// copies may pass or fail, but a failure must carry text.
TEST(DlisDamage, FileAndDataPass) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("damaged.dlis").toStdString();
  std::mt19937 random(1214);
  for (const char* name : {"all-reprcodes.dlis", "mainframe.dlis"}) {
    const std::string bytes = ReadFileBytes(cxtest::DataPath(QString("dlis/") + name).toStdString());
    OpenAndReadData(cxtest::DataPath(QString("dlis/") + name).toStdString());  // the intact file reads
    std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      WriteFile(path, bytes.substr(0, n));
      try {
        OpenAndReadData(path);
      } catch (std::exception const& e) {
        EXPECT_NE(std::string(e.what()), "");
      }
    }
    for (int i = 0; i < 1000; ++i) {
      std::string damaged = bytes;
      for (int k = 0; k < 1 + i % 2; ++k) damaged[at(random)] = static_cast<char>(value(random));
      WriteFile(path, damaged);
      try {
        OpenAndReadData(path);
      } catch (std::exception const& e) {
        EXPECT_NE(std::string(e.what()), "");
      }
    }
  }
}

}  // namespace
