/*
 * Runs the content check over the shipped content, expecting no problems.
 */
#include "support/drive_fixture.h"

namespace {

using ShippedContent = support::DriveTest;

TEST_F(ShippedContent, HasNoProblems) { EXPECT_EQ(Do("check-content")["problems"].dump(2), "[]"); }

}  // namespace
