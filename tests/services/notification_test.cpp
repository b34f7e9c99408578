/*
 * Checks that a launch schedules one reminder for twelve hours ahead, and that a launch within
 * twelve hours of the stored time schedules none. Runs share the stored NotificationTime, so their
 * order matters.
 */
#include "support/services_fixture.h"

namespace {

using namespace testing;

/// The reminder that the game leaves with the device.
struct Reminder : support::ServicesTest {
  void LaunchAt(const std::string& time) {
    Do("clock " + time + "\nlaunch\nuntil button OnClickPlayBtn\nwait 12");
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("no picture")))) << "the icons are the app's own";
    Do("quit");
  }
  std::size_t Scheduled() { return Records("notifications", "scheduled").size(); }
};

TEST_F(Reminder, IsScheduledOnceARunAndNotRenewedWithinTwelveHours) {
  LaunchAt("2027-03-01T09:00:00");
  ASSERT_EQ(Scheduled(), 1) << "by the start-up chain and the manager's own call together";
  const auto reminder = Records("notifications", "scheduled")[0];
  EXPECT_THAT(reminder["fireTime"].get<std::string>(), StartsWith("2027-03-01T21:00:0"));
  // 43200 seconds are the same twelve hours that separate 09:00 from the first firing at 21:00.
  EXPECT_EQ(reminder["repeatSeconds"], 43200);
  EXPECT_EQ(reminder["accent"], "FF4444");
  EXPECT_THAT(Do("pref NotificationTime")["value"].get<std::string>(), StartsWith("2027-03-01T09:00:0"));

  LaunchAt("2027-03-01T14:00:00");
  EXPECT_EQ(Scheduled(), 0) << "the old one is cancelled and none is sent";

  // Thirteen hours after the stored 09:00 but only eight after the second launch, so that launch
  // must have left the stored time alone.
  LaunchAt("2027-03-01T22:00:00");
  EXPECT_EQ(Scheduled(), 1);
  EXPECT_THAT(Records("notifications", "scheduled")[0]["fireTime"].get<std::string>(),
              StartsWith("2027-03-02T10:00:0"));
}

}  // namespace
