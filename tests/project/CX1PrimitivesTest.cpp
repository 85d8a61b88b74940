/*
 * Exercises CX1SaveFile and CX1LoadFile on small files in a temporary folder, checking exact byte
 * sizes and offsets as well as the values read back. Files are built either by the save class or
 * by hand with projecttest::Bytes. Reader puts a valid header in front of a body, and LoadError
 * runs LoadMain to capture the message it throws. The byte walks rely on a 29-byte header and on
 * strings that carry a two-byte length. They also rely on sections made of a marker byte 1, a
 * 4-byte size that counts itself, the name and the payload, with a 0 byte ending the block.
 */
#include "ProjectTestSupport.h"

#include "model/DataContainer.h"
#include "project/CX1LoadFile.h"
#include "project/CX1SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using projecttest::Bytes;
using projecttest::ReadAll;
using projecttest::WriteAll;
using ::testing::HasSubstr;

namespace {

class CX1FileTest : public ::testing::Test
{
protected:
  QString Path(QString const& name = "p.cx1") const { return dir_.filePath(name); }

  // Writes bytes after a valid header and opens a reader on them.
  std::unique_ptr<CX1LoadFile> Reader(Bytes const& body)
  {
    Bytes bytes;
    bytes.header().raw(body.data());
    // Every call rewrites the same r.cx1, so only the latest reader's bytes exist on disk.
    WriteAll(Path("r.cx1"), QByteArray::fromStdString(bytes.data()));
    return std::make_unique<CX1LoadFile>(Path("r.cx1").toStdString());
  }

  std::string LoadError(Bytes const& bytes)
  {
    WriteAll(Path("h.cx1"), QByteArray::fromStdString(bytes.data()));
    try
    {
      CX1LoadFile file(Path("h.cx1").toStdString());
      file.LoadMain(container_);
    }
    catch (std::exception const& error)
    {
      return error.what();
    }
    return "";
  }

  QTemporaryDir dir_;
  DataContainer container_;
};

std::int32_t IntAt(QByteArray const& bytes, qsizetype offset)
{
  std::int32_t value = 0;
  std::memcpy(&value, bytes.constData() + offset, 4);
  return value;
}

TEST_F(CX1FileTest, EmptyProjectHasTheHeaderAndMainBlockOnly)
{
  projecttest::Save(Path(), container_, -1, {});
  QByteArray const bytes = ReadAll(Path());
  Bytes expected;
  // PERFORATIONS_DATA's size of 27 is 4 size bytes, plus 2 + 17 for the name, plus 4 for its zero
  // count.
  expected.header().str("MAIN").u8(1).i32(27).str("PERFORATIONS_DATA").i32(0);
  ASSERT_EQ(bytes.size(), 383);
  EXPECT_EQ(bytes.left(static_cast<qsizetype>(expected.size())).toStdString(), expected.data());

  // Walk the sections of the block: their sizes, in order.
  std::vector<int> sizes;
  // Skips the 29-byte header and the 6 bytes of "MAIN" (a 2-byte length and 4 characters). Each
  // step reads the marker, reads the size at +1 and jumps 1 + size, stopping at the 0 byte.
  qsizetype position = 29 + 6;
  while (bytes.at(position) == 1)
  {
    int const size = IntAt(bytes, position + 1);
    sizes.push_back(size);
    position += 1 + size;
  }
  EXPECT_EQ(sizes, (std::vector<int>{27, 25, 68, 30, 29, 29, 33, 30, 26, 22, 17}));
  EXPECT_EQ(position, 382);
  EXPECT_EQ(bytes.at(382), 0);
  // The current key without a survey is -1.
  qsizetype const key = bytes.indexOf("CURRENT_SURVEY_KEY_DATA") + 23;
  EXPECT_EQ(IntAt(bytes, key), -1);
}

TEST_F(CX1FileTest, SurveyWithoutDataIsA312ByteRecord)
{
  container_.AddSurvey(0, "Alpha");
  {
    CX1SaveFile file(Path().toStdString());
    file.SaveSurveyNamesAndKeys(0, "Alpha");
    container_.WriteState_DataContainer(0, file);
    file.close();
  }
  QByteArray const bytes = ReadAll(Path());
  EXPECT_EQ(bytes.size() - 29, 312);
  // Here no marker byte comes first, and the record starts with its size. 41 is 4 size bytes, plus
  // 2 + 24 for SURVEY_NAME_AND_KEY_DATA, plus 4 for the key, plus 2 + 5 for Alpha.
  EXPECT_EQ(IntAt(bytes, 29), 41);
  // Stepping back 6 over the name length and the size field reads that section's size.
  qsizetype const parameters = bytes.indexOf("INTERPRETATION_ZONES_PARAMETERS_DATA") - 6;
  EXPECT_EQ(IntAt(bytes, parameters), 80);

  CX1LoadFile file(Path().toStdString());
  auto const [key, name] = file.LoadSurveyNamesAndKeys();
  EXPECT_EQ(key, 0);
  EXPECT_EQ(name, "Alpha");
  file.LoadDataContainer();
  SURVEY_DATA_Struct const survey = file.LoadSurveyData();
  EXPECT_TRUE(survey.interpretation_zones.isEmpty());
  EXPECT_FLOAT_EQ(survey.interpretation_parameters.GetVpcf(), 0.83f);
  // The two log-pass maps and the storage map are each empty, and the reading ends exactly at the
  // end of the file.
  EXPECT_EQ(file.LoadGenericLogPassMap(), 0u);
  EXPECT_EQ(file.LoadGenericLogPassMap(), 0u);
  EXPECT_EQ(file.LoadDataStorageMap(), 0u);
  EXPECT_EQ(file.tell(), file.size());
}

TEST_F(CX1FileTest, ColoursAndPensRoundTripWithoutAlpha)
{
  {
    CX1SaveFile file(Path().toStdString());
    file.SaveColor(QColor(10, 20, 30, 128));
    QPen pen(QColor(1, 2, 3));
    pen.setWidth(3);
    pen.setStyle(Qt::DashDotLine);
    pen.setCapStyle(Qt::RoundCap);
    file.SavePen(pen);
    file.SaveString(std::string());
    file.SaveDataVector({});
    file.close();
  }
  QByteArray const bytes = ReadAll(Path());
  // The 12 bytes are three 4-byte colour components; 17 are for the pen, 2 for the empty string's
  // length and 4 for the empty vector.
  EXPECT_EQ(bytes.size(), 29 + 12 + 17 + 2 + 4);
  CX1LoadFile file(Path().toStdString());
  QColor const color = file.LoadColor();
  // Alpha is not stored, so 128 comes back as an opaque 255; the pen's cap style is not stored
  // either and comes back as QPen's default.
  EXPECT_EQ(color, QColor(10, 20, 30));
  EXPECT_EQ(color.alpha(), 255);
  QPen const pen = file.LoadPen();
  EXPECT_EQ(pen.color(), QColor(1, 2, 3));
  EXPECT_EQ(pen.width(), 3);
  EXPECT_EQ(pen.style(), Qt::DashDotLine);
  EXPECT_EQ(pen.capStyle(), QPen().capStyle());
  EXPECT_EQ(file.LoadString(), "");
  EXPECT_TRUE(file.LoadDataVector()->empty());
}

TEST_F(CX1FileTest, OutOfRangeColourComponentsReadAsInvalid)
{
  struct Case
  {
    int r, g, b;
    bool valid;
  };
  for (Case const c : {Case{0, 0, 256, false}, Case{-1, 0, 0, false}, Case{255, 0, 0, true}})
  {
    auto file = Reader(Bytes().i32(c.r).i32(c.g).i32(c.b));
    EXPECT_EQ(file->LoadColor().isValid(), c.valid) << c.r << " " << c.g << " " << c.b;
  }
}

TEST_F(CX1FileTest, SurveyDataMarkerSkipsToItsZeroByte)
{
  // LoadDataContainer consumes 7, 7 and the 0, leaving the 9 as the next byte.
  auto file = Reader(Bytes().u8(7).u8(7).u8(0).u8(9));
  file->LoadDataContainer();
  EXPECT_EQ(file->tell(), 29u + 3u);
}

TEST_F(CX1FileTest, HeaderChecks)
{
  struct Case
  {
    Bytes bytes;
    std::string error;
  };
  // header(version, extension length) is used throughout. Versions other than 3 are refused, and a
  // longer magic word is reported as outdated. Extension bytes are skipped, so the MAIN block
  // after 5 of them loads, while an extension longer than the file runs out of bytes.
  std::vector<Case> const cases = {
      {Bytes().header(2), "Unsupported CX1 version. File version is: 2. Currently supported version is: 3"},
      {Bytes().header(4), "Unsupported CX1 version. File version is: 4. Currently supported version is: 3"},
      {Bytes().raw("FILEFORMAT_MAGIC_WORX").i32(3).i32(0), "File format outdated"},
      {Bytes().raw("FILEFORMAT_MAGIC_WOR"), "Reached premature end-of-file"},
      {Bytes().header(3, -1), "Invalid .cx1 file. Header extension length: -1"},
      {Bytes().header(3, 0).str("MAIX"),
       "bool CX1LoadFile::LoadMagicWord(const std::string&): Invalid .cx1 file. Expected magic word: MAIN. "
       "Actual magic word: MAIX"},
      {Bytes().header(3, 5).raw("\x01\x02\x03\x04\x05").str("MAIN").u8(1).i32(30).str("SURVEY_MAP_SIZE_DATA").i32(2).u8(0),
       ""},
      {Bytes().header(3, 50).raw("12345"), "Reached premature end-of-file"},
  };
  for (Case const& c : cases)
  {
    if (c.error.empty())
      EXPECT_EQ(LoadError(c.bytes), "");
    else
      EXPECT_THAT(LoadError(c.bytes), HasSubstr(c.error));
  }
}

TEST_F(CX1FileTest, PrematureEndCarriesTheStreamErrorCode)
{
  auto file = Reader(Bytes().u8(1));
  try
  {
    file->LoadInt();
    FAIL() << "no failure";
  }
  catch (std::ios_base::failure const& failure)
  {
    EXPECT_THAT(failure.what(), HasSubstr("Reached premature end-of-file"));
    // The ios_base::failure carries error code 1, which ProjectDamageTest also expects when a load
    // is cut short.
    EXPECT_EQ(failure.code().value(), 1);
  }
}

TEST_F(CX1FileTest, UnknownSectionsAreSkippedBySize)
{
  // An unknown section holding bytes 0 and 1 between two known ones.
  Bytes bytes;
  bytes.header().str("MAIN");
  // The size 4 + 2 + 1 + 4 covers the size field, the name length, "X" and four payload bytes, so
  // the reader jumps over the section and still finds CURRENT_SURVEY_KEY_DATA.
  bytes.u8(1).i32(4 + 2 + 1 + 4).str("X").u8(0).u8(1).u8(0).u8(1);
  bytes.u8(1).i32(33).str("CURRENT_SURVEY_KEY_DATA").i32(5);
  bytes.u8(0);
  WriteAll(Path(), QByteArray::fromStdString(bytes.data()));
  CX1LoadFile file(Path().toStdString());
  auto const [key, count] = file.LoadMain(container_);
  EXPECT_EQ(key, 5);
  EXPECT_EQ(count, 0);
}

TEST_F(CX1FileTest, TextsAreLimitedTo65535Bytes)
{
  std::string const longest(65535, 'x');
  {
    CX1SaveFile file(Path().toStdString());
    file.SaveString(longest);
    try
    {
      // The refused text writes nothing, so the file holds only the 65535-byte string, as tell()
      // == size() shows below.
      file.SaveString(std::string(70000, 'y'));
      FAIL() << "no failure";
    }
    catch (std::length_error const& error)
    {
      EXPECT_STREQ(error.what(), "Text too long for the project file (70000 bytes, at most 65535)");
    }
    file.close();
  }
  CX1LoadFile file(Path().toStdString());
  EXPECT_EQ(file.LoadString(), longest);
  EXPECT_EQ(file.tell(), file.size());
}

TEST_F(CX1FileTest, FailedWritesThrow)
{
  if (!QFile::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  // Writing 1 << 20 floats to /dev/full must throw ios_base::failure somewhere between the write
  // and close().
  EXPECT_THROW(
      {
        CX1SaveFile file("/dev/full");
        file.SaveDataVector(std::vector<float>(1 << 20));
        file.close();
      },
      std::ios_base::failure);
  EXPECT_THROW(CX1SaveFile(Path("missing/folder.cx1").toStdString()), std::ios_base::failure);
}

TEST_F(CX1FileTest, SavingReplacesTheDestinationOnlyWithACompleteFile)
{
  container_.SetWellName("W");
  QString const destination = Path("well.cx1");
  WriteAll(destination, "previous");
  SaveProjectFile(destination, container_, std::nullopt, {});
  EXPECT_NE(ReadAll(destination), QByteArray("previous"));
  EXPECT_FALSE(QFile::exists(destination + ".tmp"));

  // A text too long fails the save and leaves the previous file.
  QByteArray const before = ReadAll(destination);
  container_.SetWellName(QString(70000, 'n'));
  EXPECT_THROW(SaveProjectFile(destination, container_, std::nullopt, {}), std::length_error);
  EXPECT_EQ(ReadAll(destination), before);

  // A backup an older version left is no obstacle and stays as it was.
  container_.SetWellName("W2");
  WriteAll(destination + ".tmp", "stale");
  SaveProjectFile(destination, container_, std::nullopt, {});
  EXPECT_NE(ReadAll(destination), before);
  EXPECT_EQ(ReadAll(destination + ".tmp"), QByteArray("stale"));

  // A missing folder fails with the cause.
  try
  {
    SaveProjectFile(Path("missing/x.cx1"), container_, std::nullopt, {});
    FAIL() << "no failure";
  }
  catch (std::runtime_error const& error)
  {
    EXPECT_EQ(std::string(error.what()), ("Unable to save the project to " + Path("missing/x.cx1") +
                                          ": the folder " + Path("missing") + " does not exist")
                                             .toStdString());
  }
}

TEST_F(CX1FileTest, UnicodePathsOpen)
{
  // Non-ASCII characters reach the file open as UTF-8 through toStdString.
  QString const path = Path("Brønn ✓.cx1");
  projecttest::Save(path, container_, -1, {});
  EXPECT_NO_THROW(CX1LoadFile(path.toStdString()));
}

}  // namespace
