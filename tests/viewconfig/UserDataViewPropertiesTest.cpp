// The user-track properties dialog through the main window: name, pens and
// area fills, applied only on OK.
#include "ViewConfigFixture.h"

#include "display/column/UserCombinedViewWidget.h"
#include "model/DepthChannel.h"
#include "model/StorageDataChannel.h"
#include "viewconfig/ColorPicker.h"
#include "viewconfig/LineProperties.h"
#include "viewconfig/UserDataViewProperties.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using namespace viewconfigtest;

// SetUp loads the three-curve pass, so Curve(0), Curve(1) and Curve(2) are GR, SP and CALI in
// every test.
class UserPropertiesTest : public ViewConfigTest
{
protected:
  void SetUp() override
  {
    ViewConfigTest::SetUp();
    LoadCurves();
  }

  // Builds a fill definition for curves a and b by channel index. It defaults to A_RIGHT_OF_B with
  // a horizontal pattern.
  FillAreaDefinition Fill(QString const& name, int a, int b, QColor const& colour, float value = 0.0f,
                          FILL_AREA_METHODS method = A_RIGHT_OF_B, Qt::BrushStyle pattern = Qt::HorPattern) const
  {
    FillAreaDefinition fill;
    fill.name = name;
    fill.curve_a = Curve(a);
    fill.curve_b = Curve(b);
    fill.colour = colour;
    fill.value = value;
    fill.method = method;
    fill.pattern = pattern;
    return fill;
  }

  // Reads back what the frame stores for the named view, which is what OK has applied.
  std::vector<FillAreaDefinition> Fills(QString const& view) const
  {
    return frame_->GetAreaFillDefinitions(survey_, view);
  }

  // Both helpers look children up by object name and return null if no child has that name.
  static QTableWidget* Table(UserDataViewProperties& d) { return d.findChild<QTableWidget*>("fill_table"); }
  static QPushButton* Button(UserDataViewProperties& d, char const* name) { return d.findChild<QPushButton*>(name); }
};

TEST_F(UserPropertiesTest, AddGivesTheDefaultFillAndRowCommandsNeedARow)
{
  UserView("U", {1});
  UserDataViewProperties dialog(*frame_, survey_, "U");
  EXPECT_EQ(dialog.windowTitle(), "UserDataView Properties");
  QTableWidget* table = Table(dialog);
  EXPECT_EQ(table->columnCount(), 7);
  // On a track holding only SP (index 1), Add uses that curve for both A and B. It also uses the
  // method "Between A and B", a diagonal-cross pattern and a pink colour.
  Button(dialog, "add_pb")->click();
  ASSERT_EQ(table->rowCount(), 1);
  FillAreaDefinition const row = dialog.ParseTableRow(0);
  EXPECT_EQ(row.name, "Fill Name");
  EXPECT_EQ(row.method, ALWAYS_BETWEEN_A_AND_B);
  EXPECT_EQ(CellEditor<QComboBox>(table, 0, 0)->currentText(), "Between A and B");
  EXPECT_EQ(row.curve_a, Curve(1));
  EXPECT_EQ(row.curve_b, Curve(1));
  EXPECT_EQ(CellEditor<QComboBox>(table, 0, 3)->currentText(), "SP");
  EXPECT_EQ(row.pattern, Qt::DiagCrossPattern);
  EXPECT_EQ(row.colour, QColor(0xff, 0xaa, 0xff));
  // The colour picker shows the colour as ARGB hex, so the full alpha ff comes first.
  EXPECT_EQ(CellEditor<ColorPicker>(table, 0, 5)->findChild<QLineEdit*>()->text(), "#ffffaaff");
  EXPECT_EQ(CellEditor<QComboBox>(table, 0, 6)->count(), 10);
  // The six methods, each with its own icon at half an inch.
  auto* methods = CellEditor<QComboBox>(table, 0, 0);
  ASSERT_EQ(methods->count(), 6);
  // The fixture sets 96 DPI, so 48 pixels is half an inch.
  EXPECT_EQ(methods->iconSize(), QSize(48, 48));
  QList<QImage> icons;
  for (int i = 0; i < methods->count(); ++i) {
    // Each item's data equals its position, so a method's enum value is its combo index.
    EXPECT_EQ(methods->itemData(i).toInt(), i);
    QIcon const icon = methods->itemIcon(i);
    ASSERT_FALSE(icon.isNull()) << i;
    QImage const image = icon.pixmap(48, 48).toImage();
    // Comparing each pixmap with the earlier ones proves that no two methods share an icon.
    EXPECT_FALSE(icons.contains(image)) << i;
    icons << image;
  }

  // Without a current row, Up, Down and Remove do nothing.
  table->setCurrentCell(-1, -1);
  for (char const* name : {"up_pb", "down_pb", "remove_pb"})
    Button(dialog, name)->click();
  EXPECT_EQ(table->rowCount(), 1);
}

TEST_F(UserPropertiesTest, RowsMoveWithTheirEditorsAndStayCurrent)
{
  UserView("U", {0, 1, 2});
  frame_->SetAreaFillDefinitions(
    survey_, "U",
    {Fill("first", 0, 1, Qt::red, 1, A_LEFT_OF_B, Qt::VerPattern), Fill("second", 2, 0, Qt::blue, 2)});
  UserDataViewProperties dialog(*frame_, survey_, "U");
  QTableWidget* table = Table(dialog);
  ASSERT_EQ(table->rowCount(), 2);

  // Up on the first row and Down on the last row change nothing, so "first" stays at row 0.
  table->setCurrentCell(0, 0);
  Button(dialog, "up_pb")->click();
  table->setCurrentCell(1, 0);
  Button(dialog, "down_pb")->click();
  EXPECT_EQ(dialog.ParseTableRow(0).name, "first");

  // With row 1 current, Up swaps the rows and the current row follows the moved row to 0.
  Button(dialog, "up_pb")->click();
  EXPECT_EQ(table->currentRow(), 0);
  // ParseTableRow reads every field from the row's cell editors. Matching method, curves, colour
  // and pattern after the swap shows that the editors moved with their rows.
  FillAreaDefinition const moved = dialog.ParseTableRow(0);
  EXPECT_EQ(moved.name, "second");
  EXPECT_EQ(moved.method, A_RIGHT_OF_B);
  EXPECT_EQ(moved.curve_a, Curve(2));
  EXPECT_EQ(moved.curve_b, Curve(0));
  EXPECT_EQ(moved.colour, QColor(Qt::blue));
  EXPECT_EQ(moved.pattern, Qt::HorPattern);
  FillAreaDefinition const other = dialog.ParseTableRow(1);
  EXPECT_EQ(other.name, "first");
  EXPECT_EQ(other.method, A_LEFT_OF_B);
  EXPECT_EQ(other.colour, QColor(Qt::red));
  EXPECT_EQ(other.pattern, Qt::VerPattern);

  // Remove deletes the current row, which is "second" at row 0. OK then applies only "first".
  Button(dialog, "remove_pb")->click();
  ASSERT_EQ(table->rowCount(), 1);
  dialog.accept();
  ASSERT_EQ(Fills("U").size(), 1u);
  EXPECT_EQ(Fills("U")[0].name, "first");
}

TEST_F(UserPropertiesTest, PenEditsFollowTheChosenCurveAndOkAppliesThemAll)
{
  UserView("U", {0, 1});
  UserDataViewProperties dialog(*frame_, survey_, "U");
  auto* curves = dialog.findChild<QComboBox*>("line_cb");
  ASSERT_EQ(curves->count(), 2);
  EXPECT_EQ(curves->itemText(0), "GR");
  LineProperties* pen = dialog.GetLineProperties();
  ASSERT_NE(pen, nullptr);
  // Each pen edit applies to the curve selected in line_cb at that moment. Switching curves keeps
  // the edit for the previous curve and shows the stored pen of the next.
  pen->UpdateSelections(QPen(QColor(Qt::darkRed), 3, Qt::DotLine));
  curves->setCurrentIndex(1);
  pen->UpdateSelections(QPen(QColor(Qt::darkGreen), 2, Qt::DashLine));
  curves->setCurrentIndex(0);
  EXPECT_EQ(pen->GetPen().color(), QColor(Qt::darkRed));
  EXPECT_EQ(pen->GetPen().width(), 3);
  curves->setCurrentIndex(1);
  EXPECT_EQ(pen->GetPen().color(), QColor(Qt::darkGreen));
  // A single OK writes the pens of both curves, not only the one shown.
  dialog.accept();
  QPen const first = frame_->GetUserDataViewPen(survey_, "U", Curve(0));
  QPen const second = frame_->GetUserDataViewPen(survey_, "U", Curve(1));
  EXPECT_EQ(first.color(), QColor(Qt::darkRed));
  EXPECT_EQ(first.style(), Qt::DotLine);
  EXPECT_EQ(second.color(), QColor(Qt::darkGreen));
  EXPECT_EQ(second.width(), 2);
}

TEST_F(UserPropertiesTest, RenameToATakenNameAppliesUnderTheGivenName)
{
  UserView("U", {0, 1});
  UserView("V", {});
  UserDataViewProperties dialog(*frame_, survey_, "U");
  // "V" already names another track, so OK applies the rename as "V_#1". The fill and pen move
  // with it, "U" disappears, and "V" keeps no fills.
  dialog.findChild<QLineEdit*>("name_line_edit")->setText("V");
  Button(dialog, "add_pb")->click();
  dialog.GetLineProperties()->UpdateSelections(QPen(QColor(Qt::darkBlue), 4, Qt::SolidLine));
  dialog.accept();
  EXPECT_EQ(frame_->FindUserView(survey_, "U"), nullptr);
  ASSERT_NE(frame_->FindUserView(survey_, "V_#1"), nullptr);
  EXPECT_EQ(Fills("V_#1").size(), 1u);
  EXPECT_EQ(frame_->GetUserDataViewPen(survey_, "V_#1", Curve(0)).color(), QColor(Qt::darkBlue));
  EXPECT_TRUE(Fills("V").empty());
}

TEST_F(UserPropertiesTest, FillsOfCurvesThatLeftAreDroppedOnOkOnly)
{
  UserView("U", {0, 1});
  // "gone" uses curve 2 (CALI), which the track does not hold, so the table lists only "kept".
  frame_->SetAreaFillDefinitions(survey_, "U", {Fill("kept", 0, 1, Qt::red), Fill("gone", 0, 2, Qt::blue)});
  {
    UserDataViewProperties dialog(*frame_, survey_, "U");
    EXPECT_EQ(Table(dialog)->rowCount(), 1);
    // Cancel leaves both stored fills in place. Only OK rewrites the list without "gone".
    dialog.reject();
  }
  EXPECT_EQ(Fills("U").size(), 2u);
  UserDataViewProperties dialog(*frame_, survey_, "U");
  dialog.accept();
  ASSERT_EQ(Fills("U").size(), 1u);
  EXPECT_EQ(Fills("U")[0].name, "kept");
}

TEST_F(UserPropertiesTest, UnofferedPatternAndMethodBecomeTheFirstEntries)
{
  UserView("U", {0, 1});
  // Method 9 and NoBrush match no combo entry. Each combo therefore shows its first entry, and OK
  // stores that entry.
  frame_->SetAreaFillDefinitions(survey_, "U",
                                 {Fill("odd", 0, 1, Qt::red, 0, static_cast<FILL_AREA_METHODS>(9), Qt::NoBrush)});
  UserDataViewProperties dialog(*frame_, survey_, "U");
  EXPECT_EQ(dialog.ParseTableRow(0).pattern, Qt::SolidPattern);
  EXPECT_EQ(dialog.ParseTableRow(0).method, A_RIGHT_OF_B);
  dialog.accept();
  EXPECT_EQ(Fills("U")[0].pattern, Qt::SolidPattern);
  EXPECT_EQ(Fills("U")[0].method, A_RIGHT_OF_B);
}

TEST_F(UserPropertiesTest, ValuesKeepTheirPrecisionUnlessEdited)
{
  UserView("U", {0, 1});
  // The international format writes a decimal comma with two decimals, so 0.1234 shows as "0,12".
  SettingsSingleton::Instance()->SetSeparatorSelection(INTERNATIONAL);
  frame_->SetAreaFillDefinitions(survey_, "U",
                                 {Fill("pipe", 0, 1, Qt::red, 0.1234f), Fill("typed", 0, 1, Qt::red, 2.5f)});
  {
    UserDataViewProperties dialog(*frame_, survey_, "U");
    QTableWidget* table = Table(dialog);
    // An untouched cell keeps its full value on OK (0.1234, not 0.12). An edited cell stores the
    // typed number.
    EXPECT_EQ(table->item(0, 1)->text(), "0,12");
    EXPECT_EQ(table->item(1, 1)->text(), "2,50");
    table->item(1, 1)->setText("2,5");
    dialog.accept();
  }
  EXPECT_EQ(Fills("U")[0].value, 0.1234f);
  EXPECT_EQ(Fills("U")[1].value, 2.5f);
  // Restores the US format so that later tests see the default separator.
  SettingsSingleton::Instance()->SetSeparatorSelection(US);
}

TEST_F(UserPropertiesTest, ATypedValueThatIsNoNumberLeavesThePreviousValue)
{
  // The value cell's editor keeps the typed text visible and marked; the cell
  // takes it only as a number in the settings format (decimal commas here),
  // otherwise it keeps the value it had, never 0.
  UserView("U", {0, 1});
  SettingsSingleton::Instance()->SetSeparatorSelection(INTERNATIONAL);
  struct Case
  {
    QString typed;
    QString shown;  // the cell after the edit
    float stored;
  };
  // The rejected entries are "2.5" (a point, not the comma), the empty text, "1,2,5" (two decimal
  // commas) and a lone "-". All of these keep 0,12. "-1.234,5" reads the point as a group
  // separator and gives -1234.5.
  QList<Case> const cases{
      {"2.5", "0,12", 0.1234f},
      {"", "0,12", 0.1234f},
      {"1,2,5", "0,12", 0.1234f},
      {"-", "0,12", 0.1234f},
      {"2,5", "2,5", 2.5f},
      {"-1.234,5", "-1.234,5", -1234.5f},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    frame_->SetAreaFillDefinitions(survey_, "U", {Fill("f", 0, 1, Qt::red, 0.1234f)});
    UserDataViewProperties dialog(*frame_, survey_, "U");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* table = Table(dialog);
    table->setCurrentCell(0, 1);
    table->editItem(table->item(0, 1));
    // The in-place line editor is a direct child of the table's viewport.
    auto* editor = table->viewport()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, c.typed);
    ASSERT_EQ(editor->text(), c.typed);
    // A text counts as taken when the cell ends up showing it. The editor's style sheet is empty
    // only then, so rejected text is marked by a style sheet while it is still being typed.
    bool const taken = c.shown == c.typed;
    EXPECT_EQ(editor->styleSheet().isEmpty(), taken);
    QTest::keyClick(editor, Qt::Key_Return);
    // Moving on ends the edit whether Return took it or not.
    table->setCurrentCell(0, 2);
    EXPECT_EQ(table->item(0, 1)->text(), c.shown);
    dialog.accept();
    ASSERT_EQ(Fills("U").size(), 1u);
    EXPECT_EQ(Fills("U")[0].value, c.stored);
  }
  SettingsSingleton::Instance()->SetSeparatorSelection(US);
}

TEST_F(UserPropertiesTest, TrackWithoutCurvesAppliesOnlyTheName)
{
  UserView("U", {});
  UserDataViewProperties dialog(*frame_, survey_, "U");
  // Without curves, the curve list is disabled, there is no pen editor and Add adds no row.
  EXPECT_FALSE(dialog.findChild<QComboBox*>("line_cb")->isEnabled());
  EXPECT_EQ(dialog.GetLineProperties(), nullptr);
  Button(dialog, "add_pb")->click();
  EXPECT_EQ(Table(dialog)->rowCount(), 0);
  dialog.findChild<QLineEdit*>("name_line_edit")->setText("Empty");
  dialog.accept();
  ASSERT_NE(frame_->FindUserView(survey_, "Empty"), nullptr);
  EXPECT_TRUE(Fills("Empty").empty());
}

TEST_F(UserPropertiesTest, TrackMenuPropertiesOpensTheDialogForTheCurrentSurvey)
{
  UserDataView* view = UserView("U", {0});
  auto* track = qobject_cast<UserCombinedViewWidget*>(view->parentWidget());
  ASSERT_NE(track, nullptr);
  QString title;
  // The menu blocks in its own event loop, so this zero timer runs once the menu is open. The
  // inner timer is queued before trigger because the dialog then blocks too, and the inner timer
  // must fill in and accept it from inside that loop.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
      if (action->text() == "Properties") {
        QTimer::singleShot(0, [&] {
          auto* dialog = qobject_cast<UserDataViewProperties*>(QApplication::activeModalWidget());
          ASSERT_NE(dialog, nullptr);
          title = dialog->findChild<QLineEdit*>("name_line_edit")->text();
          dialog->findChild<QLineEdit*>("name_line_edit")->setText("Renamed");
          dialog->accept();
        });
        action->trigger();
      }
    // The menu is closed explicitly so that the blocking popup returns control to the test.
    menu->close();
  });
  emit view->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(title, "U");
  EXPECT_NE(frame_->FindUserView(survey_, "Renamed"), nullptr);
}

TEST_F(UserPropertiesTest, CurveWhoseChannelIsGoneIsListedWithoutANameAndKeepsItsPen)
{
  UserDataView* view = UserView("U", {0});
  // This identifier names a channel of survey "gone", which the project does not hold.
  DataChannelIdentifier const gone(survey_, "gone", 0);
  {
    auto samples = std::make_shared<std::vector<float>>(std::vector<float>{1, 2, 3});
    auto channel = std::make_shared<StorageDataChannel>(samples, DepthChannel({1000, 1010, 1020}, true), "X",
                                                        HeaderRow("X", "", "", ""), gone);
    view->AssignDepthDataChannel(channel, QPen(Qt::darkMagenta));
    // The project no longer holds the channel once this scope ends.
  }
  ASSERT_EQ(view->GetDataChannelIDs().size(), 2u);
  // The dialog opens: the curve is listed without a name.
  UserDataViewProperties dialog(*frame_, survey_, "U");
  auto* curves = dialog.findChild<QComboBox*>("line_cb");
  ASSERT_EQ(curves->count(), 2);
  // The orphan curve is still listed, but with empty text.
  EXPECT_EQ(curves->itemText(1), "");
  // Showing it in the pen editor and pressing OK writes no pen for it.
  curves->setCurrentIndex(1);
  dialog.GetLineProperties()->UpdateSelections(QPen(Qt::yellow));
  curves->setCurrentIndex(0);
  dialog.GetLineProperties()->UpdateSelections(QPen(Qt::darkCyan));
  // OK must not throw. The track keeps both channels, and GR gets the darkCyan pen set while it
  // was selected.
  EXPECT_NO_THROW(dialog.accept());
  EXPECT_EQ(view->GetDataChannelIDs().size(), 2u);
  EXPECT_EQ(frame_->GetUserDataViewPen(survey_, "U", Curve(0)).color(), QColor(Qt::darkCyan));
}

TEST_F(ViewConfigTest, PropertiesCommandWithoutASurveyOpensNothing)
{
  ASSERT_FALSE(frame_->GetCurrentSurveyKey().has_value());
  bool opened = false;
  // If any modal dialog opened, the timer closes it so that the test cannot hang, and it records
  // that one opened.
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = true;
      dialog->close();
    }
  });
  frame_->OnUserDataViewProperties("U");
  // Runs the queued timer after the command returns.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

}  // namespace
