/*
 * Checks that any copy of a DisableToken keeps the owner disabled until the copy is destroyed, and
 * that moving leaves neither token disabled.
 */
#include "model/core/DisableToken.h"

#include <gtest/gtest.h>

#include <utility>

TEST(DisableToken, CopiesDisableTheOwnerUntilTheyAreGone)
{
  DisableToken owner;
  EXPECT_FALSE(owner.IsDisabled());
  {
    DisableToken job = owner;
    EXPECT_TRUE(owner.IsDisabled());
    EXPECT_TRUE(job.IsDisabled());
  }
  EXPECT_FALSE(owner.IsDisabled());

  DisableToken moved = std::move(owner);
  EXPECT_FALSE(owner.IsDisabled());  // NOLINT(bugprone-use-after-move): moved-from has no counter
  EXPECT_FALSE(moved.IsDisabled());
}
