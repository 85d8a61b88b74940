#include "ChannelToolsSupport.h"

#include "browser/MathParserWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using cxtest::ChannelToolsTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;

class Evaluator : public ChannelToolsTest
{
};

TEST_F(Evaluator, ChannelsAreBroughtOntoTheFirstInputsDepths)
{
  LogPassIdentifier const fx = Load("fx.las");
  LogPassIdentifier const fine = Load("fine.las");
  LogPassIdentifier const coarse = Load("coarse.las");
  {
    // One input: its values and depths.
    MathParserWrapper wrapper(*frame_, "A");
    wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR")});
    auto const result = wrapper.execute_datachannel_evaluation("name", "MN", "U", "D");
    EXPECT_THAT(Values(*result), ElementsAre(10, 20, 30, 40, 50));
    EXPECT_THAT(Depths(*result), ElementsAre(100, 101, 102, 103, 104));
  }
  {
    // A coarse second input is interpolated at the fine depths of input 0.
    MathParserWrapper wrapper(*frame_, "B*A");
    wrapper.AssignInput({"A", "B"}, std::vector<DataChannelIdentifier>{Channel(fine, "X"), Channel(coarse, "Y")});
    auto const result = wrapper.execute_datachannel_evaluation("name", "MN", "U", "D");
    ASSERT_EQ(result->size(), 11u);
    for (std::size_t i = 0; i < 11; ++i)
    {
      EXPECT_NEAR(result->at(i), 2.0 * static_cast<double>(i), 1e-4) << i;
      EXPECT_NEAR(Depths(*result)[i], 100.0 + 0.1 * static_cast<double>(i), 1e-9) << i;
    }
  }
  {
    // Beyond its own range a second input keeps its end values.
    MathParserWrapper wrapper(*frame_, "B+0*A");
    wrapper.AssignInput({"A", "B"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR"), Channel(coarse, "Y")});
    auto const result = wrapper.execute_datachannel_evaluation("name", "MN", "U", "D");
    EXPECT_THAT(Values(*result), ElementsAre(0, 20, 40, 40, 40));
  }
}

TEST_F(Evaluator, ResultRowNamesAndIndexComeFromTheCallerAndInputZero)
{
  LogPassIdentifier const fx = Load("fx.las");
  frame_->SetDepthStretchShift(fx, 2.0, Depth(5.0));
  MathParserWrapper wrapper(*frame_, "2*3");
  wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "CALI")});
  auto const result = wrapper.execute_datachannel_evaluation("R", "*CALI", "unit", "desc");
  EXPECT_EQ(result->GetName(), "R");
  HeaderRow const& row = result->GetCurveInfo();
  EXPECT_EQ(row.mnemonic, "*CALI");
  EXPECT_EQ(row.unit, "unit");
  EXPECT_EQ(row.description, "desc");
  auto const source = frame_->GetDepthDataChannel(Channel(fx, "CALI")).lock();
  EXPECT_EQ(row.data, source->GetCurveInfo().data);
  EXPECT_THAT(Values(*result), ElementsAre(6, 6, 6, 6, 6));
  EXPECT_EQ(result->GetDepth().GetStretch(), 2.0);
  EXPECT_EQ(result->GetDepth().GetShift(), Depth(5.0));
  EXPECT_EQ(Depths(*result), Depths(*source));
}

TEST_F(Evaluator, NaNAndEmptyInputs)
{
  int const withNaN = StoreChannel("N", {1.0f, std::nanf(""), 3.0f}, {0.0, 1.0, 2.0});
  int const ones = StoreChannel("O", {1.0f, 1.0f, 1.0f}, {0.0, 1.0, 2.0});
  int const empty = StoreChannel("E", {}, {});
  {
    MathParserWrapper wrapper(*frame_, "A+B");
    wrapper.AssignInput({"A", "B"}, std::vector<DataChannelIdentifier>{Storage(withNaN), Storage(ones)});
    auto const result = wrapper.execute_datachannel_evaluation("n", "m", "u", "d");
    ASSERT_EQ(result->size(), 3u);
    EXPECT_EQ(result->at(0), 2.0f);
    EXPECT_TRUE(std::isnan(result->at(1)));
    EXPECT_EQ(result->at(2), 4.0f);
  }
  {
    // Never evaluated: even a formula that cannot be parsed gives an empty channel.
    MathParserWrapper wrapper(*frame_, "A+");
    wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Storage(empty)});
    auto const result = wrapper.execute_datachannel_evaluation("n", "m", "u", "d");
    EXPECT_EQ(result->size(), 0u);
  }
}

TEST_F(Evaluator, FailuresLeaveWithTheirTexts)
{
  LogPassIdentifier const fx = Load("fx.las");
  LogPassIdentifier const far = Load("far.las");
  {
    MathParserWrapper wrapper(*frame_, "A+B");
    wrapper.AssignInput({"A", "B"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR"), Channel(far, "Z")});
    try
    {
      wrapper.execute_datachannel_evaluation("n", "m", "u", "d");
      ADD_FAILURE() << "no overlap accepted";
    }
    catch (std::invalid_argument const& error)
    {
      EXPECT_STREQ(error.what(), "No depth overlap between datachannels");
    }
  }
  struct Case
  {
    QString formula;
    std::string message;
  };
  for (Case const& c : {Case{"A+", "Unexpected end of expression at position 3"},
                        Case{"A*B", "Unexpected token \"B\" found at position 2."}})
  {
    MathParserWrapper wrapper(*frame_, c.formula);
    wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR")});
    try
    {
      wrapper.execute_datachannel_evaluation("n", "m", "u", "d");
      ADD_FAILURE() << c.formula.toStdString();
    }
    catch (mu::ParserError const& error)
    {
      EXPECT_EQ(error.GetMsg(), c.message);
    }
  }
  // A decimal comma would make a list of results.
  for (bool channels : {true, false})
  {
    MathParserWrapper wrapper(*frame_, "A*2,5");
    std::vector<double> values{1.0};
    if (channels)
      wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR")});
    else
      wrapper.AssignInput(std::vector<QString>{"A"}, values);
    try
    {
      if (channels)
        wrapper.execute_datachannel_evaluation("n", "m", "u", "d");
      else
        wrapper.execute_single_evaluation();
      ADD_FAILURE() << "a list of results accepted";
    }
    catch (std::invalid_argument const& error)
    {
      EXPECT_STREQ(error.what(),
                   "MathParserWrapper: the formula has more than one result. Use \".\" as decimal separator; "
                   "\",\" separates expressions.");
    }
  }
  {
    MathParserWrapper wrapper(*frame_, "A*2.5");
    wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR")});
    EXPECT_THAT(Values(*wrapper.execute_datachannel_evaluation("n", "m", "u", "d")),
                ElementsAre(25, 50, 75, 100, 125));
  }
}

TEST_F(Evaluator, SingleEvaluationFollowsTheCallersDoubles)
{
  std::vector<double> values{0.0, 0.0};
  MathParserWrapper wrapper(*frame_, "(a+b)*_pi/_pi");
  wrapper.AssignInput(std::vector<QString>{"a", "b"}, values);
  for (auto const& [a, b] : {std::pair{1.0, 2.0}, std::pair{-4.0, 0.5}, std::pair{10.0, 10.0}})
  {
    values[0] = a;
    values[1] = b;
    EXPECT_DOUBLE_EQ(wrapper.execute_single_evaluation(), a + b);
  }
}

}  // namespace
