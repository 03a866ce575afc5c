/*
 * Runs the curl client against a server on the same machine and checks how each outcome is
 * reported. A test first sets the reply for a path, then sends a request and polls the transfer
 * until it is done. A reply with an error status keeps its body, while a broken, oversized, late
 * or misdirected one becomes a connection error with an empty body.
 */
#include <gtest/gtest.h>

#include "platform/curl_http_client.h"
#include "support/loopback_server.h"

namespace Platform {
namespace {

using Engine::HttpResult;
using Testing::Eventually;

class Http : public testing::Test {
 protected:
  // Throws instead of using an ASSERT macro, because those need a function that returns void.
  Engine::HttpResponse Fetch(Engine::HttpRequest request) {
    auto transfer = client.Send(std::move(request));
    return Eventually([&] { return transfer.IsDone(); }) ? transfer.Response()
                                                         : throw std::runtime_error("no answer");
  }

  // Members are destroyed in reverse order, so the client goes before the server it may still be
  // talking to.
  Testing::LoopbackServer server;
  CurlHttpClient client;
};

TEST_F(Http, PostsABodyWithHeadersAndFollowsRedirects) {
  // A 307 redirect keeps the method and the body, so the second path must receive the same POST.
  server.Serve("/a", {.status = 307, .location = "/b"});
  server.Serve("/b", {"answer"});
  const auto response = Fetch({server.Url("/a"), "POST", {{"Content-Type", "x/y"}}, "question"});
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.body, "answer");
  const auto request = server.Requests("/b").at(0);
  EXPECT_EQ(request.method + " " + request.contentType + " " + request.body, "POST x/y question");
}

TEST_F(Http, AnErrorStatusIsAProtocolErrorWithItsBody) {
  server.Serve("/", {"sorry", 500});
  const auto response = Fetch({server.Url("/")});
  EXPECT_EQ(response.result, HttpResult::ProtocolError);
  EXPECT_EQ(response.body, "sorry");
}

TEST_F(Http, AnythingButAWholeReplyIsAConnectionError) {
  server.Serve("/short", {.body = "half", .isCutShort = true});
  // One byte over the limit is the smallest body that must be refused.
  server.Serve("/huge", {std::string(Engine::HttpRequest::kDocumentLimit + 1, 'x')});
  server.Serve("/slow", {.isHeld = true});
  server.Serve("/file", {.status = 302, .location = "file:///etc/passwd"});
  server.Serve("/circle", {.status = 302, .location = "/circle"});
  for (const std::string path : {"/short", "/huge", "/slow", "/file", "/circle"}) {
    // The held reply never comes, so a short timeout ends it quickly; the others get 20 s and so
    // can fail for their own reason.
    const auto timeout = std::chrono::milliseconds(path == "/slow" ? 50 : 20'000);
    const auto response = Fetch({.url = server.Url(path + "?key=secret"), .timeout = timeout});
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << path;
    EXPECT_EQ(response.body, "") << path;
    // The error text must not repeat the query, which may carry a key.
    EXPECT_EQ(response.error.find("secret"), std::string::npos) << path;
  }
}

TEST_F(Http, ABadAddressFailsAtOnce) {
  for (const char* url : {"", "/json/", "https:///a", "/a?b=http://c", "ftp://a/", "file://a/b"}) {
    auto transfer = client.Send({url});
    // Nothing is polled here: the transfer must already be done when Send returns.
    ASSERT_TRUE(transfer.IsDone()) << url;
    EXPECT_EQ(transfer.Response().result, HttpResult::ConnectionError) << url;
  }
}

TEST_F(Http, AHeldReplyHoldsUpNeitherTheCallerNorOtherRequests) {
  server.Serve("/slow", {.isHeld = true});
  server.Serve("/quick", {"here"});
  const auto slow = client.Send({server.Url("/slow")});
  EXPECT_EQ(Fetch({server.Url("/quick")}).body, "here");
  EXPECT_FALSE(slow.IsDone());
}

}  // namespace
}  // namespace Platform
