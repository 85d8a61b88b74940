// The item table base: number cells, read-back with marks, the number pattern
// and Ctrl+C copying.
#include "well/editor/BaseTable.h"

#include "model/core/CoreTestSupport.h"
#include "model/core/Corevantis.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test starts from default settings, then switches to US separators in metric units, so
// "1,000.5" reads as 1000.5.
class BaseTableTest : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
    // This text begins every error message the table builds, as in "Pipes Table - …".
    table.setWhatsThis("Pipes Table");
  }

  // Fills the table from rows of texts; a null text leaves the cell without an item.
  void Fill(std::vector<std::vector<char const*>> const& rows)
  {
    // The column count comes from the first row, so every row must have the same length or the
    // indexing below runs past the end of the shorter rows.
    table.setRowCount(static_cast<int>(rows.size()));
    table.setColumnCount(rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    // A null text leaves the cell with no item at all, which the missing-item tests need.
    for (int r = 0; r < table.rowCount(); ++r)
      for (int c = 0; c < table.columnCount(); ++c)
        if (char const* text = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          table.InsertStringItem(r, c, QString::fromUtf8(text));
  }

  QString CopyWithCtrlC()
  {
    // Setting "stale" first means an unchanged clipboard shows that the key press copied nothing.
    QApplication::clipboard()->setText("stale");
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }

  bool Marked(int row, int column) const
  {
    // Any brush style other than NoBrush counts as a mark; the item must exist, because it is
    // dereferenced without a check.
    return table.item(row, column)->background().style() != Qt::NoBrush;
  }

  BaseTable table;
};

}  // namespace

TEST_F(BaseTableTest, CtrlCCopiesTheFirstSelectionRangeAsTabSeparatedLines)
{
  struct Case
  {
    char const* name;
    std::vector<std::vector<char const*>> cells;
    std::function<void(BaseTable&)> select;
    QString expected;
  };
  // The expected text ends each row with a newline, the last row included, and joins cells with
  // tabs; a missing item copies as an empty field.
  std::vector<Case> const cases{
      {"two rows, an empty cell in the middle",
       {{"a", "b", "c"}, {"d", nullptr, "f"}, {"g", "h", "i"}},
       [](BaseTable& t) { t.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true); },
       "a\tb\tc\nd\t\tf\n"},
      {"no selection copies the whole table",
       {{"1", "2"}, {"3", "4"}},
       [](BaseTable&) {},
       "1\t2\n3\t4\n"},
      {"only the first of two ranges",
       {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}},
       [](BaseTable& t) {
         // Range (2,1)–(2,2) is selected first and is the only one copied, giving "h\ti"; the
         // later cell "a" is ignored.
         t.setRangeSelected(QTableWidgetSelectionRange(2, 1, 2, 2), true);
         t.setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
       },
       "h\ti\n"},
      {"no-break spaces become plain spaces",
       {{"1\u202F234,5", "a\u00A0b"}},
       [](BaseTable&) {},
       "1 234,5\ta b\n"},
      {"a row of empty items copies as tabs only",
       {{"", "", ""}, {"x", nullptr, nullptr}},
       [](BaseTable&) {},
       "\t\t\nx\t\t\n"},
  };
  for (Case const& c : cases)
  {
    // clear removes the items, and clearSelection drops ranges left over from the previous case,
    // which would otherwise be copied.
    table.clear();
    table.clearSelection();
    Fill(c.cells);
    c.select(table);
    EXPECT_EQ(CopyWithCtrlC(), c.expected) << c.name;
  }
}

TEST_F(BaseTableTest, OtherKeysKeepTheDefaultHandling)
{
  Fill({{"a", "b"}, {"c", "d"}});
  table.setCurrentCell(0, 0);
  QApplication::clipboard()->setText("kept");
  // Down moves the current row, showing that keys other than Ctrl+C still get the default
  // handling.
  QTest::keyClick(&table, Qt::Key_Down);
  EXPECT_EQ(table.currentRow(), 1);
  // C without Control must not copy, so the clipboard keeps "kept".
  QTest::keyClick(&table, Qt::Key_C);  // no Control: not a copy
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(BaseTableTest, ReadingMarksEveryBadCellAndReportsTheFirst)
{
  Fill({{"1,000.5", "abc"}, {"2", "x1"}});
  bool error = false;
  QString text = "untouched";
  std::vector<double> values;
  // All four cells are read even after the first failure; the error flag stays set, and the
  // message names only the first bad cell, "abc", not "x1".
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      values.push_back(table.ItemToDouble(r, c, &error, text));

  // A cell that cannot be read yields 0.0.
  EXPECT_EQ(values, (std::vector<double>{1000.5, 0.0, 2.0, 0.0}));
  EXPECT_TRUE(error);
  EXPECT_EQ(text, "Pipes Table - Error in number format: Unable to convert to number. "
                  "Number-text: abc ");
  EXPECT_FALSE(Marked(0, 0));
  EXPECT_TRUE(Marked(0, 1));
  EXPECT_EQ(table.item(0, 1)->background().color(), Corevantis::INVALID_INPUT_COLOR);
  EXPECT_TRUE(Marked(1, 1));

  // A corrected cell loses its mark on the next read.
  table.item(0, 1)->setText("7");
  // The test clears the flag itself before the next read.
  error = false;
  EXPECT_EQ(table.ItemToDouble(0, 1, &error, text), 7.0);
  EXPECT_FALSE(error);
  EXPECT_FALSE(Marked(0, 1));
  // The background role is removed entirely, not just set to an empty brush.
  EXPECT_FALSE(table.item(0, 1)->data(Qt::BackgroundRole).isValid());
}

TEST_F(BaseTableTest, CellsReadInTheSettingsFormatAndUnit)
{
  struct Case
  {
    Separator_Selection selection;
    bool metric;
    char const* text;
    bool ok;
    double metres;  // ItemToDepth
  };
  // INTERNATIONAL uses a dot for thousands and a comma for decimals, which US refuses; the feet
  // case gives 1000 × 0.3048 taken as a float and widened to double, about 304.8 m; an empty cell
  // is an error.
  std::vector<Case> const cases{
      {INTERNATIONAL, true, "1.234,5", true, 1234.5},
      {US, true, "1.234,5", false, 0.0},
      {US, true, "1,234.5", true, 1234.5},
      {US, false, "1000", true, 1000 * 0.30480000376701355},  // feet
      {US, true, "", false, 0.0},
  };
  for (Case const& c : cases)
  {
    // Settings are switched before filling, because the cell is read with whatever format and unit
    // are current at read time.
    UseUnitAndFormat(c.metric, c.selection);
    Fill({{c.text}});
    bool error = false;
    QString text;
    Depth const depth = table.ItemToDepth(0, 0, &error, text);
    EXPECT_EQ(!error, c.ok) << c.text;
    EXPECT_EQ(Marked(0, 0), !c.ok) << c.text;
    EXPECT_DOUBLE_EQ(depth.GetValue_metric(), c.metres) << c.text;
  }
}

TEST_F(BaseTableTest, NoTableItemErrorNamesTheCell)
{
  try
  {
    // The message repeats the row and column numbers exactly as they are passed in.
    table.NoTableItemError(1, 2);
    FAIL() << "no exception";
  }
  catch (std::invalid_argument const& e)
  {
    EXPECT_EQ(std::string(e.what()),
              "Pipes Table - No table item in Row: 1, Column: 2. This likely means that no text "
              "has been entered in that cell");
  }
  // Reading a cell without an item reports it instead of crashing.
  Fill({{nullptr}});
  bool error = false;
  QString text;
  // A cell without an item throws invalid_argument instead of being dereferenced.
  EXPECT_THROW(table.ItemToDouble(0, 0, &error, text), std::invalid_argument);
}

TEST_F(BaseTableTest, NumberPatternFollowsTheSeparators)
{
  struct Case
  {
    Separator_Selection selection;
    char const* pattern;
    std::vector<char const*> accepted;
    std::vector<char const*> refused;
  };
  // Three alternatives: a signed number with a decimal part, a bare fraction with no sign (so
  // "-.5" fails), and a signed integer; the thousands separator may appear anywhere among the
  // digits, and exponents are refused.
  std::vector<Case> const cases{
      {US,
       R"([+-]?[0-9\,]+\.[0-9]+|\.[0-9]+|[+-]?[0-9\,]+)",
       {"1,234.5", ".5", "-12", "12", "+3.25"},
       {"-.5", "1.234,5", "abc", "1e5"}},
      {INTERNATIONAL,
       R"([+-]?[0-9\.]+\,[0-9]+|\,[0-9]+|[+-]?[0-9\.]+)",
       {"1.234,5", ",5", "-12"},
       {"-,5", "1,234.5"}},
      {ALTERNATIVE_INTERNATIONAL,
       R"([+-]?[0-9\ ]+\,[0-9]+|\,[0-9]+|[+-]?[0-9\ ]+)",
       {"1 234,5", ",5"},
       {"1\u00A0234,5", "1\u202F234,5"}},
  };
  for (Case const& c : cases)
  {
    UseUnitAndFormat(true, c.selection);
    QString const pattern = BaseTable::NumberRegex();
    EXPECT_EQ(pattern, QString::fromUtf8(c.pattern));
    // The pattern is anchored so that it must match the whole text, not just part of it.
    QRegularExpression const whole(QRegularExpression::anchoredPattern("(" + pattern + ")"));
    ASSERT_TRUE(whole.isValid()) << c.pattern;
    for (char const* text : c.accepted)
      EXPECT_TRUE(whole.match(QString::fromUtf8(text)).hasMatch()) << c.pattern << " " << text;
    for (char const* text : c.refused)
      EXPECT_FALSE(whole.match(QString::fromUtf8(text)).hasMatch()) << c.pattern << " " << text;
  }
}

TEST_F(BaseTableTest, RowsAndNumberCells)
{
  EXPECT_EQ(table.focusPolicy(), Qt::WheelFocus);
  table.setColumnCount(3);
  // The table must be shown, or the editor that AddRow opens would not become visible.
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

  // AddRow returns the new row's index, puts an empty item only in column 0, makes that cell
  // current and opens an editor on it.
  EXPECT_EQ(table.AddRow(), 0);
  ASSERT_NE(table.item(0, 0), nullptr);
  EXPECT_EQ(table.item(0, 0)->text(), "");
  EXPECT_EQ(table.item(0, 1), nullptr);
  EXPECT_EQ(table.currentRow(), 0);
  EXPECT_EQ(table.currentColumn(), 0);
  auto* editor = table.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());

  // The last argument is the number of decimals: 26.48 at 1 decimal shows "26.5", and 1234.5 at 2
  // shows "1,234.50" with the US thousands separator.
  table.InsertFloatItem(0, 1, 26.48f, 1);
  table.InsertFloatItem(0, 2, 1234.5f, 2);
  EXPECT_EQ(table.item(0, 1)->text(), "26.5");
  EXPECT_EQ(table.item(0, 2)->text(), "1,234.50");
  EXPECT_EQ(table.AddRow(), 1);
  EXPECT_EQ(table.currentRow(), 1);

  UseUnitAndFormat(true, INTERNATIONAL);
  // The same value in INTERNATIONAL format swaps the separators.
  table.InsertFloatItem(1, 1, 1234.5f, 2);
  EXPECT_EQ(table.item(1, 1)->text(), "1.234,50");
  // U+202F and U+00A0 each become a plain space.
  EXPECT_EQ(BaseTable::ParseCopiedText("1\u202F234\u00A05"), "1 234 5");
}
