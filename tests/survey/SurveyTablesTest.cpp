// The survey station table, the tie-in box and the trajectory table.
#include "survey/DirectionalSurveyTable.h"
#include "survey/TieInWidget.h"
#include "survey/WellTrajectoryDialog.h"

#include "model/core/CoreTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class SurveyTables : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
  }

  // The text goes to the clipboard, the paste runs, and the message of any std::invalid_argument
  // is returned; an empty string means the paste threw nothing.
  static QString PasteError(DirectionalSurveyTable& table, QString const& text)
  {
    QApplication::clipboard()->setText(text);
    try {
      table.ParsePasteAction();
    } catch (std::invalid_argument const& error) {
      return QString::fromStdString(error.what());
    }
    return {};
  }
};

TEST_F(SurveyTables, PasteReadsTheSettingsFormatAndKeepsEarlierRowsOnAnError)
{
  // Under INTERNATIONAL, "1,5" is read as 1.5. The extra fourth field on the second row is
  // ignored.
  UseUnitAndFormat(true, INTERNATIONAL);
  DirectionalSurveyTable table;
  EXPECT_EQ(PasteError(table, "100\t0\t0\n200\t1,5\t45\textra\n"), "");
  ASSERT_EQ(table.GetSurveyVector().size(), 2u);
  EXPECT_EQ(table.GetSurveyVector()[1].inclination, 1.5f);
  // "250" is added before "abc" throws, so the table grows from 2 to 3 rows. Rows read before an
  // error are kept.
  EXPECT_EQ(PasteError(table, "250\t1\t2\n300\tabc\t10\n"),
            "Error in Survey values: Unable to convert to number. MD: 300  Incl: abc  Azi: 10");
  EXPECT_EQ(table.GetSurveyVector().size(), 3u);
  // Text with no tabs adds nothing and leaves the 3 rows in place.
  EXPECT_EQ(PasteError(table, "no tabs here"), "No survey data found in pasted data. Check number format and try again");
  EXPECT_EQ(table.GetSurveyVector().size(), 3u);

  // In feet, the pasted 1000 is stored as metres, 304.8, but the cell still shows 1000.00 in the
  // display unit.
  UseUnitAndFormat(false, US);
  DirectionalSurveyTable feet;
  EXPECT_EQ(PasteError(feet, "1000\t0\t0"), "");
  EXPECT_EQ(feet.GetSurveyVector()[0].md.GetValue_metric(), 304.80000376701355);
  EXPECT_EQ(feet.model()->index(0, 0).data().toString(), "1000.00");
}

TEST_F(SurveyTables, CellsHaveNoGroupSeparatorsAndCopyRoundTrips)
{
  DirectionalSurveyTable table;
  // Depth cells show two decimals and angle cells three, with no group separator: 1234.5 shows
  // "1234.50". AddRow appends a row of zeros.
  table.AssignSurveyItemVector(std::vector<DirectionalSurveyItem>{DirectionalSurveyItem(Depth(1234.5), 1.25f, 270.0f)});
  table.AddRow();
  EXPECT_EQ(table.model()->index(0, 0).data().toString(), "1234.50");
  EXPECT_EQ(table.model()->index(1, 1).data().toString(), "0.000");
  table.selectAll();
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  // The copied text separates cells with tabs and ends every row, including the last, with a line
  // feed.
  EXPECT_EQ(QApplication::clipboard()->text(), "1234.50\t1.250\t270.000\n0.00\t0.000\t0.000\n");
  // A text that is not a number is refused by setData.
  EXPECT_FALSE(table.model()->setData(table.model()->index(0, 1), "x", Qt::EditRole));
  // With every row selected, deleting leaves the survey empty.
  table.DeleteSelectedRows();
  EXPECT_TRUE(table.GetSurveyVector().empty());
}

TEST_F(SurveyTables, TieInKeepsTheLastValueAndMarksABadText)
{
  TieInWidget widget;
  // The second line edit holds ns, the value 2.0 given here.
  widget.SetValues(DirectionalSurveyTieInData{Depth(1.0), Depth(2.0), Depth(3.0)});
  auto edits = widget.findChildren<QLineEdit*>();
  ASSERT_EQ(edits.size(), 3);
  edits[1]->setText("abc");
  // setText does not emit editingFinished, so the signal is emitted by hand to make the widget
  // read the text.
  emit edits[1]->editingFinished();
  // The bad text leaves the last good value, 2.0, in place and turns the field red.
  EXPECT_EQ(widget.GetValues().ns.GetValue_metric(), 2.0);
  EXPECT_EQ(edits[1]->styleSheet(), "QLineEdit { background: #f08080;}");
  // After the switch to feet, "12" is read as 12 ft and stored as metres, and the red mark is
  // cleared.
  UseUnitAndFormat(false, US);
  edits[1]->setText("12");
  emit edits[1]->editingFinished();
  EXPECT_EQ(widget.GetValues().ns.GetValue_metric(), 12 * 0.30480000376701355);
  EXPECT_TRUE(edits[1]->styleSheet().isEmpty());
}

TEST_F(SurveyTables, TrajectoryHighlightsTheFirstMaximaAndCopiesEightCells)
{
  std::vector<WellTrajectoryItem> items;
  // Rows 1 and 2 tie on inclination 5 but differ in later values, which lets the test check how
  // ties are highlighted.
  items.emplace_back(DirectionalSurveyItem(Depth(0.0), 0.0f, 0.0f), Depth(0.0), Depth(0.0), Depth(0.0), 0.0f, 0.0f);
  items.emplace_back(DirectionalSurveyItem(Depth(100.0), 5.0f, 10.0f), Depth(99.0), Depth(1.0), Depth(2.0), 1.5f, 3.0f);
  items.emplace_back(DirectionalSurveyItem(Depth(200.0), 5.0f, 10.0f), Depth(198.0), Depth(2.0), Depth(4.0), 1.5f, 6.0f);
  WellTrajectoryTable table(items);
  auto* model = table.model();
  auto highlighted = [model](int row, int column) {
    return model->index(row, column).data(Qt::BackgroundRole).isValid();
  };
  // Of the two rows tied at the maximum in column 1, only the first is highlighted. The same holds
  // for the tie in column 6. Column 3 is highest only in row 2, so that cell is highlighted.
  EXPECT_TRUE(highlighted(1, 1));
  EXPECT_FALSE(highlighted(2, 1));
  EXPECT_TRUE(highlighted(2, 3));
  EXPECT_TRUE(highlighted(1, 6));
  EXPECT_FALSE(highlighted(2, 6));
  // The vertical header counts rows from 0.
  EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "0");
  table.selectAll();
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  // Selecting all and copying gives one line per row, each with 8 tab-separated cells.
  QStringList const lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[1].split('\t').size(), 8);

  // An empty item list gives a table with no rows.
  WellTrajectoryTable empty({});
  EXPECT_EQ(empty.model()->rowCount(), 0);
}

}  // namespace
