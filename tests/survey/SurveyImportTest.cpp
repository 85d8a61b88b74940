// Reading survey stations from delimited text files: the column parser, the
// importer dialog and its line-numbered viewer.
#include "survey/PlainTextViewer.h"
#include "survey/SurveyImporter.h"
#include "survey/TextFile.h"

#include "model/core/CoreTestSupport.h"
#include "model/core/NumberSpinBox.h"
#include "model/core/SettingsSingleton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;
using Columns = std::vector<std::vector<std::string>>;

// Answers every modal window that comes up while it lives.
class ModalAnswerer
{
public:
  // The timer polls every 10 ms, so it only fires while an event loop runs, such as the one a
  // modal exec() starts. The lambda captures this, so the object must stay where it was built.
  explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
  {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // activeModalWidget() is null when no modal window is open; then nothing is called.
      if (QWidget* modal = QApplication::activeModalWidget())
        answer_(modal);
    });
    timer_.start();
  }

private:
  // answer_ is declared before timer_, so on destruction the timer is destroyed and stopped first,
  // while the callback it uses still exists.
  std::function<void(QWidget*)> answer_;
  QTimer timer_;
};

// Records and closes the information boxes.
struct Notices
{
  // texts is declared before answerer, so the list exists before the timer can fire and outlives
  // it on destruction.
  QStringList texts;
  ModalAnswerer answerer{[this](QWidget* modal) {
    // Modal windows other than message boxes are left alone, so another answerer can deal with
    // them.
    if (auto* box = qobject_cast<QMessageBox*>(modal))
    {
      texts << box->windowTitle() + ": " + box->text();
      // Accepting closes the box and ends its exec(), so the code that showed it carries on.
      box->accept();
    }
  }};
};

class SurveyImportTest : public cxtest::DefaultSettingsTest
{
protected:
  // Each test starts in metric depth with the US number format; a test that needs another format
  // switches it itself.
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
  }

  // The QFile closes when it goes out of scope at return, so the content is on disk before the
  // caller opens the path. EXPECT rather than ASSERT lets the test go on and fail later on the
  // content.
  QString Write(QString const& name, QByteArray const& content)
  {
    QString const path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }

  Columns Parse(QByteArray const& content, std::string const& delimiters, int firstLine,
                QStringList* notices)
  {
    // Notices is created before the TextFile and kept through ParseData, so any information box
    // shown while parsing is recorded and closed. Its texts are copied out before it is destroyed.
    Notices seen;
    TextFile file(Write("parse.txt", content).toStdString(), delimiters, firstLine);
    EXPECT_TRUE(file.Is_Open());
    Columns columns = file.ParseData();
    *notices = seen.texts;
    return columns;
  }

  // An importer whose file dialog is answered with `path` (empty: cancelled).
  std::unique_ptr<SurveyImporter> OpenImporter(QString const& path)
  {
    // chooser lives until this function returns, which covers the file dialog the SurveyImporter
    // constructor opens, so that dialog is answered before make_unique returns.
    ModalAnswerer chooser([path](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal))
      {
        if (path.isEmpty())
          dialog->reject();
        else
        {
          // Typed, not selected: selectFile() leaves the name box alone once it has
          // the focus, and the dialog would then only open the folder.
          dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
          // accept is invoked by its name through the meta-object.
          QMetaObject::invokeMethod(dialog, "accept");
        }
      }
    });
    return std::make_unique<SurveyImporter>();
  }

  static void Set(SurveyImporter& importer, int firstLine, int md, int incl, int azi)
  {
    importer.findChild<QSpinBox*>("sb_first_data_line")->setValue(firstLine);
    importer.findChild<QSpinBox*>("sb_md")->setValue(md);
    importer.findChild<QSpinBox*>("sb_incl")->setValue(incl);
    importer.findChild<QSpinBox*>("sb_azi")->setValue(azi);
  }

  // Each test gets a fresh temporary folder, and all files written there are removed with it.
  QTemporaryDir dir;
};

// Error and notice texts are compared exactly, including their spelling and doubled question
// marks.
QString const kNoColumns =
    "Not enough data column in imported data. Did you correctly specify the line number of the "
    "first data row??";
QString const kPrematureEnd =
    "Survey Import: Premature end of import. Confirm that all data has been imported";

}  // namespace

// The cases show the splitting rules. Fields are trimmed of spaces and a trailing CR. A run of
// spaces counts as one break, but a run of tabs with "\t" alone, or of commas, yields empty
// fields. For example, "100\t\t45" gives three fields with "\t" and two with "\t ". An empty line
// gives no fields, while blanks with "," give one empty field.
TEST(TextFileTest, LinesSplitIntoTrimmedFields)
{
  struct Case
  {
    char const* line;
    std::string delimiters;
    Fields expected;
  };
  std::vector<Case> const cases{
      {"100  0.5\t45", "\t ", {"100", "0.5", "45"}},
      {"  100 0.5 45  ", " ", {"100", "0.5", "45"}},
      {"100 0.5 45\r", "\t ", {"100", "0.5", "45"}},
      {"100 0.5 45 \r", "\t ", {"100", "0.5", "45"}},
      {" 100 , 0.5 ,45\r", ",", {"100", "0.5", "45"}},
      {"100,,45", ",", {"100", "", "45"}},
      {", ,x", ",", {"", "", "x"}},
      {"100,0,", ",", {"100", "0", ""}},
      {"100\t\t45", "\t", {"100", "", "45"}},
      {"100;;45", ";", {"100", "", "45"}},
      {"100\t\t45", "\t ", {"100", "45"}},
      {"100   0.5", " ", {"100", "0.5"}},
      {"", "\t ", {}},
      {"   ", " ", {}},
      {"   ", ",", {""}},
      {"a b\tc", "\t", {"a b", "c"}},
  };
  for (Case const& c : cases)
  {
    // Only the delimiters of the file object count here, not its file.
    TextFile const splitter("", c.delimiters, 0);
    // A second line is appended so the check also shows that ParseTextLine stops at the first line
    // feed.
    std::istringstream stream(std::string(c.line) + "\nnext line\n");
    EXPECT_EQ(splitter.ParseTextLine(stream), c.expected) << '"' << c.line << '"';
  }
  // With an empty path the file is not open, but splitting still works. A stream already at its
  // end gives no fields.
  TextFile const splitter("", " ", 0);
  EXPECT_FALSE(splitter.Is_Open());
  std::istringstream atEnd("");
  EXPECT_EQ(splitter.ParseTextLine(atEnd), Fields{});
}

// ParseData returns the data transposed, one vector per column. The first line number counts from
// 1, and 0 acts like 1. The long footer (seven fields after a blank line) raises kPrematureEnd.
// The one-field footer and a trailing blank line end the block silently. A first line past the end
// gives no columns and no notice.
TEST_F(SurveyImportTest, DataBlockEndsAtTheFirstLineOfAnotherWidth)
{
  struct Case
  {
    char const* name;
    QByteArray content;
    std::string delimiters;
    int firstLine;
    Columns expected;
    QStringList notices;
  };
  std::vector<Case> const cases{
      {"two header lines, trailing blank line",
       "MD INCL AZI\nm deg deg\n100 0 0\n200 1.5 45\n\n", "\t ", 3,
       {{"100", "200"}, {"0", "1.5"}, {"0", "45"}}, {}},
      {"CR LF and blanks", "  100\t0 \t0\r\n200 1.5 45 \r\n", "\t ", 0,
       {{"100", "200"}, {"0", "1.5"}, {"0", "45"}}, {}},
      {"no line feed after the last line", "100 0 0\n200 1 2", " ", 1,
       {{"100", "200"}, {"0", "1"}, {"0", "2"}}, {}},
      {"short footer", "100\t0\t0\n200\t1\t2\nEnd of survey file\n", "\t", 1,
       {{"100", "200"}, {"0", "1"}, {"0", "2"}}, {}},
      {"long footer", "100 0 0\n200 1 2\n\nThis survey was run by the contractor\n", " ", 1,
       {{"100", "200"}, {"0", "1"}, {"0", "2"}}, {kPrematureEnd}},
      {"empty comma field is a cell", "100,0,0\n200,,45\n300,2,50\n", ",", 1,
       {{"100", "200", "300"}, {"0", "", "2"}, {"0", "45", "50"}}, {}},
      {"empty tab field is a cell", "100\t0\t0\n\t1\t45\n", "\t", 1,
       {{"100", ""}, {"0", "1"}, {"0", "45"}}, {}},
      {"empty file", "", " ", 1, {}, {}},
      {"first data line beyond the end", "100 0 0\n", " ", 5, {}, {}},
  };
  for (Case const& c : cases)
  {
    QStringList notices;
    EXPECT_EQ(Parse(c.content, c.delimiters, c.firstLine, &notices), c.expected) << c.name;
    EXPECT_EQ(notices, c.notices) << c.name;
  }
}

// The first two lines are headers. "1,200" is read as 1200 under the US format, and the padded
// first data line is trimmed.
TEST_F(SurveyImportTest, ImporterReadsTheChosenColumns)
{
  QString const path = Write("survey.txt",
                             "Well A survey\r\nMD\tINCL\tAZI\r\n"
                             "  100.5\t0.25\t10 \r\n"
                             "1,200\t1.5\t45\r\n"
                             "1300\t2\t350.5\r\n");
  std::unique_ptr<SurveyImporter> importer = OpenImporter(path);
  EXPECT_EQ(importer->windowTitle(), "Survey Importer");
  EXPECT_EQ(importer->GetFileName(), path);
  // After a file is chosen, the stored import path is the file's folder, not the file itself.
  EXPECT_EQ(SettingsSingleton::Instance()->GetSurveyImportPath(), QFileInfo(path).path());
  EXPECT_TRUE(importer->findChild<QPlainTextEdit*>("plain_text_edit")
                  ->toPlainText()
                  .contains("1,200\t1.5\t45"));
  // The defaults are whitespace separation and columns 1, 2 and 3 for MD, inclination and azimuth.
  EXPECT_EQ(importer->GetSeparator(), "\t ");
  EXPECT_EQ(importer->GetMdColumnNumber(), 1);
  EXPECT_EQ(importer->GetInclColumnNumber(), 2);
  EXPECT_EQ(importer->GetAziColumnNumber(), 3);

  // Setting the first data line to 3 skips both header lines; with a lower value the header text
  // would reach number conversion.
  importer->findChild<QSpinBox*>("sb_first_data_line")->setValue(3);
  std::vector<DirectionalSurveyItem> const expected{
      {Depth(100.5), 0.25f, 10.f}, {Depth(1200), 1.5f, 45.f}, {Depth(1300), 2.f, 350.5f}};
  EXPECT_EQ(importer->GetSurvey(), expected);

  // Columns in another order; feet convert to metres, angles stay as written.
  Set(*importer, 3, 1, 3, 2);
  // The depth unit is switched after the columns are set but before GetSurvey, which shows that
  // the unit is read when the survey is built. 1300 is therefore taken as feet.
  UseUnitAndFormat(false, US);
  std::vector<DirectionalSurveyItem> const swapped = importer->GetSurvey();
  ASSERT_EQ(swapped.size(), 3u);
  EXPECT_DOUBLE_EQ(swapped[2].md.GetValue_metric(), 1300 * 0.30480000376701355);
  EXPECT_EQ(swapped[2].inclination, 350.5f);
  EXPECT_EQ(swapped[2].azimuth, 2.f);
}

TEST_F(SurveyImportTest, LineAndColumnNumbersAreReadInTheSettingsFormat)
{
  // Typed line and column numbers: a decimal, a misplaced group separator or
  // a sign is shown as refused and "Import" waits; a number grouped as the
  // format groups is taken.
  QString const path = Write("numbers.txt", "MD INCL AZI\n100 1 10\n200 2 20\n");
  struct Case
  {
    Separator_Selection format;
    const char* text;
    bool refused;
    int value;  // a refused text keeps the last number typed ("2" of "2,5"), never 25
  };
  Case const cases[] = {
      {US, "2,5", true, 2},           {US, "2.5", true, 2},          {US, "-1", true, 0},
      {US, "1,000", false, 1000},     {INTERNATIONAL, "2.5", true, 2}, {INTERNATIONAL, "2,5", true, 2},
      {INTERNATIONAL, "1.000", false, 1000}, {ALTERNATIVE_INTERNATIONAL, "1 000", false, 1000},
      {US, "2", false, 2},
  };
  // A new importer per case means every case starts from the default spin box values.
  for (Case const& c : cases)
  {
    SCOPED_TRACE(std::string(c.text) + " under " + std::to_string(int(c.format)));
    UseUnitAndFormat(true, c.format);
    std::unique_ptr<SurveyImporter> importer = OpenImporter(path);
    // The importer is shown so that focus and key clicks reach the spin box.
    importer->show();
    QPushButton* import = nullptr;
    for (QAbstractButton* button : importer->findChild<QDialogButtonBox*>("button_box")->buttons())
      if (button->text() == "Import")
        import = qobject_cast<QPushButton*>(button);
    ASSERT_NE(import, nullptr);
    auto* box = importer->findChild<WholeNumberSpinBox*>("sb_first_data_line");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // Selecting the whole text makes the typed keys replace the current value rather than append
    // to it.
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(c.text));
    EXPECT_EQ(box->findChild<QLineEdit*>()->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(box->IsMarkedInvalid(), c.refused);
    EXPECT_EQ(import->isEnabled(), !c.refused);
    EXPECT_EQ(importer->GetHeadingsRowNumber(), c.value);
    // A column number is read the same way.
    auto* incl = importer->findChild<WholeNumberSpinBox*>("sb_incl");
    incl->setFocus();
    incl->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(incl, c.format == US ? "2.0" : "2,0");
    EXPECT_TRUE(incl->IsMarkedInvalid());
    EXPECT_FALSE(import->isEnabled());
    EXPECT_EQ(importer->GetInclColumnNumber(), 2);
  }
  // The numbers read reach the import.
  UseUnitAndFormat(true, INTERNATIONAL);
  std::unique_ptr<SurveyImporter> importer = OpenImporter(path);
  auto* box = importer->findChild<WholeNumberSpinBox*>("sb_first_data_line");
  box->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(box, "3");
  std::vector<DirectionalSurveyItem> const expected{{Depth(200), 2.f, 20.f}};
  EXPECT_EQ(importer->GetSurvey(), expected);
}

TEST_F(SurveyImportTest, SeparatorChoice)
{
  // An empty path cancels the file dialog, and the importer is left with no file name.
  std::unique_ptr<SurveyImporter> importer = OpenImporter(QString());
  EXPECT_EQ(importer->GetFileName(), "");
  struct Case
  {
    char const* button;
    std::string separator;
  };
  for (Case const& c : std::vector<Case>{{"rb_space", " "}, {"rb_tab", "\t"}, {"rb_comma", ","},
                                         {"rb_white_space", "\t "}})
  {
    importer->findChild<QRadioButton*>(c.button)->setChecked(true);
    EXPECT_EQ(importer->GetSeparator(), c.separator) << c.button;
  }
  // An auto-exclusive radio button cannot be unchecked by setChecked(false), so exclusivity is
  // turned off first to leave no separator chosen.
  importer->findChild<QRadioButton*>("rb_white_space")->setAutoExclusive(false);
  importer->findChild<QRadioButton*>("rb_white_space")->setChecked(false);
  try
  {
    importer->GetSeparator();
    FAIL() << "no exception";
  }
  catch (std::invalid_argument const& e)
  {
    EXPECT_EQ(std::string(e.what()), "No separator selected");
  }
}

// One importer serves every case; the path is replaced through its line edit. A column past the
// last field and an empty file both give kNoColumns. A bad number names the three fields of its
// row.
TEST_F(SurveyImportTest, FailedImportsThrowAndShowNoBox)
{
  QString const good = Write("good.txt", "100 0 0\n200 1 10\nabc 2 20\n300 3 30\n");
  struct Case
  {
    char const* name;
    QString path;
    int md;
    int incl;
    int azi;
    QString expected;
  };
  std::vector<Case> const cases{
      {"missing file", dir.filePath("missing.txt"), 1, 2, 3,
       "Unable to open survey file: " + dir.filePath("missing.txt")},
      {"MD column 4 of 3", good, 4, 2, 3, kNoColumns},
      {"incl column beyond the fields", good, 1, 5, 3, kNoColumns},
      {"not a number in row 3", good, 1, 2, 3,
       "Error in Survey File: Unable to convert to number. MD: abc  Incl: 2  Azi: 20\n"
       "Confirm import number-format matches application settings and try again. Aborting!!"},
      {"empty file", Write("empty.txt", ""), 1, 2, 3, kNoColumns},
  };
  std::unique_ptr<SurveyImporter> importer = OpenImporter(good);
  for (Case const& c : cases)
  {
    importer->findChild<QLineEdit*>("le_file_path")->setText(c.path);
    Set(*importer, 1, c.md, c.incl, c.azi);
    Notices notices;
    try
    {
      importer->GetSurvey();
      ADD_FAILURE() << c.name << ": no exception";
    }
    catch (std::invalid_argument const& e)
    {
      EXPECT_EQ(QString::fromStdString(e.what()), c.expected) << c.name;
    }
    EXPECT_TRUE(notices.texts.isEmpty()) << c.name;
  }
}

TEST_F(SurveyImportTest, EmptyCellRefusesItsRow)
{
  struct Case
  {
    char const* button;
    QByteArray content;
    int firstLine;
    QString expected;
  };
  std::vector<Case> const cases{
      {"rb_comma", "MD,INCL,AZI\n100,0,0\n200,,45\n300,2,50\n", 2,
       "Error in Survey File: empty cell in row 3, column 2. Aborting!!"},
      {"rb_tab", "100\t0\t0\n200\t1\t\n", 1, "Error in Survey File: empty cell in row 2, column 3. Aborting!!"},
      {"rb_comma", ",0,0\n", 0, "Error in Survey File: empty cell in row 1, column 1. Aborting!!"},
  };
  std::unique_ptr<SurveyImporter> importer = OpenImporter(QString());
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.content.toStdString());
    importer->findChild<QLineEdit*>("le_file_path")->setText(Write("cells.txt", c.content));
    importer->findChild<QRadioButton*>(c.button)->setChecked(true);
    Set(*importer, c.firstLine, 1, 2, 3);
    Notices notices;
    try
    {
      importer->GetSurvey();
      ADD_FAILURE() << "no exception";
    }
    catch (std::invalid_argument const& e)
    {
      EXPECT_EQ(QString::fromStdString(e.what()), c.expected);
    }
    EXPECT_TRUE(notices.texts.isEmpty());
  }

  // An empty cell in a column that is not imported does not matter.
  importer->findChild<QLineEdit*>("le_file_path")->setText(Write("cells.txt", "100,0,0,\n200,1,45,x\n"));
  importer->findChild<QRadioButton*>("rb_comma")->setChecked(true);
  Set(*importer, 1, 1, 2, 3);
  std::vector<DirectionalSurveyItem> const expected{{Depth(100), 0.f, 0.f}, {Depth(200), 1.f, 45.f}};
  EXPECT_EQ(importer->GetSurvey(), expected);
}

// The blank line and the seven-word footer do not cost the two stations; the one notice is
// recorded and closed by Notices.
TEST_F(SurveyImportTest, FooterAfterTheDataKeepsTheStations)
{
  QString const path = Write("footer.txt", "100 0 0\n200 1 10\n\nSurvey certified by the surveyor\n");
  std::unique_ptr<SurveyImporter> importer = OpenImporter(path);
  importer->findChild<QRadioButton*>("rb_space")->setChecked(true);
  Notices notices;
  std::vector<DirectionalSurveyItem> const stations = importer->GetSurvey();
  EXPECT_EQ(stations.size(), 2u);
  EXPECT_EQ(notices.texts, QStringList{kPrematureEnd});
}

// The gutter is 3 px plus one digit width per digit of the line count. One line needs one digit,
// and ten lines need two. The viewport is moved right by that width.
TEST_F(SurveyImportTest, ViewerNumbersItsLines)
{
  PlainTextViewer viewer;
  viewer.resize(300, 200);
  int const digit = viewer.fontMetrics().horizontalAdvance(QLatin1Char('9'));
  EXPECT_EQ(viewer.lineNumberAreaWidth(), 3 + digit);
  EXPECT_EQ(viewer.viewport()->x() - viewer.contentsRect().left(), 3 + digit);
  viewer.setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  EXPECT_EQ(viewer.lineNumberAreaWidth(), 3 + 2 * digit);
  EXPECT_EQ(viewer.viewport()->x() - viewer.contentsRect().left(), 3 + 2 * digit);

  // Editable: the cursor's line is highlighted; read-only: nothing is.
  viewer.moveCursor(QTextCursor::Down);
  EXPECT_EQ(viewer.extraSelections().size(), 1);
  viewer.setReadOnly(true);
  viewer.moveCursor(QTextCursor::Down);
  EXPECT_TRUE(viewer.extraSelections().isEmpty());

  // The window must be exposed before grab(), or the gutter may not have been painted yet.
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  QImage const image = viewer.grab().toImage();
  QPoint const inGutter = viewer.contentsRect().topLeft() + QPoint(1, 1);
  EXPECT_EQ(image.pixelColor(inGutter), QColor(Qt::lightGray));
}
