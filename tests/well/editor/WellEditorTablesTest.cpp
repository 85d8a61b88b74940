// The well-details tables: paste, copy, cell edits and read-back, driven
// offscreen through the clipboard and the keyboard.
#include "well/editor/DepthMarkerTable.h"
#include "well/editor/PipeComponentTable.h"
#include "well/editor/PipeStringTabWidget.h"
#include "well/editor/PipeTable.h"
#include "well/editor/WellComponentTable.h"
#include "well/editor/ZoneTabWidget.h"
#include "well/editor/ZoneTable.h"

#include "model/core/CoreTestSupport.h"
#include "well/PipeString.h"
#include "well/PipeStringData.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// Answers every modal box that appears with `answer`, noting titles and texts.
class BoxAnswerer : public QObject
{
public:
  explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer)
  {
    // Modal boxes run their own event loop, so a timer that fires every 10 ms inside that loop is
    // what reaches and answers them.
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // last_ makes sure each box is recorded and answered only once, even if it is still visible
      // on the next tick; the QPointer becomes null once the box is deleted.
      if (box == nullptr || box == last_ || !box->isVisible())
        return;
      last_ = box;
      titles << box->windowTitle();
      texts << box->text();
      // If the box lacks the requested button, it is accepted instead.
      if (box->button(answer_) != nullptr)
        box->button(answer_)->click();
      else
        box->accept();
    });
    timer_.start(10);
  }

  QStringList titles;
  QStringList texts;

private:
  QMessageBox::StandardButton answer_;
  QTimer timer_;
  QPointer<QMessageBox> last_;
};

class EditorTables : public cxtest::DefaultSettingsTest
{
protected:
  void SetUp() override
  {
    DefaultSettingsTest::SetUp();
    UseUnitAndFormat(true, US);
  }

  // Ctrl+V goes through the table's own key handling.
  static void Paste(QWidget* table, QString const& text)
  {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
  }

  static QString Copy(QWidget* table)
  {
    QApplication::clipboard()->setText("stale");
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }

  // Returns the invalid_argument message, or an empty string if the paste succeeded; a failed
  // paste is not undone here.
  template <typename Table>
  static QString ParseError(Table& table, QString const& text)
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

TEST_F(EditorTables, ZonePasteTakesNameAndColourFieldsInTheirPlaces)
{
  struct Case
  {
    QString line;
    QString name;
    QColor color;
  };
  // Two fields give no name and the default colour; a third field alone is always a name, even
  // "#ff0000"; the colour is read only from the fourth field; the name is trimmed.
  Case const cases[] = {
      {"1000\t1010", "", Qt::green},
      {"1000\t1010\t#ff0000", "#ff0000", Qt::green},
      {"1000\t1010\t\t#ff0000", "", QColor("#ff0000")},
      {"1000\t1010\t  Upper  \t#0000ff99", "Upper", QColor("#0000ff")},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    // A fresh table for each case, so rows from earlier cases do not count.
    ZoneTable table(QList<Zone>{}, nullptr);
    table.SetDefaultColor(Qt::green);
    QApplication::clipboard()->setText(c.line);
    table.ParsePasteAction();
    auto const zones = table.GetZones();
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(zones[0].depth.top.GetValue_metric(), 1000.0);
    EXPECT_EQ(zones[0].name, c.name);
    EXPECT_EQ(zones[0].color, c.color);
  }
  ZoneTable table(QList<Zone>{}, nullptr);
  EXPECT_EQ(ParseError(table, "abc\t1010"),
            "Error in Zone/Perf depths: Unable to convert to number. Min. Depth: abc  Max. Depth: 1010");
  // A header line with no numbers gives the "no data" error, and neither failed paste adds a row.
  EXPECT_EQ(ParseError(table, "Top Bottom Name"),
            "No Zone/Perf data found in pasted data. Check number format and try again");
  EXPECT_EQ(table.model()->rowCount(), 0);

  // Top 1200 and bottom 1100 are entered reversed: the cells and the copy keep the entered order,
  // but GetZones returns the interval with 1100 as top.
  QApplication::clipboard()->setText("1200\t1100\tX\t#123456\n");
  table.ParsePasteAction();
  table.selectRow(0);
  EXPECT_EQ(Copy(&table), "1,200.00\t1,100.00\tX\t#123456\n");
  EXPECT_EQ(table.GetZones()[0].depth.top.GetValue_metric(), 1100.0);
  EXPECT_EQ(table.GetZones()[0].depth.bottom.GetValue_metric(), 1200.0);
  EXPECT_EQ(table.model()->index(0, 0).data().toString(), "1,200.00");
}

TEST_F(EditorTables, ZoneTrackTabsPasteRedAndKeepTheirTitles)
{
  MainZoneTabWidget tabs({});
  // AddZoneTrack returns the new tab's index, which must be made current before the current table
  // is used.
  int const index = tabs.AddZoneTrack(QString("New Zone Track"));
  tabs.setCurrentIndex(index);
  QApplication::clipboard()->setText("1000\t1010");
  tabs.GetCurrentZoneTable()->ParsePasteAction();
  // Editing the name field renames the track, but the tab title stays as it was created.
  tabs.GetCurrentTabWidget()->findChild<QLineEdit*>()->setText("Renamed");
  auto const tracks = tabs.GetZoneTracks();
  ASSERT_EQ(tracks.size(), 1);
  EXPECT_EQ(tracks[0].GetName(), "Renamed");
  EXPECT_EQ(tabs.tabText(0), "New Zone Track");
  // Zones pasted into a track tab without a colour get red.
  EXPECT_EQ(tracks[0].GetZones().at(0).color, QColor(Qt::red));
  tabs.DeleteCurrentZoneTrack();
  EXPECT_TRUE(tabs.GetZoneTracks().isEmpty());
  // With no track left, asking for the current track throws logic_error.
  EXPECT_THROW(tabs.GetCurrentZoneTrack(), std::logic_error);
}

TEST_F(EditorTables, PipeComponentsShowCopyAndReadBackTheirEnteredValues)
{
  PipeString const string("S", Depth(1000.0), false,
                          {PipeComponent(Diameter(9.625), Diameter(8.681), 26.48f, Length(12.0), "joint")});
  PipeComponentTable table(string, nullptr);
  // The cell shows the weight at one decimal, but copying gives the entered 26.48.
  EXPECT_EQ(table.model()->index(0, 2).data().toString(), "26.5");
  table.selectRow(0);
  EXPECT_EQ(Copy(&table), "9.625\t8.681\t26.48\t12.00\tjoint\n");

  // Typed length in feet goes through single precision.
  UseUnitAndFormat(false, US);
  // In feet, the typed "12.3" is read as a float and then converted with the float factor.
  ASSERT_TRUE(table.model()->setData(table.model()->index(0, 3), "12.3", Qt::EditRole));
  EXPECT_EQ(table.GetPipeComponents()[0].length.GetValue_metric(), static_cast<double>(12.3f) * 0.30480000376701355);
  UseUnitAndFormat(true, US);

  // Two tabs are skipped; an empty length is a conversion error.
  EXPECT_EQ(ParseError(table, "9.625\t8.681\t40"),
            "No Pipe Component data found in pasted data. Check number format and try again");
  // With a fourth field present but empty, the length fails to convert.
  EXPECT_EQ(ParseError(table, "9.625\t8.681\t40\t\t"),
            "Error in PipeComponent depths/values: Unable to convert to number. OD: 9.625  ID: 8.681  Weight: 40  "
            "Length: ");
  // Neither failed paste adds a row.
  EXPECT_EQ(table.model()->rowCount(), 1);
  // Empty leading fields leave the OD invalid, and fields after the fifth are joined into the
  // description with tabs.
  QApplication::clipboard()->setText("\t\t\t10\tX\tY");
  table.ParsePasteAction();
  auto const components = table.GetPipeComponents();
  ASSERT_EQ(components.size(), 2u);
  EXPECT_FALSE(components[1].od.isValid());
  EXPECT_EQ(components[1].description, "X\tY");

  // A negative length never reaches a string.
  table.model()->setData(table.model()->index(1, 3), "-5", Qt::EditRole);
  try {
    table.GetPipeComponents();
    ADD_FAILURE() << "no error";
  } catch (std::invalid_argument const& error) {
    EXPECT_STREQ(error.what(), "Pipe Component Table: S - Invalid length in row 2: -5.00");
  }
}

TEST_F(EditorTables, WellComponentTypesSurviveCopyPasteAndTheTypeList)
{
  WellComponentTable table;
  table.InitializeTable({WellComponent(GenericInterval<Depth>(Depth(1000.0), Depth(1001.0)), "valve",
                                       WellComponentType::SafetyValve)});
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  table.selectRow(0);
  QString const line = Copy(&table);
  // The type is copied as its number, 5.
  EXPECT_EQ(line, "1,000.00\t1,001.00\t5\tvalve\n");
  // Pasting back the copied line gives row 1 the same type, while the word "Plug" and the
  // out-of-range 25 both read as None.
  QApplication::clipboard()->setText(line + "1\t2\tPlug\tx\n1\t2\t25\ty\n");
  table.ParsePasteAction();
  auto components = table.GetComponents();
  ASSERT_EQ(components.size(), 4);
  EXPECT_EQ(components[1].type, WellComponentType::SafetyValve);
  EXPECT_EQ(components[2].type, WellComponentType::None);
  EXPECT_EQ(components[3].type, WellComponentType::None);

  // The persistent list opens on the row's type; choosing stores at once.
  QTest::qWait(50);
  auto* box = qobject_cast<QComboBox*>(table.indexWidget(table.model()->index(0, 2)));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), "Safety Valve");
  // Choosing an entry stores the type at once, with no commit step.
  box->setCurrentIndex(box->findText("Nipple"));
  EXPECT_EQ(table.GetComponents()[0].type, WellComponentType::Nipple);
}

TEST_F(EditorTables, MarkerPasteAsksOnceAboutAnUnreadableDepth)
{
  struct Case
  {
    QMessageBox::StandardButton answer;
    int markers;
  };
  // Yes and YesToAll skip the bad line and keep pasting, giving 2 markers; No stops at it, so only
  // 1500 is kept.
  for (Case const& c : {Case{QMessageBox::Yes, 2}, Case{QMessageBox::YesToAll, 2}, Case{QMessageBox::No, 1}}) {
    DepthMarkerTable table;
    table.InitializeTable({});
    BoxAnswerer answerer(c.answer);
    QApplication::clipboard()->setText("1500\tA\nabc\tB\n1600\tC\n");
    table.ParsePasteAction();
    EXPECT_EQ(table.GetMarkers().size(), c.markers);
    // With one bad line, exactly one box appears in every case.
    ASSERT_EQ(answerer.titles.size(), 1);
    EXPECT_EQ(answerer.titles[0], "Paste Error - Unable to convert to depth: abc");
  }
  DepthMarkerTable table;
  table.InitializeTable({});
  QApplication::clipboard()->setText("1500.3\tA");
  table.ParsePasteAction();
  // A pasted depth keeps its double value, but a typed edit goes through single precision, so
  // 1500.3 becomes 1500.300048828125.
  EXPECT_EQ(table.GetMarkers()[0].depth.GetValue_metric(), 1500.3);
  ASSERT_TRUE(table.model()->setData(table.model()->index(0, 0), "1500.3", Qt::EditRole));
  EXPECT_EQ(table.GetMarkers()[0].depth.GetValue_metric(), 1500.300048828125);
}

TEST_F(EditorTables, PipeTablePasteReadsTheTubingWordOnlyWhenItIsOne)
{
  struct Case
  {
    QString line;
    bool tubing;
    QString description;
  };
  // The sixth field counts as the tubing flag only when it is a yes/no word, in either case;
  // otherwise, as in the space-separated line, it starts the description.
  Case const cases[] = {
      {"1000\t1200\t9.625\t8.681\t40\tyes\tProduction casing", true, "Production casing"},
      {"1000 1200 9.625 8.681 40 Production casing", false, "Production casing"},
      {"1000\t1200\t9.625\t8.681\t40\tNO\tx", false, "x"},
      {"1000\t1200\t9.625\t8.681\t40", false, ""},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    PipeTable table;
    // The header line and the "-.5" line yield no pipe (the number pattern refuses "-.5"), so each
    // paste gives a single pipe.
    QApplication::clipboard()->setText("From To OD\n" + c.line + "\n-.5\t1\t2\t3\t4\n");
    table.ParsePasteAction();
    auto const pipes = table.GetPipes_OD_Sorted();
    ASSERT_EQ(pipes.size(), 1);
    EXPECT_EQ(pipes[0].is_tubing, c.tubing);
    EXPECT_EQ(pipes[0].description, c.description);
    EXPECT_EQ(pipes[0].depth.bottom.GetValue_metric(), 1200.0);
    table.selectRow(0);
    // The copy writes the flag as lower-case yes or no.
    EXPECT_TRUE(Copy(&table).contains(c.tubing ? "\tyes\t" : "\tno\t"));
  }
}

TEST_F(EditorTables, PipeTableReadsBackTheValuesBehindItsRoundedCells)
{
  // Depths shown at two decimals (in feet too) and diameters at three come
  // back exactly while their cells are not edited; an edited cell is read.
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric);
    UseUnitAndFormat(metric, US);
    Pipe const pipe(GenericInterval<Depth>(Depth(1524.0000188), Depth(2000.123456)), Diameter(4.49996),
                    Diameter(3.95834), 12.75f, true, "tubing");
    PipeTable table;
    table.AddPipe(pipe);
    // 1524.0000188 m is shown as 5,000.00 ft.
    EXPECT_EQ(table.item(0, 0)->text(), metric ? "1,524.00" : "5,000.00");
    EXPECT_EQ(table.item(0, 2)->text(), "4.500");
    // Cells that were not edited return the exact values that were added, not the rounded text.
    QList<Pipe> read = table.GetPipes_OD_Sorted();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].depth.top.GetValue_metric(), 1524.0000188);
    EXPECT_EQ(read[0].depth.bottom.GetValue_metric(), 2000.123456);
    EXPECT_EQ(read[0].od.GetInch(), 4.49996);
    EXPECT_EQ(read[0].id.GetInch(), 3.95834);
    EXPECT_EQ(read[0].weight, 12.75f);
    // An edited cell is parsed from its text as a float.
    table.item(0, 2)->setText("4.6");
    read = table.GetPipes_OD_Sorted();
    EXPECT_EQ(read[0].od.GetInch(), static_cast<double>(4.6f));
  }
  UseUnitAndFormat(true, US);
}

TEST_F(EditorTables, AnEditorClosedOnItsTextKeepsTheValue)
{
  // A depth shown at two decimals: an editor opened and closed on that text
  // (the delegate writes it back) leaves the depth as it was; another text is
  // read.
  UseUnitAndFormat(false, US);
  DepthMarkerTable table;
  table.InitializeTable({DepthMarker(Depth(1524.0000188), "top")});
  QAbstractItemModel* model = table.model();
  QModelIndex const cell = model->index(0, 0);
  EXPECT_EQ(model->data(cell, Qt::EditRole).toString(), "5,000.00");
  // Writing back the shown text keeps the full depth behind it.
  EXPECT_TRUE(model->setData(cell, model->data(cell, Qt::EditRole), Qt::EditRole));
  EXPECT_EQ(table.GetMarkers().front().depth.GetValue_metric(), 1524.0000188);
  // Any other text is parsed: 5000.01 ft is about 1524.003 m.
  EXPECT_TRUE(model->setData(cell, "5,000.01", Qt::EditRole));
  EXPECT_NEAR(table.GetMarkers().front().depth.GetValue_metric(), 1524.003, 1e-3);
  UseUnitAndFormat(true, US);
}

TEST_F(EditorTables, PipeTableReadBackReportsMissingAndBadCells)
{
  PipeTable table;
  table.AddEmptyRow();
  table.item(0, 0)->setText("1000");
  try {
    table.GetPipes_OD_Sorted();
    ADD_FAILURE() << "no error";
  } catch (std::invalid_argument const& error) {
    // The row has only its first item, so reading it reports a missing cell.
    EXPECT_TRUE(QString(error.what()).startsWith("Pipes Table - No table item in Row: 1, Column: 2")) << error.what();
  }

  PipeTable bad;
  bad.AddPipe(Pipe(GenericInterval<Depth>(Depth(1.0), Depth(2.0)), Diameter(5.0), Diameter(4.0), 1.0f, false, "a"));
  bad.AddPipe(Pipe(GenericInterval<Depth>(Depth(1.0), Depth(2.0)), Diameter(5.0), Diameter(4.0), 1.0f, false, "b"));
  bad.item(0, 2)->setText("x1");
  bad.item(1, 3)->setText("x2");
  // The error names only the first bad cell, but both cells are marked.
  try {
    bad.GetPipes_OD_Sorted();
    ADD_FAILURE() << "no error";
  } catch (std::invalid_argument const& error) {
    EXPECT_TRUE(QString(error.what()).contains("x1"));
    EXPECT_FALSE(QString(error.what()).contains("x2"));
  }
  EXPECT_NE(bad.item(0, 2)->background().style(), Qt::NoBrush);
  EXPECT_NE(bad.item(1, 3)->background().style(), Qt::NoBrush);
}

TEST_F(EditorTables, PipeStringPagesCheckSetDepthNameAndCement)
{
  struct Case
  {
    double setDepth;
    bool accepted;
  };
  // −9998 is read back, while −9999 makes GetPipeString throw.
  for (Case const& c : {Case{-9998.0, true}, Case{-9999.0, false}}) {
    IndividualPipeStringTabWidget page(PipeString("S", Depth(0.0), false, {}));
    // The test takes the page's second line edit as the set-depth field.
    page.findChildren<QLineEdit*>().at(1)->setText(QString::number(c.setDepth, 'f', 0));
    if (c.accepted)
      EXPECT_EQ(page.GetPipeString().GetSetDepth().GetValue_metric(), c.setDepth);
    else
      EXPECT_THROW(page.GetPipeString(), std::invalid_argument);
  }

  PipeStringData data;
  PipeString string("S", Depth(1000.0), false,
                    {PipeComponent(Diameter(9.625), Diameter(8.681), 40.0f, Length(100.0), "a")});
  // The cement top is kept exactly even though its field shows 812.35.
  string.SetOuterCementData(Depth(1000.0), Depth(812.3456), "G");
  data.SetPipeStringVector({string});
  MainPipeStringTabWidget tabs(data);
  auto* page = tabs.GetCurrentTabWidget();
  ASSERT_NE(page, nullptr);
  // The first line edit is the name; renaming changes the string but not the tab title.
  page->findChildren<QLineEdit*>().at(0)->setText("T");
  PipeString const read = tabs.GetPipeStringData().at(0);
  EXPECT_EQ(read.GetName(), "T");
  EXPECT_EQ(tabs.tabText(0), "S");
  EXPECT_EQ(read.GetOuterCementData().top.GetValue_metric(), 812.3456);

  // Cement depth fields: an emptied edited field is refused.
  for (QLineEdit* edit : page->findChildren<QLineEdit*>())
    if (edit->text() == "812.35")
      edit->clear();
  EXPECT_THROW(tabs.GetPipeStringData(), std::invalid_argument);
}

}  // namespace
