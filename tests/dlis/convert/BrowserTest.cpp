/*
 * These tests open DLIS files in the browser widget and drive it the way a user would. Clicking
 * tree items emits itemClicked, and then the test reads the tree's structure, the table's headers
 * and the table's cells. The tree has one top item for the file. Under it are "Storage Unit Label"
 * and "File Header", and under the latter sits one item per logical record. A click on a record
 * fills the table with its objects, one column per attribute label.
 */
#include "ConvertFixture.h"

#include "common/TestData.h"
#include "dlis/DLIS_File.h"
#include "dlis/convert/widgets/DLIS_Browser_Dialog.h"
#include "dlis/convert/widgets/DLIS_Browser_Widget.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace converttest;

namespace {

// Browser keeps the file and the widget together, and it finds the widget's tree and table by
// their object names.
struct Browser {
  // The members are built in the order they are declared, file before widget, so the widget
  // receives a file that is already open.
  explicit Browser(QString const& path) : file(path.toStdString()), widget(nullptr, file) {}
  QTreeWidget* Tree() { return widget.findChild<QTreeWidget*>("dlis_tree"); }
  QTableWidget* Table() { return widget.findChild<QTableWidget*>("dlis_table"); }
  // Emitting the signal directly runs the widget's click handler without any mouse event.
  void Click(QTreeWidgetItem* item) { emit Tree()->itemClicked(item, 0); }
  QTreeWidgetItem* Top() { return Tree()->topLevelItem(0); }
  // Record i is the i-th child of the "File Header" item, which is the second child of the top
  // item.
  QTreeWidgetItem* Record(int i) { return Top()->child(1)->child(i); }
  // A cell that was never filled gives an empty string and not a null item.
  QString Cell(int row, int column) {
    QTableWidgetItem* item = Table()->item(row, column);
    return item ? item->text() : QString();
  }
  QStringList Headers() {
    QStringList headers;
    for (int c = 0; c < Table()->columnCount(); ++c) headers << Table()->horizontalHeaderItem(c)->text();
    return headers;
  }
  // This gives -1 for a label that is not a header.
  int Column(QString const& label) { return int(Headers().indexOf(label)); }
  DLIS_File file;
  DLIS_Browser_Widget widget;
};

}  // namespace

TEST(DlisBrowser, RealFileTreeAndFrameTable) {
  Browser b(cxtest::DataPath("dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS"));
  ASSERT_EQ(b.Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(b.Top()->text(0).toStdString(), b.file.GetFileHeader().ID);
  ASSERT_EQ(b.Top()->childCount(), 2);
  EXPECT_EQ(b.Top()->child(0)->text(0), "Storage Unit Label");
  EXPECT_EQ(b.Top()->child(1)->text(0), "File Header");
  // The thirty children match the thirty logical records that the header pass lists for this file.
  ASSERT_EQ(b.Top()->child(1)->childCount(), 30);
  EXPECT_TRUE(b.Top()->isExpanded());
  // Nothing is shown in the table until an item is clicked.
  EXPECT_TRUE(b.Table()->rowCount() == 0 && b.Table()->columnCount() == 0);

  int frame = -1;
  int encrypted = -1;
  // This finds the FRAME record and the first Encrypted record by their text, not by fixed
  // positions.
  for (int i = 0; i < 30; ++i) {
    if (b.Record(i)->text(0) == "FRAME") frame = i;
    if (b.Record(i)->text(0) == "Encrypted" && encrypted < 0) encrypted = i;
  }
  ASSERT_GE(frame, 0);
  b.Click(b.Record(frame));
  // Each object takes as many rows as its longest list of values. Frame 2000T has four CHANNELS,
  // so it fills rows 0 to 3 and leaves the name cell of row 1 empty, and frame 800T starts at row
  // 4.
  EXPECT_EQ(b.Table()->rowCount(), 47);
  EXPECT_EQ(b.Headers().value(0), "Object Name");
  EXPECT_EQ(b.Cell(0, 0), "2&0&2000T");
  EXPECT_EQ(b.Cell(0, b.Column("CHANNELS")), "2&4&TIME");
  // The cell joins the value and its units with a space.
  EXPECT_EQ(b.Cell(0, b.Column("SPACING")), "2000 0.5 ms");
  EXPECT_EQ(b.Cell(1, 0), "");
  EXPECT_EQ(b.Cell(4, 0), "2&0&800T");

  ASSERT_GE(encrypted, 0);
  b.Click(b.Record(encrypted));
  // An Encrypted record has no objects, so its table has no rows.
  EXPECT_EQ(b.Table()->rowCount(), 0);

  // The label replaces a record's table, and the record comes back.
  b.Click(b.Top()->child(0));
  // The storage unit label is shown as one row of four fields.
  EXPECT_EQ(b.Table()->rowCount(), 1);
  EXPECT_EQ(b.Table()->columnCount(), 4);
  b.Click(b.Record(frame));
  EXPECT_EQ(b.Table()->rowCount(), 47);
  // The top item and "File Header" show the first record.
  b.Click(b.Top());
  // A fresh browser gives the headers of record 0, so clicking the top item must show the same
  // columns.
  EXPECT_EQ(b.Headers(), [&] {
    Browser other(cxtest::DataPath("dlis/206_05a-_3_DWL_DWL_WIRE_258276498.DLIS"));
    other.Click(other.Record(0));
    return other.Headers();
  }());
}

TEST(DlisBrowser, StorageUnitLabelAndEmptyFiles) {
  {
    Browser b(cxtest::DataPath("dlis/small.dlis"));
    b.Click(b.Top()->child(0));
    EXPECT_EQ(b.Headers(), (QStringList{"Storage Unit Sequence Number", "DLIS Version", "Storage Unit Structure",
                                        "Storage Set Identifier"}));
    EXPECT_EQ(b.Cell(0, 0), "1");
    EXPECT_EQ(b.Cell(0, 1), "V1.00");
    EXPECT_EQ(b.Cell(0, 2), "RECORD");
    EXPECT_EQ(b.Cell(0, 3), "Default Storage Set");
  }
  Browser b(cxtest::DataPath("dlis/7K-file.dlis"));
  // The 7K file is checked only when it yields no records. In that case, clicking the top item or
  // "File Header" must leave the table with no rows and no columns.
  if (b.file.GetAllLogicalRecords_Text().empty()) {
    for (QTreeWidgetItem* item : {b.Top(), b.Top()->child(1)}) {
      b.Click(item);
      EXPECT_EQ(b.Table()->rowCount(), 0);
      EXPECT_EQ(b.Table()->columnCount(), 0);
    }
  }
  DLIS_Browser_Dialog dialog(b.file);
  EXPECT_EQ(dialog.windowTitle(), "DLIS Browser");
  EXPECT_EQ(dialog.minimumSize(), QSize(1200, 600));
}

TEST(DlisBrowser, ColumnsFollowFirstAppearanceAndCase) {
  QTemporaryDir dir;
  using dlistest::AttributeComponent;
  // The set template declares "abc", "ABC" and "LIST" in this order. The expected headers show
  // that labels differing only in case stay separate columns.
  std::string body = dlistest::SetComponent("PARAMETER") + AttributeComponent(std::string("abc")) +
                     AttributeComponent(std::string("ABC")) + AttributeComponent(std::string("LIST"));
  // T1 gives a value to each of the three attributes. The second one also has the unit "m", and
  // the third has three ASCII values.
  body += dlistest::ObjectComponent(1, 0, "T1") +
          AttributeComponent(std::nullopt, std::nullopt, 20u, std::nullopt, Bytes().ascii("low").str()) +
          AttributeComponent(std::nullopt, std::nullopt, 20u, std::string("m"), Bytes().ascii("UP").str()) +
          AttributeComponent(std::nullopt, 3u, 20u, std::nullopt,
                             Bytes().ascii("a").ascii("b").ascii("c").str());
  // T2 carries no attributes of its own.
  body += dlistest::ObjectComponent(1, 0, "T2");
  dlistest::FileBuilder builder;
  builder.AddRecord(true, 0, dlistest::FileHeaderSet());
  builder.AddRecord(true, 1, OriginRecord(Origin{}));
  builder.AddRecord(true, 5, body);
  const std::string path = dlistest::WriteFile(dir.filePath("case.dlis").toStdString(), builder.Finish());
  Browser b(QString::fromStdString(path));
  int tool = -1;
  for (int i = 0; i < b.Top()->child(1)->childCount(); ++i)
    if (b.Record(i)->text(0) == "PARAMETER") tool = i;
  ASSERT_GE(tool, 0);
  b.Click(b.Record(tool));
  // Columns follow the template's order, after the fixed "Object Name" column.
  EXPECT_EQ(b.Headers(), (QStringList{"Object Name", "abc", "ABC", "LIST"}));
  // T1 takes three rows because LIST has three values, and T2 takes the fourth.
  ASSERT_EQ(b.Table()->rowCount(), 4);
  EXPECT_EQ(b.Cell(0, 1), "low");
  // A value with units shows them after a space, as in "UP m".
  EXPECT_EQ(b.Cell(0, 2), "UP m");
  EXPECT_EQ(b.Cell(2, 3), "c");
  EXPECT_EQ(b.Cell(3, 0), "1&0&T2");
}
