/*
 * Tests the channel commands behind the tree's filter and derivative entries: the filter-length
 * prompt, the moving-average filter, the derivative and the refusals for too-short input. Each
 * test drives ChannelCommands directly on the fixture's main window and then reads the new storage
 * channels back through Stored and Values. Modal dialogs are answered by a ModalScript step queued
 * before the call that opens them. UseUnitAndFormat must run before each call, because the
 * prompt's label, the parsing of the typed text and the derivative's unit all follow the current
 * settings.
 */
#include "ChannelToolsSupport.h"

#include "browser/ChannelCommands.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using cxtest::ChannelToolsTest;
using cxtest::CloseBox;
using cxtest::ModalScript;
using cxtest::ShownBox;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

class FilterAndDerivative : public ChannelToolsTest
{
};

TEST_F(FilterAndDerivative, PromptShowsTheUnitAndGivesMetres)
{
  // One prompt run: the unit and separator settings, the label and initial value the dialog should
  // show, the text typed into it (empty means Cancel) and the length in metres expected back
  // (nullopt after Cancel).
  struct Case
  {
    bool metric;
    Separator_Selection format;
    QString label;
    double initial;
    QString typed;
    std::optional<double> metres;
  };
  // The expected metres are single-precision results widened to double. Typed 2.1 comes back as
  // 2.0999999046325684, and 10 ft times 0.3048 gives 3.0480000376701355 rather than 3.048. 2,5
  // parses as 2.5 only under the comma separator.
  Case const cases[] = {
      {true, US, "[m]  -  Decimal Separator: .", 2.0, "2.1", 2.0999999046325684},
      {false, US, "[ft]  -  Decimal Separator: .", 5.0, "10", 3.0480000376701355},
      {true, INTERNATIONAL, "[m]  -  Decimal Separator: ,", 2.0, "2,5", 2.5},
      {true, US, "[m]  -  Decimal Separator: .", 2.0, QString(), std::nullopt},
  };
  for (Case const& c : cases)
  {
    UseUnitAndFormat(c.metric, c.format);
    QString title;
    QString label;
    double initial = 0.0;
    ModalScript script;
    // This step runs on the dialog that AskFilterLength opens. It records what the dialog shows
    // before it changes anything.
    script.Then([&](QWidget* widget) {
      auto* dialog = qobject_cast<QInputDialog*>(widget);
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      label = dialog->labelText();
      initial = dialog->doubleValue();
      if (c.typed.isEmpty())
      {
        dialog->reject();
        return;
      }
      auto* spin = dialog->findChild<QDoubleSpinBox*>();
      ASSERT_NE(spin, nullptr);
      // Selecting all first makes the typed keys replace the initial value instead of adding to
      // it.
      spin->selectAll();
      QTest::keyClicks(spin, c.typed);
      dialog->accept();
    });
    std::optional<Depth> const length = ChannelCommands::AskFilterLength(nullptr);
    EXPECT_EQ(title, "Filter Length");
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(initial, c.initial);
    // Cancel must give no length at all, not a zero length.
    ASSERT_EQ(length.has_value(), c.metres.has_value()) << c.typed.toStdString();
    if (length)
    {
      EXPECT_EQ(length->GetValue_metric(), *c.metres) << c.typed.toStdString();
    }
  }
}

TEST_F(FilterAndDerivative, MovingAverageMakesNewStorageChannels)
{
  DataChannelIdentifier const v = Channel(Load("v.las"), "V");
  struct Case
  {
    double length;
    QString name;
    std::vector<float> values;
  };
  // Each run on the same source adds a new channel: the repeated base name takes _1, _2, _3 in
  // turn. Lengths 3 and 2 spread the source's single value of 3 over neighbouring samples. The 0.5
  // length leaves it in one sample.
  Case const cases[] = {
      {3.0, "S0_L0_V_filtered", {0, 1, 1, 1, 0}},
      {3.0, "S0_L0_V_filtered_1", {0, 1, 1, 1, 0}},
      {2.0, "S0_L0_V_filtered_2", {0, 1.5f, 1.5f, 0, 0}},
      {0.5, "S0_L0_V_filtered_3", {0, 0, 3, 0, 0}},
  };
  for (Case const& c : cases)
  {
    int const key = ChannelCommands::FilterDataChannel(*frame_, v, Depth(c.length), nullptr);
    auto const stored = Stored(key);
    ASSERT_TRUE(stored) << c.length;
    EXPECT_EQ(stored->GetName(), c.name);
    EXPECT_THAT(Values(*stored), Pointwise(FloatEq(), c.values)) << c.length;
    // The result keeps the source's mnemonic and description.
    EXPECT_EQ(stored->GetCurveInfo().mnemonic, "V");
    EXPECT_EQ(stored->GetCurveInfo().description, "Spike");
  }
  // A storage channel's result carries pass number -1.
  int const again = ChannelCommands::FilterDataChannel(*frame_, Storage(0), Depth(3.0), nullptr);
  EXPECT_EQ(Stored(again)->GetName(), "S0_L-1_V_filtered");
}

TEST_F(FilterAndDerivative, DerivativeIsPerSettingsUnitAndSaysSo)
{
  DataChannelIdentifier const w = Channel(Load("d.las"), "W");
  struct Case
  {
    bool metric;
    std::vector<float> values;
    QString unit;
  };
  // The derivative is taken per depth unit of the settings. The feet values are the metre values
  // times 0.3048, and the unit is the source unit with /m or /ft appended. The third sample
  // repeats the second.
  for (Case const& c : {Case{true, {1, 2, 2}, "M3/m"}, Case{false, {0.3048f, 0.6096f, 0.6096f}, "M3/ft"}})
  {
    UseUnitAndFormat(c.metric, US);
    int const key = ChannelCommands::DifferentiateDataChannel(*frame_, w, nullptr);
    auto const stored = Stored(key);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->GetName().startsWith("S0_L0_W_derivative"));
    ASSERT_EQ(stored->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(stored->at(i), c.values[i], 1e-5);
    HeaderRow const& row = stored->GetCurveInfo();
    EXPECT_EQ(row.unit, c.unit);
    EXPECT_EQ(row.mnemonic, "W");
    EXPECT_EQ(row.description, "Volume");
  }
  UseUnitAndFormat(true, US);
  int const unitless = StoreChannel("u", {0.0f, 2.0f}, {0.0, 1.0});
  {
    // A storage channel without unit: per metre.
    auto copy = std::make_shared<StorageDataChannel>(Stored(unitless).get(), -1);
    copy->SetCurveInfo(HeaderRow("U", "", "", "no unit"));
    int const key = frame_->MoveStorageDataChannelToStorage(survey_, copy);
    int const result = ChannelCommands::DifferentiateDataChannel(*frame_, Storage(key), nullptr);
    EXPECT_EQ(Stored(result)->GetCurveInfo().unit, "1/m");
    EXPECT_EQ(Stored(result)->GetName(), "S0_L-1_U_derivative");
  }
}

TEST_F(FilterAndDerivative, TooShortChannelShowsTheTextAndStoresNothing)
{
  // A single sample is too short both to differentiate and to derive a filter step from.
  int const one = StoreChannel("one", {5.0f}, {100.0});
  QList<int> const before = frame_->GetStorageKeys(survey_);
  {
    ShownBox shown;
    ModalScript script;
    // CloseBox records the message box's text and closes it, so the command can return -1.
    script.Then(CloseBox(&shown));
    EXPECT_EQ(ChannelCommands::DifferentiateDataChannel(*frame_, Storage(one), nullptr), -1);
    EXPECT_EQ(shown.text, "StorageDataChannel too short for differentiation");
  }
  {
    ShownBox shown;
    ModalScript script;
    script.Then(CloseBox(&shown));
    EXPECT_EQ(ChannelCommands::FilterDataChannel(*frame_, Storage(one), Depth(2.0), nullptr), -1);
    EXPECT_THAT(shown.text.toStdString(), ::testing::HasSubstr("to short to determine \"step\""));
  }
  // Neither refusal adds a storage key or alters the source samples.
  EXPECT_EQ(frame_->GetStorageKeys(survey_), before);
  EXPECT_THAT(Values(*Stored(one)), ElementsAre(5.0f));
  // A channel that no longer exists: nothing, silently.
  EXPECT_EQ(ChannelCommands::FilterDataChannel(*frame_, Storage(99), Depth(2.0), nullptr), -1);
}

}  // namespace
