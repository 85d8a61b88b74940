// The per-survey interpretation parameters record.
#include "interpretation/InterpretationParameters.h"

#include <gtest/gtest.h>

// A newly built record has every number at zero except VPCF and every mnemonic empty, and of the
// two flags only UseSecondCaliper starts true.
TEST(InterpretationParametersTest, Defaults)
{
  InterpretationParameters const parameters;
  EXPECT_EQ(parameters.GetFlowRate(), 0);
  // The default VPCF is a float. Widened to double it becomes the float nearest 0.83, so the
  // expected literal is that exact double rather than 0.83.
  EXPECT_EQ(static_cast<double>(parameters.GetVpcf()), 0.8299999833106995);
  EXPECT_EQ(parameters.GetThresholdPos(), 0.f);
  EXPECT_EQ(parameters.GetThresholdNeg(), 0.f);
  EXPECT_EQ(parameters.GetSlopePos(), 0.f);
  EXPECT_EQ(parameters.GetSlopeNeg(), 0.f);
  EXPECT_TRUE(parameters.GetSpinnerMnem().isEmpty());
  EXPECT_TRUE(parameters.GetCableSpeedMnem().isEmpty());
  EXPECT_FALSE(parameters.GetUseFixedId());
  EXPECT_EQ(parameters.GetFixedIdValue(), 0.f);
  EXPECT_TRUE(parameters.GetUseSecondCaliper());
  EXPECT_TRUE(parameters.GetFirstCaliperMnem().isEmpty());
  EXPECT_TRUE(parameters.GetSecondCaliperMnem().isEmpty());
}

// Every setter stores its value unchanged, negatives and zeros included, and
// touches no other field; a copy carries every field.
TEST(InterpretationParametersTest, SettersStoreExactlyTheirOwnField)
{
  // Each field maps to exactly one setter and getter, so a setter that writes the wrong field
  // shows up as a mismatch in at least one row.
  struct Values
  {
    int flowRate;
    float vpcf, thresholdPos, thresholdNeg, slopePos, slopeNeg, fixedId;
    bool useFixedId, useSecondCaliper;
    QString spinner, cable, caliper1, caliper2;
  };
  // The rows mix negatives, zeros and empty strings, and their flags are opposite, so a swapped or
  // defaulted field cannot match both rows.
  Values const table[] = {
    {-2500, -0.5f, -1.25f, 0.f, -0.0625f, 0.f, -3.5f, true, false, "SPIN", "LSPD", "C1", "C2"},
    {12000, 0.f, 2.5f, -4.f, 0.0512f, 0.0498f, 2.992f, false, true, "", "CS", "CALX", ""},
  };
  for (Values const& v : table)
  {
    InterpretationParameters parameters;
    parameters.SetFlowRate(v.flowRate);
    parameters.SetVpcf(v.vpcf);
    parameters.SetThresholdPos(v.thresholdPos);
    parameters.SetThresholdNeg(v.thresholdNeg);
    parameters.SetSlopePos(v.slopePos);
    parameters.SetSlopeNeg(v.slopeNeg);
    parameters.SetSpinnerMnem(v.spinner);
    parameters.SetCableSpeedMnem(v.cable);
    parameters.SetUseFixedId(v.useFixedId);
    parameters.SetFixedIdValue(v.fixedId);
    parameters.SetUseSecondCaliper(v.useSecondCaliper);
    parameters.SetFirstCaliperMnem(v.caliper1);
    parameters.SetSecondCaliperMnem(v.caliper2);

    // Reading every field back through a copy checks the getters and the copy constructor in one
    // pass.
    InterpretationParameters const copy = parameters;
    EXPECT_EQ(copy.GetFlowRate(), v.flowRate);
    EXPECT_EQ(copy.GetVpcf(), v.vpcf);
    EXPECT_EQ(copy.GetThresholdPos(), v.thresholdPos);
    EXPECT_EQ(copy.GetThresholdNeg(), v.thresholdNeg);
    EXPECT_EQ(copy.GetSlopePos(), v.slopePos);
    EXPECT_EQ(copy.GetSlopeNeg(), v.slopeNeg);
    EXPECT_EQ(copy.GetSpinnerMnem(), v.spinner);
    EXPECT_EQ(copy.GetCableSpeedMnem(), v.cable);
    EXPECT_EQ(copy.GetUseFixedId(), v.useFixedId);
    EXPECT_EQ(copy.GetFixedIdValue(), v.fixedId);
    EXPECT_EQ(copy.GetUseSecondCaliper(), v.useSecondCaliper);
    EXPECT_EQ(copy.GetFirstCaliperMnem(), v.caliper1);
    EXPECT_EQ(copy.GetSecondCaliperMnem(), v.caliper2);
  }

  // Changing one slope leaves every other field as it was.
  InterpretationParameters parameters;
  // Only the negative slope is set here. VPCF still equals its 0.83f default, the same value the
  // Defaults test writes out as a double.
  parameters.SetSlopeNeg(0.07f);
  EXPECT_EQ(parameters.GetSlopeNeg(), 0.07f);
  EXPECT_EQ(parameters.GetSlopePos(), 0.f);
  EXPECT_EQ(parameters.GetVpcf(), 0.83f);
  EXPECT_TRUE(parameters.GetUseSecondCaliper());
}
