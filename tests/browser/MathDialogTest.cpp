/*
 * Tests MathDialog by driving its widgets directly. Open stores a formula in the settings, builds
 * the dialog over frame_ for an origin channel and shows it. Switching to tab 1 builds one
 * variable tab per name in the formula, each with a log-pass box and a channel box. The tests then
 * pick channels, accept or reject, and check the variable pairs, the stored result channel and the
 * message boxes. ModalScript queues handlers that close each modal box or dialog as it appears,
 * and ShownBox records the box's text and whether it had a parent.
 */
#include "ChannelToolsSupport.h"

#include "browser/ChannelCommands.h"
#include "browser/MathDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using cxtest::ChannelToolsTest;
using cxtest::CloseBox;
using cxtest::ModalScript;
using cxtest::ShownBox;
using ::testing::ElementsAre;

// Each test starts with fx.las loaded and its GR channel as the default origin.
class MathDialogTest : public ChannelToolsTest
{
protected:
  void SetUp() override
  {
    ChannelToolsTest::SetUp();
    fx_ = Load("fx.las");
    gr_ = Channel(fx_, "GR");
  }

  // The formula goes into the settings before construction because the dialog fills le_expression
  // from there, as FormulaIsKeptAfterCancel shows. The dialog is shown so that tab clicks act on a
  // visible widget and isVisible can be checked after a failed accept.
  std::unique_ptr<MathDialog> Open(QString const& formula, DataChannelIdentifier const& origin)
  {
    SettingsSingleton::Instance()->SetMathEquation(formula);
    auto dialog = std::make_unique<MathDialog>(nullptr, *frame_, origin);
    dialog->show();
    return dialog;
  }

  static QTabWidget* Tabs(MathDialog& dialog) { return dialog.findChild<QTabWidget*>("tabWidget"); }
  static QLineEdit* Formula(MathDialog& dialog) { return dialog.findChild<QLineEdit*>("le_expression"); }

  // Tab texts are the variable names and are compared case-sensitively, so "a" and "A" are
  // separate tabs. If no tab matches, the failure is recorded and nullptr is returned, so callers
  // that dereference at once will stop there.
  static QComboBox* Box(MathDialog& dialog, QString const& variable, char const* name)
  {
    QTabWidget* tabs = dialog.GetVariableTabs();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == variable)
        return tabs->widget(i)->findChild<QComboBox*>(name);
    ADD_FAILURE() << "no tab " << variable.toStdString();
    return nullptr;
  }

  // The ASSERTs here return only from this helper and not from the calling test. A channel missing
  // from the box therefore fails the test but lets it run on.
  static void Pick(MathDialog& dialog, QString const& variable, QString const& channel)
  {
    QComboBox* box = Box(dialog, variable, "cb_datachannel");
    ASSERT_NE(box, nullptr);
    int const index = box->findText(channel);
    ASSERT_GE(index, 0) << channel.toStdString();
    box->setCurrentIndex(index);
  }

  static QString Picked(MathDialog& dialog, QString const& variable)
  {
    return Box(dialog, variable, "cb_datachannel")->currentText();
  }

  LogPassIdentifier fx_;
  DataChannelIdentifier gr_;
};

// Variable tabs come out sorted with uppercase before lowercase ("a+A" gives A, a), and "_pi"
// counts as a constant, not a variable. A formula with no variables ("2*3") gets no tabs, and
// GetVariablePairs then holds one "Dummy" name bound to the origin channel.
TEST_F(MathDialogTest, VariableTabsFollowTheFormula)
{
  struct Case
  {
    QString formula;
    QStringList tabs;
  };
  for (Case const& c : {Case{"B/A", {"A", "B"}}, Case{"a+A", {"A", "a"}}, Case{"A*_pi", {"A"}}, Case{"2*3", {}}})
  {
    auto dialog = Open(c.formula, gr_);
    Tabs(*dialog)->setCurrentIndex(1);
    EXPECT_EQ(TabTexts(dialog->GetVariableTabs()), c.tabs) << c.formula.toStdString();
    if (c.tabs.isEmpty())
    {
      auto const [names, channels] = dialog->GetVariablePairs();
      EXPECT_THAT(names, ElementsAre("Dummy"));
      EXPECT_THAT(channels, ElementsAre(gr_));
    }
  }

  // Editing keeps the tabs of variables that stay, with their selections.
  auto dialog = Open("A+B", gr_);
  Tabs(*dialog)->setCurrentIndex(1);
  Pick(*dialog, "B", "CALI");
  Tabs(*dialog)->setCurrentIndex(0);
  Formula(*dialog)->setText("B+C");
  Tabs(*dialog)->setCurrentIndex(1);
  EXPECT_EQ(TabTexts(dialog->GetVariableTabs()), QStringList({"B", "C"}));
  EXPECT_EQ(Picked(*dialog, "B"), "CALI");
  // C is new, so its channel box starts on the origin's channel, GR.
  EXPECT_EQ(Picked(*dialog, "C"), "GR");
  // The pairs follow the sorted tab order, so the first one is B, still bound to CALI.
  EXPECT_EQ(dialog->GetVariablePairs().second.front(), Channel(fx_, "CALI"));
}

// OK is disabled while the formula tab is current and enabled on the variable tab.
TEST_F(MathDialogTest, OkFollowsTheTabSwitchesByMouseAndKeyboard)
{
  auto dialog = Open("A+B", gr_);
  QPushButton* ok = OkButton(dialog.get());
  EXPECT_FALSE(ok->isEnabled());
  Tabs(*dialog)->setCurrentIndex(1);
  EXPECT_TRUE(ok->isEnabled());
  Pick(*dialog, "A", "CALI");
  Pick(*dialog, "B", "GR");
  // Back to the formula with the keyboard: OK is held back, and the tabs are
  // renewed on the way back.
  Tabs(*dialog)->setCurrentIndex(0);
  EXPECT_FALSE(ok->isEnabled());
  Formula(*dialog)->setText("B");
  Tabs(*dialog)->setCurrentIndex(1);
  EXPECT_EQ(TabTexts(dialog->GetVariableTabs()), QStringList({"B"}));
  EXPECT_EQ(Picked(*dialog, "B"), "GR");
  // The result is named after the channel of the first variable, here B bound to GR, and takes
  // that channel's unit, API.
  dialog->accept();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  auto const result = Stored(dialog->GetResultStorageKey());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetName(), "GR(Math Result)");
  EXPECT_EQ(result->GetCurveInfo().unit, "API");

  // A formula that does not parse: one box per click on the current tab, and
  // OK is enabled all the same.
  auto second = Open("A+", gr_);
  // The first box is closed and its text and parent recorded. The second handler closes the box
  // shown by the second click without recording it.
  ShownBox first;
  ModalScript script;
  script.Then(CloseBox(&first)).Then(CloseBox(nullptr));
  QTabBar* bar = Tabs(*second)->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  // This lets the box raised by the tab click open and be closed by the script before the counts
  // are checked.
  QTest::qWait(100);
  EXPECT_EQ(script.Remaining(), 1u);
  EXPECT_EQ(first.text, "Exception: Unexpected end of expression at position 3");
  EXPECT_FALSE(first.hasParent);
  EXPECT_TRUE(OkButton(second.get())->isEnabled());
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(script.Remaining(), 0u);
}

// In "B/A" the first sorted variable is A, so the result takes CALI's name, mnemonic and unit. The
// values are GR's 10 to 50 divided by CALI's 6 to 10, one per depth: 10/6 at the first depth and
// 50/10 = 5 at the last.
TEST_F(MathDialogTest, AcceptStoresTheResultInTheOriginsSurvey)
{
  auto dialog = Open("B/A", gr_);
  Tabs(*dialog)->setCurrentIndex(1);
  Pick(*dialog, "A", "CALI");
  Pick(*dialog, "B", "GR");
  dialog->accept();
  auto const result = Stored(dialog->GetResultStorageKey());
  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetName(), "CALI(Math Result)");
  EXPECT_EQ(result->GetCurveInfo().mnemonic, "*CALI");
  EXPECT_EQ(result->GetCurveInfo().unit, "IN");
  EXPECT_EQ(result->GetCurveInfo().description, "Result of math operation");
  std::vector<float> const expected{10.0f / 6, 20.0f / 7, 30.0f / 8, 40.0f / 9, 5.0f};
  ASSERT_EQ(result->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(result->at(i), expected[i], 1e-4);

  // A constant twice over the command's channel: the second name gets its key.
  std::vector<QString> names;
  // The same constant formula is accepted twice over the origin GR. The first result keeps the
  // plain name, and the second gets "_" plus its storage key, which is the last key in the survey.
  for (int run = 0; run < 2; ++run)
  {
    auto constant = Open("2*3", gr_);
    Tabs(*constant)->setCurrentIndex(1);
    constant->accept();
    auto const stored = Stored(constant->GetResultStorageKey());
    ASSERT_TRUE(stored);
    EXPECT_THAT(Values(*stored), ElementsAre(6, 6, 6, 6, 6));
    names.push_back(stored->GetName());
  }
  EXPECT_EQ(names[0], "GR(Math Result)");
  EXPECT_EQ(names[1], "GR(Math Result)_" + QString::number(frame_->GetStorageKeys(survey_).back()));
}

// Both cases fail only on accept: far.las shares no depth with fx.las, and "2,5" makes the formula
// a list of results. Each failure shows one box and leaves the dialog open, with the storage key
// at -1 and nothing stored.
TEST_F(MathDialogTest, FailuresKeepTheDialogOpenAndStoreNothing)
{
  LogPassIdentifier const far = Load("far.las");
  struct Case
  {
    QString formula;
    QString farVariable;  // bound to far.Z when not empty
    QString text;
  };
  for (Case const& c :
       {Case{"A+B", "B", "Exception: No depth overlap between datachannels"},
        Case{"A*2,5", "",
             "Exception: MathParserWrapper: the formula has more than one result. Use \".\" as decimal separator; "
             "\",\" separates expressions."}})
  {
    auto dialog = Open(c.formula, gr_);
    Tabs(*dialog)->setCurrentIndex(1);
    if (!c.farVariable.isEmpty())
    {
      // The log-pass box holds each pass's hash as item data, so far.las is chosen by its hash
      // before Z is picked from its channels.
      QComboBox* pass = Box(*dialog, c.farVariable, "cb_logpass");
      pass->setCurrentIndex(pass->findData(far.hash));
      Pick(*dialog, c.farVariable, "Z");
    }
    ShownBox shown;
    ModalScript script;
    script.Then(CloseBox(&shown));
    dialog->accept();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResultStorageKey(), -1);
    EXPECT_TRUE(frame_->GetStorageKeys(survey_).isEmpty());
  }
}

// Rejecting still writes the edited formula back to the settings, so a new dialog opens with
// "A-1". Nothing is stored.
TEST_F(MathDialogTest, FormulaIsKeptAfterCancel)
{
  {
    auto dialog = Open("A+B", gr_);
    Formula(*dialog)->setText("A-1");
    dialog->reject();
  }
  EXPECT_EQ(SettingsSingleton::Instance()->GetMathEquation(), "A-1");
  MathDialog again(nullptr, *frame_, gr_);
  EXPECT_EQ(Formula(again)->text(), "A-1");
  EXPECT_TRUE(frame_->GetStorageKeys(survey_).isEmpty());
}

// The log-pass box lists the two loaded passes and then a storage entry whose text and data are
// both "DATA_STORAGE_IDENTIFIER". It starts on the origin's pass. Channel names are sorted
// uppercase first, and the box starts on the origin channel "gr".
TEST_F(MathDialogTest, SelectorsListPassesThenStorageAndSortChannelsByName)
{
  LogPassIdentifier const cases = Load("cases.las");
  int const stored = StoreChannel("kept", {1.0f, 2.0f}, {100.0, 101.0});
  auto dialog = Open("A", Channel(cases, "gr"));
  Tabs(*dialog)->setCurrentIndex(1);
  QComboBox* passes = Box(*dialog, "A", "cb_logpass");
  QComboBox* channels = Box(*dialog, "A", "cb_datachannel");
  ASSERT_EQ(passes->count(), 3);
  EXPECT_EQ(passes->itemText(2), "DATA_STORAGE_IDENTIFIER");
  EXPECT_EQ(passes->itemData(2).toString(), "DATA_STORAGE_IDENTIFIER");
  EXPECT_EQ(passes->currentData().toString(), cases.hash);
  QStringList listed;
  for (int i = 0; i < channels->count(); ++i)
    listed << channels->itemText(i);
  EXPECT_EQ(listed, QStringList({"GR", "Gr", "gr"}));
  EXPECT_EQ(channels->currentText(), "gr");
  // Choosing the storage entry refills the channel box with the stored channels, here only "kept",
  // and that channel becomes the variable's binding.
  passes->setCurrentIndex(2);
  ASSERT_EQ(channels->count(), 1);
  EXPECT_EQ(channels->itemText(0), "kept");
  EXPECT_EQ(Picked(*dialog, "A"), "kept");
  auto const [names, identifiers] = dialog->GetVariablePairs();
  EXPECT_EQ(identifiers.front(), Storage(stored));
}

// RunMathOperation opens the dialog modally and returns -1 when it is rejected. When it is
// accepted, it returns the storage key of a result that holds fx GR doubled: 20 to 100.
TEST_F(MathDialogTest, CommandGivesTheStorageKeyOrMinusOne)
{
  ModalScript script;
  script.Then([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
  EXPECT_EQ(ChannelCommands::RunMathOperation(*frame_, gr_, nullptr), -1);
  SettingsSingleton::Instance()->SetMathEquation("A*2");
  ModalScript accept;
  accept.Then([](QWidget* widget) {
    auto* dialog = qobject_cast<MathDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    // As in the tests above, the variable tab is shown before accept.
    dialog->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    dialog->accept();
  });
  int const key = ChannelCommands::RunMathOperation(*frame_, gr_, nullptr);
  ASSERT_GE(key, 0);
  EXPECT_THAT(Values(*Stored(key)), ElementsAre(20, 40, 60, 80, 100));
}

}  // namespace
