/*
 * Tests MathParserWrapper, which evaluates a formula over named inputs. Inputs are bound with
 * AssignInput, either to data channels or to a vector of doubles. execute_datachannel_evaluation
 * returns a new channel carrying the caller's name, mnemonic, unit and description. Its depths,
 * depth stretch and shift and curve data come from input 0, and the other inputs are interpolated
 * onto those depths. execute_single_evaluation returns one value from the doubles. Failures are
 * thrown: std::invalid_argument for depth and result-count problems, and mu::ParserError for parse
 * errors.
 */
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
using ::testing::IsNan;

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
    // With one input the result takes GR's five values and its depths, 100 to 104.
    wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR")});
    auto const result = wrapper.execute_datachannel_evaluation("name", "MN", "U", "D");
    EXPECT_THAT(Values(*result), ElementsAre(10, 20, 30, 40, 50));
    EXPECT_THAT(Depths(*result), ElementsAre(100, 101, 102, 103, 104));
  }
  {
    // A coarse second input is interpolated at the fine depths of input 0.
    MathParserWrapper wrapper(*frame_, "B*A");
    // Input 0 sets the 11 output depths, 100 to 101 in steps of 0.1. Y from the coarse pass is
    // interpolated at each of them, so sample i is 2*i at 100 + 0.1*i.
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
    // Beyond its own range a second input has no reading, so the formula has no result.
    MathParserWrapper wrapper(*frame_, "B+0*A");
    // The coarse Y is bound to B and gives 0, 20, 40 at 100 to 102 m. At 103 and 104 m it has no
    // reading, so the result is NaN there, even though A = GR covers those depths.
    wrapper.AssignInput({"A", "B"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR"), Channel(coarse, "Y")});
    auto const result = wrapper.execute_datachannel_evaluation("name", "MN", "U", "D");
    EXPECT_THAT(Values(*result), ElementsAre(0, 20, 40, IsNan(), IsNan()));
  }
}

// Two passes written as LAS files: RES and GR from 100 m to 103 m, and X from
// 101 m to 104 m, every 0.5 m; -999.25 is null.
TEST_F(Evaluator, NoResultWhereAnInputTheFormulaUsesHasNoReading)
{
  LogPassIdentifier const logs = LoadText("resgr.las", "~VERSION INFORMATION\n VERS. 2.0 : CWLS\n WRAP. NO : ONE LINE\n"
                                                       "~WELL INFORMATION\n STRT.M 100.0 : START\n STOP.M 103.0 : STOP\n"
                                                       " STEP.M 0.5 : STEP\n NULL. -999.25 : NULL\n WELL. W : WELL\n"
                                                       "~CURVE INFORMATION\n DEPT.M : DEPTH\n RES.OHMM : RES\n GR.API : GR\n"
                                                       "~A\n"
                                                       "100.0 2 10\n"
                                                       "100.5 4 12\n"
                                                       "101.0 -1 14\n"
                                                       "101.5 2 -999.25\n"
                                                       "102.0 -999.25 20\n"
                                                       "102.5 5 29\n"
                                                       "103.0 4 -999.25\n");
  LogPassIdentifier const deeper = LoadText("x.las", "~VERSION INFORMATION\n VERS. 2.0 : CWLS\n WRAP. NO : ONE LINE\n"
                                                     "~WELL INFORMATION\n STRT.M 101.0 : START\n STOP.M 104.0 : STOP\n"
                                                     " STEP.M 0.5 : STEP\n NULL. -999.25 : NULL\n WELL. W : WELL\n"
                                                     "~CURVE INFORMATION\n DEPT.M : DEPTH\n X.U : X\n"
                                                     "~A\n101.0 1\n101.5 2\n102.0 3\n102.5 4\n103.0 5\n103.5 6\n104.0 7\n");
  float const none = std::nanf("");
  struct Case
  {
    char const* what;
    QString formula;
    std::vector<DataChannelIdentifier> inputs;  // bound to A, B in that order
    std::vector<float> expected;                // at 100, 100.5, ... 103 m
  };
  // The expected values are traced from the rows. For B/A, 10/2 = 5 and 12/4 = 3, while a null GR
  // or RES gives NaN. For A+B, -1+1 = 0 at 101 m and 5+4 = 9 at 102.5 m. For the comparison, GR
  // 10, 12 and 14 give 0 and GR 20 and 29 give 1.
  Case const cases[] = {
      // GR/RES of one pass: a sample whose next sample is null keeps its value
      // (101 m: 14 / -1; 102.5 m: 29 / 5).
      {"B/A over one pass", "B/A", {Channel(logs, "RES"), Channel(logs, "GR")}, {5, 3, -14, none, none, 5.8f, none}},
      // X starts at 101 m: no sum above it, none where RES is null.
      {"A+B over passes with different ranges", "A+B", {Channel(logs, "RES"), Channel(deeper, "X")},
       {none, none, 0, 4, none, 9, 9}},
      // A comparison over a null is no answer either.
      {"A>15?1:0 over nulls", "A>15?1:0", {Channel(logs, "GR")}, {0, 0, 0, none, 1, 1, none}},
      // A null in an input that the formula does not use changes nothing.
      {"an unused input with nulls", "A*2", {Channel(logs, "GR"), Channel(deeper, "X")},
       {20, 24, 28, none, 40, 58, none}},
  };
  for (Case const& c : cases)
  {
    SCOPED_TRACE(c.what);
    MathParserWrapper wrapper(*frame_, c.formula);
    std::vector<QString> const names{"A", "B"};
    // Names are cut to the number of inputs, so one-input cases bind only A.
    wrapper.AssignInput(std::vector<QString>(names.begin(), names.begin() + c.inputs.size()), c.inputs);
    auto const result = wrapper.execute_datachannel_evaluation("n", "m", "u", "d");
    // The output is always on input 0's depths from the RES/GR pass, even when X reaches 104 m.
    EXPECT_THAT(Depths(*result), ElementsAre(100, 100.5, 101, 101.5, 102, 102.5, 103));
    std::vector<float> const values = Values(*result);
    ASSERT_EQ(values.size(), c.expected.size());
    for (std::size_t i = 0; i < values.size(); ++i)
    {
      if (std::isnan(c.expected[i]))
        EXPECT_TRUE(std::isnan(values[i])) << "sample " << i << ": " << values[i];
      else
        EXPECT_FLOAT_EQ(values[i], c.expected[i]) << "sample " << i;
    }
  }
}

TEST_F(Evaluator, ResultRowNamesAndIndexComeFromTheCallerAndInputZero)
{
  LogPassIdentifier const fx = Load("fx.las");
  // The stretch of 2 and shift of 5 m on fx must carry over to the result, which takes its depth
  // index from input 0.
  frame_->SetDepthStretchShift(fx, 2.0, Depth(5.0));
  // A constant formula still gives one value, 2*3 = 6, at each depth of input 0. It also copies
  // CALI's curve data field, not the caller's strings.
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
  // The NaN in N passes through A+B: 1+1 = 2, then NaN, then 3+1 = 4.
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
    // fx and far share no depths, so evaluation throws std::invalid_argument with the text that
    // the dialog shows after "Exception: ".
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
  // Parser errors reach the caller as mu::ParserError. "A*B" fails because only A is bound, so B
  // is an unexpected token.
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
    // With a decimal point the formula is one expression: GR 10 to 50 times 2.5 gives 25 to 125.
    MathParserWrapper wrapper(*frame_, "A*2.5");
    wrapper.AssignInput({"A"}, std::vector<DataChannelIdentifier>{Channel(fx, "GR")});
    EXPECT_THAT(Values(*wrapper.execute_datachannel_evaluation("n", "m", "u", "d")),
                ElementsAre(25, 50, 75, 100, 125));
  }
}

TEST_F(Evaluator, SingleEvaluationFollowsTheCallersDoubles)
{
  // The wrapper reads the caller's vector each time it evaluates, so changing values between calls
  // changes the result without calling AssignInput again. Multiplying and dividing by _pi leaves
  // a+b.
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
