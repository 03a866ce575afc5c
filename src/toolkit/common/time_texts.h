#pragma once

#include <string>

// Lengths of time as text. A negative length reads as 0.
namespace ORU::Common::Master {

// "05", "02:05", "01:02:05", "1d 01:01:01".
std::string ConvertSecond(int second);
// Minutes and seconds within the hour: "02:05".
std::string ConvertSecond2(int second);
// "7s", "02m 05s", "01h 02m 05s" up to 48 hours, then "> 2 days".
std::string ConvertSecondWithPara(int second);
// "45m", "2h", "1d 2h 5m".
std::string ConvertMinute(int minute);

}  // namespace ORU::Common::Master
