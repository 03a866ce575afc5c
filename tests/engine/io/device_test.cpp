/*
 * Feeds one simulated device a list of links and checks that it opens just the last, with its
 * upper-case scheme and a query holding a dollar sign.
 */
#include "engine/io/device.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Device, OpensOnlyWebLinks) {
  SimulatedDevice device;
  for (const char* link :
       {"", "file:///etc/passwd", "javascript://a", "https://", "https:///path", "-x http://a",
        "http://a/ b", "http://a/\n", "HTTPS://a.example/?b=$c"}) {
    device.OpenUrl(link);
  }
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("HTTPS://a.example/?b=$c"));
}

}  // namespace
}  // namespace Engine
