/*
 * Exercises the survey and pass selectors on their own, with no main window. The survey test adds,
 * selects, renames and deletes surveys by key while a QSignalSpy records each selection key; the
 * pass test steps first, previous, next and last over three passes, checks the colours each item
 * carries, and counts only real moves as selections.
 */
#include "app/LogPassComboBox.h"
#include "app/SurveyComboBox.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(SurveyComboBox, KeysNamesAndSelection)
{
  SurveyComboBox selector;
  // Each signal carries the selected survey key as its first argument.
  QSignalSpy selections(&selector, &SurveyComboBox::SurveyComboBoxSelection_Signal);

  // With no items there is no current key.
  EXPECT_EQ(selector.GetCurrentSurveyKey(), std::nullopt);
  selector.AddSurvey("A", 3);
  selector.AddSurvey("B", 7);
  // The first item becomes current by itself.
  ASSERT_EQ(selections.count(), 1);
  EXPECT_EQ(selections.takeFirst().at(0).toInt(), 3);

  selector.SetCurrentSurvey(7);
  EXPECT_EQ(selector.GetCurrentSurveyKey(), 7);
  EXPECT_EQ(selections.takeFirst().at(0).toInt(), 7);
  // FindIndex maps a key to its row, or -1 if absent.
  EXPECT_EQ(selector.FindIndex(7), 1);
  EXPECT_EQ(selector.FindIndex(4), -1);
  // Rows outside the list give key -1.
  for (int index : {-1, 2})
    EXPECT_EQ(selector.GetSurveyKey(index), -1) << index;

  EXPECT_TRUE(selector.RenameSurvey(3, "A2"));
  EXPECT_FALSE(selector.RenameSurvey(4, "none"));
  EXPECT_EQ(selector.GetComboBox()->itemText(0), "A2");

  // DeleteSurvey returns the items left; an unknown key removes nothing, so 2 remain.
  EXPECT_EQ(selector.DeleteSurvey(4), 2);
  EXPECT_EQ(selector.DeleteSurvey(7), 1);
  // Deleting the current survey 7 leaves 3 current.
  EXPECT_EQ(selector.GetCurrentSurveyKey(), 3);
  selections.clear();
  // Removing the last item reports -1.
  EXPECT_EQ(selector.DeleteSurvey(3), 0);
  ASSERT_EQ(selections.count(), 1);
  EXPECT_EQ(selections.takeFirst().at(0).toInt(), -1);
  EXPECT_EQ(selector.GetCurrentSurveyKey(), std::nullopt);

  // An unknown key selects nothing.
  selector.SetCurrentSurvey(12);
  EXPECT_EQ(selector.GetCurrentSurveyKey(), std::nullopt);
}

TEST(LogPassComboBox, FirstLastPreviousNext)
{
  LogPassComboBox selector;
  // An empty list counts as "last", not as "first".
  EXPECT_TRUE(selector.IsEmpty());
  EXPECT_TRUE(selector.IsLastLogPassSelected());
  EXPECT_FALSE(selector.IsFirstLogPassSelected());
  EXPECT_EQ(selector.GetCurrentLogIdentifierHash(), "");

  selector.AddLogPass("h1", "one.las", Qt::red);
  EXPECT_TRUE(selector.IsFirstLogPassSelected());
  EXPECT_TRUE(selector.IsLastLogPassSelected());
  selector.AddLogPass("h2", "two.las", Qt::green);
  selector.AddLogPass("h3", "three.las", Qt::blue);

  QComboBox* box = selector.GetComboBox();
  // The pass colour is the text colour and fills the icon; the background is black.
  EXPECT_EQ(box->itemData(2, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
  EXPECT_EQ(box->itemData(2, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::black));
  EXPECT_EQ(box->itemIcon(2).pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::blue));

  QSignalSpy selections(&selector, &LogPassComboBox::OnLogPassComboBoxSelection_Signal);
  selector.SelectPreviousPass();  // on the first: nothing
  EXPECT_EQ(selector.GetCurrentLogIdentifierHash(), "h1");
  selector.SelectNextPass();
  EXPECT_EQ(selector.GetCurrentLogIdentifierHash(), "h2");
  EXPECT_FALSE(selector.IsFirstLogPassSelected());
  EXPECT_FALSE(selector.IsLastLogPassSelected());
  selector.SelectNextPass();
  selector.SelectNextPass();  // on the last: nothing
  EXPECT_EQ(selector.GetCurrentLogIdentifierHash(), "h3");
  EXPECT_TRUE(selector.IsLastLogPassSelected());
  // Only the two real moves emitted; the calls at either end did not.
  EXPECT_EQ(selections.count(), 2);

  // An unknown hash leaves the selection where it was.
  selector.SelectLogPass("absent");
  EXPECT_EQ(selector.GetCurrentLogIdentifierHash(), "h3");
  selector.SelectLogPass("h1");
  EXPECT_EQ(selector.GetCurrentLogIdentifierHash(), "h1");

  selector.ClearLogPassComboBox();
  EXPECT_TRUE(selector.IsEmpty());
}

}  // namespace
