/*
 * Formats durations as text, leaving out larger units that are zero. The formats based on seconds
 * split their input through Clock.
 */
#include "toolkit/common/time_texts.h"

#include <fmt/core.h>

#include <algorithm>

namespace ORU::Common::Master {
namespace {

constexpr int kSixty = 60;
constexpr int kHoursInDay = 24;
constexpr int kTwoDaysInSeconds = 2 * kHoursInDay * kSixty * kSixty;

// Negative totals count as 0. Hours are not wrapped at a day: 90061 seconds give 25, 1 and 1.
struct Clock {
  explicit Clock(int total)
      : seconds(std::max(total, 0) % kSixty),
        minutes(std::max(total, 0) / kSixty % kSixty),
        hours(std::max(total, 0) / kSixty / kSixty) {}

  // The callers unpack these by position as [s, m, h], so the order must stay.
  int seconds;
  int minutes;
  int hours;
};

}  // namespace

std::string ConvertSecond(int second) {
  const auto [s, m, h] = Clock(second);
  if (h >= kHoursInDay) {
    return fmt::format("{}d {:02}:{:02}:{:02}", h / kHoursInDay, h % kHoursInDay, m, s);
  }
  if (h > 0) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
  return m > 0 ? ConvertSecond2(second) : fmt::format("{:02}", s);
}

std::string ConvertSecond2(int second) {
  const Clock clock(second);
  // Hours are dropped, 3665 giving 01:05, so ConvertSecond comes here only below one hour.
  return fmt::format("{:02}:{:02}", clock.minutes, clock.seconds);
}

std::string ConvertSecondWithPara(int second) {
  // Exactly two days still prints as 48h 00m 00s.
  if (second > kTwoDaysInSeconds) return "> 2 days";
  const auto [s, m, h] = Clock(second);
  if (h > 0) return fmt::format("{:02}h {:02}m {:02}s", h, m, s);
  return m > 0 ? fmt::format("{:02}m {:02}s", m, s) : fmt::format("{}s", s);
}

std::string ConvertMinute(int minute) {
  const int hours = minute / kSixty;
  std::string text;
  const auto append = [&text](int amount, char unit) {
    // Zero parts are skipped: 1500 minutes give "1d 1h".
    if (amount > 0) text += fmt::format("{}{}{}", text.empty() ? "" : " ", amount, unit);
  };
  append(hours / kHoursInDay, 'd');
  append(hours % kHoursInDay, 'h');
  append(minute % kSixty, 'm');
  // Reached empty for zero and negative input.
  return text.empty() ? "0m" : text;
}

}  // namespace ORU::Common::Master
