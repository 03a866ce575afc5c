/*
 * Checks the address of a request before the back-end's Start sees it. Either way the caller gets
 * a transfer; a refused one is done at once.
 */
#include "engine/io/http.h"

#include "engine/io/web_address.h"

namespace Engine {
namespace {

void Refuse(HttpExchange& exchange, const char* reason) {
  // The defaults stay: a ConnectionError with status 0.
  HttpResponse response;
  response.error = reason;
  exchange.Finish(std::move(response));
}

}  // namespace

HttpTransfer HttpClient::Send(HttpRequest request) {
  auto exchange = std::make_shared<HttpExchange>();
  exchange->request = std::move(request);
  // Comes first, so that an empty address is reported as a missing server, not as a wrong scheme.
  if (!HasHost(exchange->request.url)) {
    Refuse(*exchange, kNoServerError);
  } else if (!IsWebAddress(exchange->request.url)) {
    Refuse(*exchange, "Not an http or https address");
  } else {
    Start(exchange);
  }
  return HttpTransfer(std::move(exchange));
}

}  // namespace Engine
