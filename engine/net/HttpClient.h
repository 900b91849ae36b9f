#pragma once
// HTTP requests that never hold up a frame: `Get` and `PostJson` return at once with an
// `AsyncResult` the main thread polls (IsDone) or awaits from a timed routine. Requests run on
// the HTTP thread of their own, several at a time, so a slow server delays neither the game's
// frames nor the background worker's file work. Which HTTP stack carries them is private to
// HttpClient.cpp, so another build (the browser) can bring its own.
#include <string>
#include <vector>

#include "engine/core/Async.h"

namespace glimmora {

struct HttpResponse {
  int status = 0;      // the HTTP status; 0 when no answer came
  std::string body{};
  std::string error{};  // why no answer came (connection refused, timeout, bad URL); empty otherwise

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpRequest {
  std::string url;                   // http:// or https://
  double timeoutSeconds = 10.0;      // for the whole request, connecting included
  std::vector<std::string> headers{};  // extra header lines, "Name: value"
};

class HttpClient {
 public:
  // Starts the HTTP stack once per process; false when it cannot run (then every request
  // answers with an error).
  static bool Initialise();

  static AsyncResult<HttpResponse> Get(HttpRequest request);
  // POSTs `jsonBody` with "Content-Type: application/json" besides the request's own headers.
  static AsyncResult<HttpResponse> PostJson(HttpRequest request, std::string jsonBody);

  // Requests sent and not yet answered (headless runs and tests wait on it).
  static int InFlight();
};

}  // namespace glimmora
