/*
 * Downloads a text in a routine on the given host, checking once per frame until the transfer is
 * done.
 */
#include "services/remote/web_lib.h"

#include "engine/core/services.h"
#include "engine/io/http.h"

namespace ORU::Remote {

void WebLib::GetTextServer(std::string url, Component& host, TextCallback onDone) {
  host.StartRoutine(GetTextServer(std::move(url), std::move(onDone)));
}

Routine WebLib::GetTextServer(std::string url, TextCallback onDone) {
  auto transfer = Services::Get<HttpClient>().Send({std::move(url)});
  do {
    co_yield NextFrame();
  } while (!transfer.IsDone());
  const bool ok = transfer.Response().result == HttpResult::Success;
  // The callback gets an empty text on failure, not the error.
  CallIfSet(onDone, ok, ok ? transfer.Response().body : "");
}

}  // namespace ORU::Remote
