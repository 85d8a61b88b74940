/*
 * Tests ColorPicker, which shows one colour as #AARRGGBB text in a line edit and as the background
 * of a button, and ColorPickerDelegate, which puts pickers in table cells. Typing, a pasted name,
 * the button's colour dialog and the setters all change the stored colour. ColorPicked_Signal is
 * counted for each of these paths, including SetColor with its silent flag on and off. Dialog
 * answers are queued on a zero timer before the click that opens the dialog. The delegate tests
 * check that a cell's persistent editor loads the model's text without writing it back, and that
 * chosen colours reach the model without alpha.
 */
#include "viewconfig/ColorPicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// findChild returns the first line edit under the picker; the tests treat it as the picker's text
// field.
QLineEdit* LineEditOf(ColorPicker& picker)
{
  return picker.findChild<QLineEdit*>();
}

QPushButton* ButtonOf(ColorPicker& picker)
{
  return picker.findChild<QPushButton*>();
}

// Answers the next colour dialog with the given colour (or cancels it).
void AnswerColorDialog(QColor const& answer, bool accept)
{
  // A zero-delay timer fires once the event loop turns, which happens inside the modal dialog
  // opened by the click, so it must be armed before clicking.
  QTimer::singleShot(0, [answer, accept] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Color Picker");
    // The dialog must be titled "Color Picker" and offer an alpha channel.
    EXPECT_TRUE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    dialog->setCurrentColor(answer);
    if (accept)
      dialog->accept();
    else
      dialog->reject();
  });
}
} // namespace

TEST(ColorPickerTest, ShowsTheColourAsArgbTextAndPaintsTheButton)
{
  ColorPicker picker(QColor(255, 0, 0, 128), nullptr);
  // Alpha comes first: 128 is 0x80, then ff0000 for red.
  EXPECT_EQ(LineEditOf(picker)->text(), "#80ff0000");
  EXPECT_EQ(ButtonOf(picker)->styleSheet(), "background-color: #80ff0000");
  EXPECT_EQ(picker.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  EXPECT_EQ(picker.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

TEST(ColorPickerTest, TypingEmitsAtEveryValidName)
{
  ColorPicker picker(Qt::blue, nullptr);
  QLineEdit* edit = LineEditOf(picker);
  edit->clear();
  QSignalSpy spy(&picker, &ColorPicker::ColorPicked_Signal);
  // Typed one key at a time, only the prefixes #80f, #80ff00 and #80ff0000 parse as colours, so
  // exactly three signals fire.
  QTest::keyClicks(edit, "#80ff0000");

  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).value<QColor>(), QColor::fromString("#80f"));
  EXPECT_EQ(spy.at(1).at(0).value<QColor>(), QColor::fromString("#80ff00"));
  EXPECT_EQ(picker.GetColor(), QColor(255, 0, 0, 128));
  EXPECT_EQ(picker.GetColor().alpha(), 128);
  EXPECT_EQ(edit->text(), "#80ff0000");
  EXPECT_EQ(ButtonOf(picker)->styleSheet(), "background-color: #80ff0000");
}

TEST(ColorPickerTest, NamesAndNonsense)
{
  struct Case
  {
    const char* typed;
    QColor expected;
    int signals_;
  };
  // A colour name parses to an opaque colour; an unknown word and a two-digit hex leave blue and
  // emit nothing.
  Case const cases[] = {
      {"red", QColor(255, 0, 0), 1},
      {"banana", QColor(Qt::blue), 0},
      {"#12", QColor(Qt::blue), 0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.typed);
    ColorPicker picker(Qt::blue, nullptr);
    QSignalSpy spy(&picker, &ColorPicker::ColorPicked_Signal);
    LineEditOf(picker)->clear();
    // Edited as a whole, the way a paste arrives.
    emit LineEditOf(picker)->textEdited(c.typed);
    EXPECT_EQ(spy.count(), c.signals_);
    EXPECT_EQ(picker.GetColor(), c.expected);
    EXPECT_EQ(picker.GetColor().alpha(), 255);
    EXPECT_EQ(ButtonOf(picker)->styleSheet(), "background-color: " + c.expected.name(QColor::HexArgb));
  }
}

TEST(ColorPickerTest, SilentSettersNeverEmit)
{
  ColorPicker picker(Qt::blue, nullptr);
  QSignalSpy spy(&picker, &ColorPicker::ColorPicked_Signal);
  // With true, SetColor stays silent; SetColorLineEdit only rewrites the text and leaves the
  // stored colour at (1, 2, 3, 4), which shows as #04010203.
  picker.SetColor(QColor(1, 2, 3, 4), true);
  EXPECT_EQ(picker.GetColor(), QColor(1, 2, 3, 4));
  EXPECT_EQ(LineEditOf(picker)->text(), "#04010203");
  picker.SetColorLineEdit(Qt::green);
  EXPECT_EQ(LineEditOf(picker)->text(), "#ff00ff00");
  EXPECT_EQ(picker.GetColor(), QColor(1, 2, 3, 4));
  EXPECT_EQ(spy.count(), 0);

  picker.SetColor(Qt::red, false);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<QColor>(), QColor(Qt::red));
}

TEST(ColorPickerTest, ColourDialogStoresOnlyANewColour)
{
  struct Case
  {
    const char* name;
    QColor answer;
    bool accept;
    QColor stored;
    int signals_;
  };
  // Accepting the colour already held emits nothing; cancelling keeps blue whatever the dialog
  // showed.
  Case const cases[] = {
      {"new colour", QColor(10, 20, 30, 40), true, QColor(10, 20, 30, 40), 1},
      {"same colour", QColor(0, 0, 255), true, QColor(0, 0, 255), 0},
      {"cancelled", QColor(10, 20, 30), false, QColor(0, 0, 255), 0},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.name);
    ColorPicker picker(QColor(0, 0, 255), nullptr);
    QSignalSpy spy(&picker, &ColorPicker::ColorPicked_Signal);
    AnswerColorDialog(c.answer, c.accept);
    ButtonOf(picker)->click();
    EXPECT_EQ(spy.count(), c.signals_);
    EXPECT_EQ(picker.GetColor(), c.stored);
    EXPECT_EQ(LineEditOf(picker)->text(), c.stored.name(QColor::HexArgb));
  }
}

TEST(ColorPickerTest, ButtonIsASwatchAsTallAsTheField)
{
  ColorPicker picker(Qt::red, nullptr);
  picker.resize(200, 30);
  picker.show();
  QApplication::processEvents();
  // The button is at least 30 × 24, and the picker is 6 taller than its line edit's hint.
  EXPECT_EQ(ButtonOf(picker)->minimumSize(), QSize(30, 24));
  EXPECT_EQ(picker.sizeHint().height(), LineEditOf(picker)->sizeHint().height() + 6);
}

class ColorPickerDelegateTest : public ::testing::Test
{
protected:
  // Row 0 holds a valid colour name and row 1 text that is not one; the delegate takes the table
  // as parent. Showing and waiting for exposure lets painting open the editors.
  void SetUp() override
  {
    table.setRowCount(2);
    table.setColumnCount(1);
    table.setItem(0, 0, new QTableWidgetItem("#00ff00"));
    table.setItem(1, 0, new QTableWidgetItem("nonsense"));
    table.setItemDelegate(new ColorPickerDelegate(&table));
    table.resize(400, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QApplication::processEvents();
  }

  ColorPicker* PickerAt(int row)
  {
    // The picker is the index widget placed on the cell.
    return qobject_cast<ColorPicker*>(table.indexWidget(table.model()->index(row, 0)));
  }

  QTableWidget table;
};

TEST_F(ColorPickerDelegateTest, PaintingOpensAPersistentPickerLoadedSilently)
{
  for (int row = 0; row < 2; ++row)
  {
    EXPECT_TRUE(table.isPersistentEditorOpen(table.model()->index(row, 0)));
    ASSERT_NE(PickerAt(row), nullptr);
  }
  EXPECT_EQ(PickerAt(0)->GetColor(), QColor(0, 255, 0));
  // Unparsable text gives an invalid colour, which the field shows as #ff000000.
  EXPECT_FALSE(PickerAt(1)->GetColor().isValid());
  EXPECT_EQ(LineEditOf(*PickerAt(1))->text(), "#ff000000");
  // Loading counts as no choice: the model still holds what it held.
  EXPECT_EQ(table.item(0, 0)->text(), "#00ff00");
  EXPECT_EQ(table.item(1, 0)->text(), "nonsense");
}

TEST_F(ColorPickerDelegateTest, AChosenColourReachesTheModelWithoutAlpha)
{
  ColorPicker* picker = PickerAt(0);
  ASSERT_NE(picker, nullptr);
  LineEditOf(*picker)->clear();
  QTest::keyClicks(LineEditOf(*picker), "#80ff0000");
  // The model receives only #RRGGBB, though the picker keeps alpha 128.
  EXPECT_EQ(table.item(0, 0)->text(), "#ff0000");
  // Each commit reloads the editor; the text being typed survives it.
  EXPECT_EQ(LineEditOf(*picker)->text(), "#80ff0000");
  EXPECT_EQ(picker->GetColor(), QColor(255, 0, 0, 128));
  // The persistent editor stays open after the commit.
  EXPECT_EQ(PickerAt(0), picker);
}
