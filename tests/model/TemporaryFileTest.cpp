/*
 * Tests of TemporaryFile, which writes under a temporary name beside its destination and then
 * moves the result over the destination. The cases check that the destination keeps its old
 * content until the move, and that an unmoved temporary file is removed. They also check that
 * unusable destinations give an empty name with a reason, that links are followed, that devices
 * are written directly, and that file modes never grow wider than the old file's. Helpers write,
 * read and list files with Qt, and a scoped umask shows modes exactly as created.
 */
#include "model/TemporaryFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <sys/stat.h>

namespace {

void WriteText(QString const& path, QByteArray const& text)
{
  QFile file(path);
  // An ASSERT in a void helper returns only from the helper, but the failure still marks the test
  // as failed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text), text.size());
}

QByteArray ReadText(QString const& path)
{
  QFile file(path);
  // A fixed marker stands for a missing file, so expectations can tell it apart from an empty one.
  if (!file.open(QIODevice::ReadOnly))
    return "<missing>";
  return file.readAll();
}

QStringList Entries(QString const& folder)
{
  // Hidden entries are listed too, so a leftover temporary file would show, and names are sorted
  // for comparison.
  return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

TEST(TemporaryFileTest, ReplacesTheDestinationFromBesideIt)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const target = folder.filePath("well.las");

  struct Case
  {
    const char* name;
    QByteArray oldContent;  // empty: no file before
    bool staleBackup;       // a "<name>.tmp" of an older program stays as it is
  };
  Case const cases[] = {
      {"new path", {}, false},
      {"existing file replaced", "old", false},
      {"a stale backup does not block the move", "old", true},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Empties the folder so each case starts only from what it sets up.
    for (QString const& entry : Entries(folder.path()))
      QFile::remove(folder.filePath(entry));
    if (!c.oldContent.isEmpty())
      WriteText(target, c.oldContent);
    if (c.staleBackup)
      WriteText(target + ".tmp", "backup");

    TemporaryFile temporary(target);
    QString const name = temporary.GetFullTemporaryFileName();
    ASSERT_FALSE(name.isEmpty()) << temporary.ErrorString().toStdString();
    // The temporary file lies in the destination's own folder.
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(target).absolutePath());
    WriteText(name, "new");
    // Until the move, the destination still holds the old content, or is absent.
    EXPECT_EQ(ReadText(target), c.oldContent.isEmpty() ? QByteArray("<missing>") : c.oldContent);
    EXPECT_TRUE(temporary.MoveTemporaryFileToDestination());
    EXPECT_EQ(ReadText(target), "new");
    QStringList expected{"well.las"};
    if (c.staleBackup)
      expected.append("well.las.tmp");
    // Only the destination is left, plus an old backup that the move neither uses nor removes.
    EXPECT_EQ(Entries(folder.path()), expected);
  }
}

TEST(TemporaryFileTest, AFileNeverMovedGoesAndTheOldOneStays)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const target = folder.filePath("well.cx1");
  WriteText(target, "old");
  // Gives the old file mode 0640, so the replaced file can be checked for the same bits.
  ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  {
    TemporaryFile temporary(target);
    WriteText(temporary.GetFullTemporaryFileName(), "half");
    EXPECT_EQ(Entries(folder.path()).size(), 2);
  }
  EXPECT_EQ(Entries(folder.path()), QStringList{"well.cx1"});
  EXPECT_EQ(ReadText(target), "old");

  // A replaced file keeps its permissions.
  TemporaryFile temporary(target);
  WriteText(temporary.GetFullTemporaryFileName(), "new");
  ASSERT_TRUE(temporary.MoveTemporaryFileToDestination());
  // Qt also reports user bits; the mask keeps only the owner, group and other bits.
  QFileDevice::Permissions const modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFile::permissions(target) & modeBits, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST(TemporaryFileTest, DestinationsWithoutAFileToMakeSayWhy)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  WriteText(folder.filePath("sub/inside"), "kept");
  struct Case
  {
    QString destination;
    QString cause;
  };
  Case const cases[] = {
      {folder.filePath("missing/well.las"), "the folder " + folder.filePath("missing") + " does not exist"},
      {folder.filePath("sub"), folder.filePath("sub") + " is a folder"},
      {folder.filePath("sub/"), "no file name given"},
      {QString(), "no file name given"},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.destination.toStdString());
    TemporaryFile temporary(c.destination);
    EXPECT_TRUE(temporary.GetFullTemporaryFileName().isEmpty());
    EXPECT_EQ(temporary.ErrorString(), c.cause);
    // With no temporary file the move fails, and FailureMessage joins the caller's text and the
    // reason with a colon.
    EXPECT_FALSE(temporary.MoveTemporaryFileToDestination());
    EXPECT_EQ(temporary.FailureMessage("Unable to write"), "Unable to write: " + c.cause);
  }
  // No case left anything behind, and the existing folder content is untouched.
  EXPECT_EQ(Entries(folder.path()), QStringList{"sub"});
  EXPECT_EQ(ReadText(folder.filePath("sub/inside")), "kept");
}

TEST(TemporaryFileTest, TheMessageTellsOfThePreviousFileOnlyWhenThereIsOne)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const target = folder.filePath("well.las");
  TemporaryFile absent(target);
  // With no previous file, the message is only the text and the system error.
  EXPECT_EQ(absent.FailureMessage("Unable to write " + target, TemporaryFile::SystemErrorText(ENOSPC)),
            "Unable to write " + target + ": No space left on device");
  WriteText(target, "old");
  TemporaryFile present(target);
  // Once the destination exists, the message adds that the previous file is unchanged.
  EXPECT_EQ(present.FailureMessage("Unable to write " + target, TemporaryFile::SystemErrorText(EFBIG)),
            "Unable to write " + target + ": File too large. The previous file is unchanged.");
}

TEST(TemporaryFileTest, LinksAreFollowedAndDevicesWrittenDirectly)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const target = folder.filePath("real.las");
  QString const link = folder.filePath("link.las");
  WriteText(target, "old");
  // link.las points at real.las.
  ASSERT_TRUE(QFile::link(target, link));
  {
    TemporaryFile temporary(link);
    WriteText(temporary.GetFullTemporaryFileName(), "new");
    ASSERT_TRUE(temporary.MoveTemporaryFileToDestination());
  }
  // The move writes through the link: the link stays a link, and the file it names gets the new
  // content.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadText(target), "new");
  EXPECT_EQ(Entries(folder.path()), (QStringList{"link.las", "real.las"}));

  if (!QFileInfo::exists("/dev/null"))
    GTEST_SKIP() << "no /dev/null";
  TemporaryFile device("/dev/null");
  // A device is written in place, so the temporary name is the device itself, and the move still
  // reports success.
  EXPECT_EQ(device.GetFullTemporaryFileName(), "/dev/null");
  EXPECT_TRUE(device.MoveTemporaryFileToDestination());
}

// Sets the file-creation mask for one scope: with none, a file created
// wider than asked shows.
class ScopedUmask
{
public:
  // umask sets the new mask and returns the old one, which the destructor puts back.
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(ScopedUmask const&) = delete;
  ScopedUmask& operator=(ScopedUmask const&) = delete;

private:
  mode_t previous_;
};

mode_t ModeOf(QString const& path)
{
  struct stat status{};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0)
    return 07777;
  return status.st_mode & 07777;
}

TEST(TemporaryFileTest, TheNewFileIsNeverMoreOpenThanTheOldOne)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const target = folder.filePath("well.cx1");
  // With a zero mask, the modes seen are exactly the ones the code asks for.
  ScopedUmask const unmasked(0);
  struct Case
  {
    mode_t old;          // 0: no file before
    mode_t whileWritten;  // the temporary file's mode from its creation on
    mode_t after;
  };
  // Old modes that let the owner write carry over unchanged from creation to the end, and without
  // an old file the mode is 0666 throughout.
  Case const cases[] = {
      {0600, 0600, 0600},
      {0640, 0640, 0640},
      {0604, 0604, 0604},
      {0755, 0755, 0755},
      // The writer needs to write: the owner may, nobody else gains anything.
      {0400, 0600, 0400},
      {0, 0666, 0666},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.old));
    QFile::remove(target);
    if (c.old != 0)
    {
      WriteText(target, "old");
      ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.old), 0);
    }
    mode_t beforeMove = 0;
    // The hook records the temporary file's mode just before the move. It is global, so it is
    // cleared after use, while beforeMove still exists.
    TemporaryFile::BeforeMoveHook() = [&](QString const& temporary) { beforeMove = ModeOf(temporary); };
    TemporaryFile temporary(target);
    QString const name = temporary.GetFullTemporaryFileName();
    ASSERT_FALSE(name.isEmpty());
    // The mode is already right when the file is created, not only after writing.
    EXPECT_EQ(ModeOf(name), c.whileWritten);
    WriteText(name, "new");
    EXPECT_TRUE(temporary.MoveTemporaryFileToDestination());
    TemporaryFile::BeforeMoveHook() = nullptr;
    EXPECT_EQ(beforeMove, c.whileWritten);
    EXPECT_EQ(ModeOf(target), c.after);
    EXPECT_EQ(ReadText(target), "new");
  }
}

TEST(TemporaryFileTest, AChainOfLinksEndsInTheLastFile)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Case
  {
    const char* name;
    QStringList chain;  // each entry a link to the next; the last one the file
    bool lastExists;
  };
  Case const cases[] = {
      {"two links", {"link", "middle", "real"}, true},
      {"two links, one through a folder", {"link", "sub/middle", "real"}, true},
      {"two links to no file yet", {"link", "middle", "real"}, false},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Removes the previous case's tree, links and all.
    QDir(folder.filePath("case")).removeRecursively();
    QDir const root(folder.filePath("case"));
    ASSERT_TRUE(QDir().mkpath(root.filePath("sub")));
    // Creates each entry as a link to the next one; the last entry is a plain file or absent.
    for (qsizetype i = 0; i + 1 < c.chain.size(); ++i)
      ASSERT_TRUE(QFile::link(root.filePath(c.chain[i + 1]), root.filePath(c.chain[i])));
    QString const last = root.filePath(c.chain.last());
    if (c.lastExists)
      WriteText(last, "old");
    {
      TemporaryFile temporary(root.filePath(c.chain.first()));
      QString const name = temporary.GetFullTemporaryFileName();
      ASSERT_FALSE(name.isEmpty()) << temporary.ErrorString().toStdString();
      // The temporary file is made in the folder of the last file in the chain, not of the first
      // link.
      EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(last).absolutePath());
      WriteText(name, "new");
      ASSERT_TRUE(temporary.MoveTemporaryFileToDestination()) << temporary.ErrorString().toStdString();
    }
    for (qsizetype i = 0; i + 1 < c.chain.size(); ++i)
    {
      EXPECT_TRUE(QFileInfo(root.filePath(c.chain[i])).isSymLink()) << c.chain[i].toStdString();
      // Every link still points where it did.
      EXPECT_EQ(QFileInfo(root.filePath(c.chain[i])).symLinkTarget(), root.filePath(c.chain[i + 1]));
    }
    EXPECT_FALSE(QFileInfo(last).isSymLink());
    EXPECT_EQ(ReadText(last), "new");
    // Reading through the first link reaches the new content.
    EXPECT_EQ(ReadText(root.filePath(c.chain.first())), "new");
  }
}

}  // namespace
