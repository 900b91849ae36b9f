/*
 * Runs the HTTP client against a small server on this machine and checks both ends of the
 * exchange: the answer the caller gets and the requests the server recorded. A call returns at
 * once with a pending result, so the tests pass it to Await before reading the answer. Each test
 * starts its own server, which must outlive the requests sent to it.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/testkit/LocalHttpServer.h"

namespace glimmora {
namespace {

using testkit::LocalHttpServer;

// Waits for the answer (the test thread stands in for frames polling it).
HttpResponse Await(const AsyncResult<HttpResponse>& result) {
  // 2000 rounds of 5 ms give up after about 10 s, so a request that never ends fails the test
  // instead of hanging it.
  for (int i = 0; i < 2000 && !result.IsDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(result.IsDone());
  // EXPECT_TRUE does not stop the function, so an unfinished result yields an empty response here
  // and Get is called only on a finished one.
  return result.IsDone() ? result.Get() : HttpResponse{};
}

TEST(HttpClient, GetsTheServedBodyAndSendsTheGivenHeaders) {
  LocalHttpServer server;
  server.Serve("/config", {.body = R"({"HIEN_QC": true})"});
  const HttpResponse answer =
      Await(HttpClient::Get({.url = server.Url("/config"), .headers = {"X-Game: glimmora"}}));
  EXPECT_TRUE(answer.Ok()) << answer.error;
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, R"({"HIEN_QC": true})");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  // Sent as "X-Game" but looked up in lower case, the form in which the server keeps header names.
  EXPECT_EQ(requests[0].headers.at("x-game"), "glimmora");
  EXPECT_EQ(HttpClient::InFlight(), 0);
}

TEST(HttpClient, PostsJsonWithItsContentType) {
  LocalHttpServer server;
  server.Serve("/events", {.status = 204});
  const HttpResponse answer = Await(HttpClient::PostJson(
      {.url = server.Url("/events"), .headers = {"Authorization: Bearer k"}}, R"([{"a":1}])"));
  EXPECT_TRUE(answer.Ok()) << answer.error;
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, R"([{"a":1}])");
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
  EXPECT_EQ(requests[0].headers.at("authorization"), "Bearer k");
}

TEST(HttpClient, FailuresAreNeverOk) {
  LocalHttpServer server;
  server.Serve("/broken", {.status = 500, .body = "oops"});
  server.Serve("/slow", {.body = "{}", .delaySeconds = 3});
  int closedPort = 0;
  {
    // Needed only for its port number: the server is gone at the closing brace, so the "refused"
    // case finds nobody listening there.
    LocalHttpServer gone;
    closedPort = gone.Port();
  }
  struct Case {
    const char* name;
    HttpRequest request;
    int status;
    // A 500 or 404 is still a complete HTTP answer, so the error text stays empty; without an
    // answer the status is 0 and the error is filled.
    bool hasError;
  };
  const Case cases[] = {
      {"server error", {.url = server.Url("/broken")}, 500, false},
      {"unknown path", {.url = server.Url("/nothing")}, 404, false},
      {"timed out", {.url = server.Url("/slow"), .timeoutSeconds = 0.2}, 0, true},
      {"refused", {.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/"}, 0, true},
      {"not http", {.url = "file:///etc/passwd"}, 0, true},
  };
  for (const Case& c : cases) {
    const HttpResponse answer = Await(HttpClient::Get(c.request));
    EXPECT_FALSE(answer.Ok()) << c.name;
    EXPECT_EQ(answer.status, c.status) << c.name;
    EXPECT_EQ(!answer.error.empty(), c.hasError) << c.name;
  }
}

TEST(HttpClient, ASlowServerDoesNotHoldUpTheBackgroundWorker) {
  LocalHttpServer server;
  server.Serve("/slow", {.body = "{}", .delaySeconds = 1});
  const auto slow = HttpClient::Get({.url = server.Url("/slow")});
  const auto fileWork = RunAsync([] { return 7; });
  // Returns when the file job is done. Were the request run on the same worker, this would also
  // sit out its 1 s delay, and the slow result would be done below.
  WaitForBackgroundJobs();
  ASSERT_TRUE(fileWork.IsDone());
  EXPECT_FALSE(slow.IsDone());  // still waiting on the server while the worker is already idle
  EXPECT_TRUE(Await(slow).Ok());
}

}  // namespace
}  // namespace glimmora
