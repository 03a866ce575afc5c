#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"

namespace ORU::Remote {

class WebLib {
 public:
  using TextCallback = std::function<void(bool ok, const std::string& text)>;

  // Downloads a text in a routine on `host`, and calls back in a later frame.
  static void GetTextServer(std::string url, Component& host, TextCallback onDone);

 private:
  static Routine GetTextServer(std::string url, TextCallback onDone);
};

}  // namespace ORU::Remote
