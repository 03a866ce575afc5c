/*
 * Compares second and minute counts with the texts expected for them, as a clock or with unit
 * letters.
 */
#include "toolkit/common/time_texts.h"

#include <gtest/gtest.h>

namespace {

using namespace ORU::Common::Master;

struct Case {
  int seconds;
  const char* convert;
  const char* withPara;
};

TEST(TimeTexts, SecondsReadAsClockAndAsWords) {
  // 3725 is 3600 + 2 * 60 + 5. The last two rows sit on a border: the worded text still counts
  // hours at 172800 and gives way one second later.
  const Case cases[] = {
      {-5, "00", "0s"},
      {7, "07", "7s"},
      {125, "02:05", "02m 05s"},
      {3725, "01:02:05", "01h 02m 05s"},
      {86400, "1d 00:00:00", "24h 00m 00s"},
      {172800, "2d 00:00:00", "48h 00m 00s"},
      {172801, "2d 00:00:01", "> 2 days"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSecond(c.seconds), c.convert) << c.seconds;
    EXPECT_EQ(ConvertSecondWithPara(c.seconds), c.withPara) << c.seconds;
  }
  // The full hour is dropped, so only the remaining 125 seconds show.
  EXPECT_EQ(ConvertSecond2(3725), "02:05");
  EXPECT_EQ(ConvertMinute(45), "45m");
  EXPECT_EQ(ConvertMinute(120), "2h");
  EXPECT_EQ(ConvertMinute(1565), "1d 2h 5m");
}

}  // namespace
