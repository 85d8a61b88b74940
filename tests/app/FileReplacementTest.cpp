// Every writer that replaces a user's file, on a full disk, in a read-only
// folder and onto a folder: the old file stays byte for byte, no temporary
// file is left, and the message names the cause. The file being written is
// never more open than the old one, and a chain of links stays in place.
#include "FrameDataSupport.h"

#include "common/TestData.h"
#include "display/column/PdfGenerator.h"
#include "dlis/DLIS_File.h"
#include "dlis/convert/LasGenerator.h"
#include "las/ExcelExporter.h"
#include "las/LASFile.h"
#include "las/LasExporter.h"
#include "model/DataContainer.h"
#include "model/DepthLogPass.h"
#include "model/ProgressCounter.h"
#include "model/core/CoreTestSupport.h"
#include "model/TemporaryFile.h"
#include "project/ProjectFileIO.h"
#include "well/WellDetailsExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bytes a full disk takes: every writer below writes more.
constexpr rlim_t kDiskRoom = 512;
QByteArray const kOldContent = "the previous file";

// A file that cannot be opened reads as "<missing>", which never equals kOldContent, so a removed
// file fails the comparison.
QByteArray ReadOrMissing(QString const& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return "<missing>";
  return file.readAll();
}

// ASSERT_* here only returns from this helper; a failure is still recorded against the test.
void WriteAll(QString const& path, QByteArray const& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(QString const& folder)
{
  // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot still
  // makes the listing differ.
  return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

struct Outcome
{
  bool failed = false;
  QString message;
};

// Runs the write in a forked child, with writes past `room` bytes failing
// (EFBIG, SIGXFSZ ignored) when room is set, and as an unprivileged user when
// asked (root writes into read-only folders). Returns what the write threw.
Outcome RunInChild(std::function<void()> const& write, rlim_t room, bool unprivileged)
{
  // The pipe carries the child's report to the parent: '0' means the write returned, '1' is
  // followed by the text of the exception it threw, and '2' means the limits or the user could not
  // be set.
  int channel[2];
  if (::pipe(channel) != 0)
  {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  pid_t const child = ::fork();
  if (child == 0)
  {
    ::close(channel[0]);
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with EFBIG instead of killing the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    bool ready = true;
    if (room > 0)
    {
      // The soft and hard limits are both set to room, so the child cannot raise them again.
      rlimit const limit{room, room};
      ready = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    if (unprivileged && ::geteuid() == 0)
      ready = ready && ::setgid(65534) == 0 && ::setuid(65534) == 0;
    std::string report = ready ? "0" : "2";
    if (ready)
    {
      try
      {
        write();
      }
      catch (std::exception const& error)
      {
        report = std::string("1") + error.what();
      }
    }
    // The loop resends after a partial write and stops on an error.
    for (std::size_t done = 0; done < report.size();)
    {
      ssize_t const written = ::write(channel[1], report.data() + done, report.size() - done);
      if (written <= 0)
        break;
      done += static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  // The parent has closed its write end, so read() returns 0 once the child exits, and the loop
  // ends.
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(got));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child leaves through _exit(0), which runs no atexit handlers, so any other status means it
  // crashed or was killed.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_FALSE(report.empty());
  EXPECT_NE(report.substr(0, 1), "2") << "the child could not set its limits";
  // For example, a report of "1File too large…" gives failed = true and the rest of the text as
  // the message, while "0" gives failed = false and an empty message.
  return {report.substr(0, 1) == "1", QString::fromStdString(report.size() > 1 ? report.substr(1) : "")};
}

// One writer: its destination's file name in a folder, and the write.
struct Writer
{
  const char* name;
  // Maps a folder to the path the writer replaces, so the test can place the old file there before
  // writing.
  std::function<QString(QString const& folder)> destination;
  std::function<void(QString const& folder)> write;
};

class FileReplacement : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    // Later steps write into these folders, so each must exist before the test goes on.
    ASSERT_TRUE(inputs_.isValid());
    ASSERT_TRUE(outputs_.isValid());
    // The unprivileged child reads the inputs and enters the folders.
    for (QString const& folder : {inputs_.path(), outputs_.path()})
      QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther |
                                        QFile::ReadGroup | QFile::ExeGroup);
    QString const las = inputs_.filePath("well.las");
    // A well LAS from 1000 to 1100 with step 1 and two curves, from which the pass given to the
    // LAS and XLSX writers is built.
    WriteAll(las, cxtest::LasFile(1000, 1100, 1, {"GR", "SP"}));
    LASFile file(las.toStdString());
    pass_ = std::make_shared<DepthLogPass>(file, las, LogPassIdentifier(1, "hash"), QPen());
    dlis_ = cxtest::DataPath("dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS").toStdString();
    // A 1000-character well name; 1000 is well above kDiskRoom.
    container_.SetWellName(QString(1000, QLatin1Char('w')));
  }

  std::vector<Writer> Writers()
  {
    auto named = [](QString const& name) { return [name](QString const& folder) { return folder + "/" + name; }; };
    // The lambdas capture the DLIS path by value, so they do not depend on this fixture's member.
    std::string const dlis = dlis_;
    auto dlisFrame = [dlis] {
      DLIS_File file(dlis);
      return file.GetFrameNames().front();
    };
    return {
        {"project", named("well.cx1"),
         [this](QString const& folder) { SaveProjectFile(folder + "/well.cx1", container_, std::nullopt, {}); }},
        {"LAS export", named("well.las"),
         [this](QString const& folder) {
           // The exporter does its writing while it is constructed; the object is not used after
           // that.
           LasExporter const exporter(folder + "/well.las", *pass_, std::make_shared<ProgressCounter>());
         }},
        {"XLSX export", named("well.xlsx"),
         [this](QString const& folder) {
           ExcelExporter::Export(folder + "/well.xlsx", *pass_, std::make_shared<ProgressCounter>());
         }},
        {"PDF", named("tracks.pdf"),
         [](QString const& folder) {
           PdfGenerator const pdf(folder + "/tracks.pdf", {}, 100, 200, {Depth(1000.0), Depth(1100.0)});
         }},
        {"DLIS to LAS",
         [dlisFrame](QString const& folder) {
           // ExportToLAS is given only the "converted" prefix, so the expected name is made by
           // adding the cleaned name of the first frame and ".las".
           return folder + "/converted." + QString::fromStdString(LasGenerator::CleanFileNamePart(dlisFrame())) +
                  ".las";
         },
         [dlis](QString const& folder) {
           DLIS_File file(dlis);
           std::string const frame = file.GetFrameNames().front();
           // Selects every channel of the first frame.
           LasGenerator::SelectionMap const selection{{frame, file.GetChannelOBNAMEs(frame)}};
           file.ReadData(selection);
           LasGenerator generator(file, std::make_shared<ProgressCounter>());
           generator.ExportToLAS(selection, (folder + "/converted").toStdString(), IntervalSelection_Struct{});
         }},
        {"well-details JSON", named("details.json"),
         [](QString const& folder) {
           WellDetailsExporter().WriteFile(folder + "/details.json", QString(1000, QLatin1Char('w')));
         }},
    };
  }

  QTemporaryDir inputs_;
  QTemporaryDir outputs_;
  std::shared_ptr<DepthLogPass> pass_;
  std::string dlis_;
  DataContainer container_;
};

TEST_F(FileReplacement, AFullDiskLeavesThePreviousFileAndNoTemporaryFile)
{
  for (Writer const& writer : Writers())
  {
    SCOPED_TRACE(writer.name);
    // Each writer gets its own subfolder, so the listing check sees only that writer's files.
    QString const folder = outputs_.filePath(writer.name);
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    QString const destination = writer.destination(folder);
    WriteAll(destination, kOldContent);

    // Only the first kDiskRoom bytes of any file can be written, which simulates a full disk.
    Outcome const full = RunInChild([&] { writer.write(folder); }, kDiskRoom, false);
    EXPECT_TRUE(full.failed);
    EXPECT_TRUE(full.message.contains("File too large")) << full.message.toStdString();
    EXPECT_TRUE(full.message.contains(destination)) << full.message.toStdString();
    EXPECT_TRUE(full.message.endsWith("The previous file is unchanged.")) << full.message.toStdString();
    EXPECT_EQ(ReadOrMissing(destination), kOldContent);
    // The folder holds only the old destination file, so no temporary file was left behind.
    EXPECT_EQ(Entries(folder), QStringList{QFileInfo(destination).fileName()});

    // With room again the same save succeeds.
    EXPECT_NO_THROW(writer.write(folder));
    // The successful write must be larger than the disk room, which shows that the limit really
    // blocked the earlier attempt.
    EXPECT_GT(ReadOrMissing(destination).size(), static_cast<qsizetype>(kDiskRoom));
    EXPECT_EQ(Entries(folder), QStringList{QFileInfo(destination).fileName()});
  }
}

TEST_F(FileReplacement, AReadOnlyFolderAndAFolderAtTheDestinationSayWhy)
{
  for (Writer const& writer : Writers())
  {
    SCOPED_TRACE(writer.name);
    QString const readOnly = outputs_.filePath(QString(writer.name) + " read-only");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    QString const destination = writer.destination(readOnly);
    WriteAll(destination, kOldContent);
    // The folder is readable and searchable by everyone but writable by nobody.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // The write runs in a child as an unprivileged user, because root would write into the folder
    // anyway.
    Outcome const denied = RunInChild([&] { writer.write(readOnly); }, 0, true);
    // Write permission is given back at once so the temporary directory can remove the folder
    // later.
    QFile::setPermissions(readOnly, QFile::permissions(readOnly) | QFile::WriteOwner);
    EXPECT_TRUE(denied.failed);
    EXPECT_TRUE(denied.message.contains("read-only") || denied.message.contains("Permission denied"))
        << denied.message.toStdString();
    EXPECT_EQ(ReadOrMissing(destination), kOldContent);
    EXPECT_EQ(Entries(readOnly), QStringList{QFileInfo(destination).fileName()});

    QString const holder = outputs_.filePath(QString(writer.name) + " folder");
    ASSERT_TRUE(QDir().mkpath(holder));
    // A folder is created where the file would go, with one file inside it that must survive the
    // write.
    QString const folderAtDestination = writer.destination(holder);
    ASSERT_TRUE(QDir().mkpath(folderAtDestination));
    WriteAll(folderAtDestination + "/inside", kOldContent);
    try
    {
      // This write runs in the test process without limits; it must throw, and reaching the next
      // line counts as a failure.
      writer.write(holder);
      ADD_FAILURE() << "no failure";
    }
    catch (std::exception const& error)
    {
      EXPECT_TRUE(QString(error.what()).contains("folder") || QString(error.what()).contains("directory"))
          << error.what();
    }
    EXPECT_EQ(ReadOrMissing(folderAtDestination + "/inside"), kOldContent);
    // The holder keeps only that folder, so no temporary file was left next to it.
    EXPECT_EQ(Entries(holder), QStringList{QFileInfo(folderAtDestination).fileName()});
  }
}

mode_t ModeOf(QString const& path)
{
  // Only the permission, setuid, setgid and sticky bits (07777) are kept. A path that cannot be
  // stat'ed returns all of them, so it fails both mode checks below.
  struct stat status{};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0)
    return 07777;
  return status.st_mode & 07777;
}

TEST_F(FileReplacement, TheFileBeingWrittenIsNeverMoreOpenThanTheOldOne)
{
  // No creation mask: a file made wider than the old one shows as such.
  struct Unmasked
  {
    // The umask is 0 for the whole test and restored on exit, so a file created wider than 0600
    // keeps its wider bits and can be seen.
    mode_t previous = ::umask(0);
    ~Unmasked() { ::umask(previous); }
  } const unmasked;
  for (Writer const& writer : Writers())
  {
    SCOPED_TRACE(writer.name);
    QString const folder = outputs_.filePath(QString(writer.name) + " private");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString const destination = writer.destination(folder);
    WriteAll(destination, kOldContent);
    ASSERT_EQ(::chmod(QFile::encodeName(destination).constData(), 0600), 0);
    // The mode of the written file just before it takes the old one's place.
    std::optional<mode_t> whileWritten;
    // The hook runs just before the temporary file is moved onto the destination and records its
    // mode.
    TemporaryFile::BeforeMoveHook() = [&](QString const& temporary) { whileWritten = ModeOf(temporary); };
    EXPECT_NO_THROW(writer.write(folder));
    // Clearing the hook keeps it from firing in later writers or tests.
    TemporaryFile::BeforeMoveHook() = nullptr;
    ASSERT_TRUE(whileWritten.has_value());
    // No bit outside 0600 may be set; for example, 0644 & ~0600 gives 044 and fails.
    EXPECT_EQ(*whileWritten & ~mode_t{0600}, 0u) << std::oct << *whileWritten;
    // The replaced file keeps the old file's 0600.
    EXPECT_EQ(ModeOf(destination), 0600u) << std::oct << ModeOf(destination);
    EXPECT_NE(ReadOrMissing(destination), kOldContent);
  }
}

TEST_F(FileReplacement, AChainOfLinksKeepsItsLinksAndTheLastFileTakesTheContent)
{
  for (Writer const& writer : Writers())
  {
    SCOPED_TRACE(writer.name);
    QString const folder = outputs_.filePath(QString(writer.name) + " linked");
    ASSERT_TRUE(QDir().mkpath(folder));
    // destination -> middle -> real
    QString const destination = writer.destination(folder);
    QString const middle = folder + "/middle";
    QString const real = folder + "/real";
    WriteAll(real, kOldContent);
    ASSERT_TRUE(QFile::link(real, middle));
    // The chain runs destination → middle → real, and both links must still be links after the
    // write.
    ASSERT_TRUE(QFile::link(middle, destination));
    EXPECT_NO_THROW(writer.write(folder));
    EXPECT_EQ(QFileInfo(destination).symLinkTarget(), middle);
    EXPECT_EQ(QFileInfo(middle).symLinkTarget(), real);
    EXPECT_TRUE(QFileInfo(real).isFile() && !QFileInfo(real).isSymLink());
    // The new content is longer than the old one, so it landed in the real file at the end of the
    // chain.
    EXPECT_GT(ReadOrMissing(real).size(), kOldContent.size());
    QStringList expected{QFileInfo(destination).fileName(), "middle", "real"};
    QStringList entries = Entries(folder);
    expected.sort();
    entries.sort();
    EXPECT_EQ(entries, expected);
  }
}

}  // namespace
