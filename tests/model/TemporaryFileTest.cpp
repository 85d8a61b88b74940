#include "model/TemporaryFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void WriteText(QString const& path, QByteArray const& text)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text), text.size());
}

QByteArray ReadText(QString const& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return "<missing>";
  return file.readAll();
}

// Writes `text` through a TemporaryFile for `destination` and returns the move's result
// together with the temporary folder, which must be gone once the object is.
std::pair<bool, QString> WriteThrough(QString const& destination, QByteArray const& text)
{
  TemporaryFile temporary(destination);
  QString const name = temporary.GetFullTemporaryFileName();
  EXPECT_FALSE(name.isEmpty());
  EXPECT_EQ(QFileInfo(name).fileName(), QFileInfo(destination).fileName());
  WriteText(name, text);
  bool const moved = temporary.MoveTemporaryFileToDestination();
  return {moved, QFileInfo(name).absolutePath()};
}

TEST(TemporaryFileTest, ReplacesTheDestinationOnlyWhenTheMoveSucceeds)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const target = folder.filePath("well.las");

  struct Case
  {
    const char* name;
    QByteArray oldContent;  // empty: no file before
    bool staleBackup;
    QString destination;
    bool expectMoved;
  };
  Case const cases[] = {
      {"new path", {}, false, target, true},
      {"existing file replaced", "old", false, target, true},
      {"stale backup blocks the move", "old", true, target, false},
      {"missing folder", {}, false, folder.filePath("missing/well.las"), false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(target);
    QFile::remove(target + ".tmp");
    if (!c.oldContent.isEmpty())
      WriteText(target, c.oldContent);
    if (c.staleBackup)
      WriteText(target + ".tmp", "backup");

    auto const [moved, temporaryFolder] = WriteThrough(c.destination, "new");

    EXPECT_EQ(moved, c.expectMoved);
    EXPECT_FALSE(QDir(temporaryFolder).exists());
    if (c.expectMoved) {
      EXPECT_EQ(ReadText(c.destination), "new");
      EXPECT_FALSE(QFile::exists(c.destination + ".tmp"));
    } else if (c.staleBackup) {
      EXPECT_EQ(ReadText(target), c.oldContent);
      EXPECT_EQ(ReadText(target + ".tmp"), "backup");
    } else {
      EXPECT_FALSE(QFile::exists(c.destination));
    }
  }
}

TEST(TemporaryFileTest, AFolderAtTheDestinationIsNeverMovedAside)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString const destination = folder.filePath("well.las");
  ASSERT_TRUE(QDir(folder.path()).mkdir("well.las"));
  WriteText(destination + "/inside", "kept");

  EXPECT_FALSE(WriteThrough(destination, "new").first);
  EXPECT_TRUE(QFileInfo(destination).isDir());
  EXPECT_EQ(ReadText(destination + "/inside"), "kept");
  EXPECT_FALSE(QFile::exists(destination + ".tmp"));
}

TEST(TemporaryFileTest, NoTemporaryFolderGivesAnEmptyNameAndNoMove)
{
  QByteArray const saved = qgetenv("TMPDIR");
  qputenv("TMPDIR", "/nonexistent-folder-for-temporary-files");
  {
    TemporaryFile temporary(QDir::temp().filePath("x.las"));
    EXPECT_TRUE(temporary.GetFullTemporaryFileName().isEmpty());
    EXPECT_FALSE(temporary.MoveTemporaryFileToDestination());
  }
  if (saved.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", saved);
}

}  // namespace
