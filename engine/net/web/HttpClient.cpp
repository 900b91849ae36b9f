#include "engine/net/HttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <utility>

// The browser's HTTP: the page's own fetch, answered between frames on the main thread. The
// browser applies its own rules on top (same-origin policy, CORS), so a collector on another
// host must allow the game's origin.
namespace glimmora {
namespace {

using ResultState = AsyncResult<HttpResponse>::State;

constexpr std::size_t kMostBodyBytes = 8u << 20;  // a larger answer is refused, as natively

int inFlight = 0;

// What one fetch owns until it ends: its result, the header strings and the array pointing at
// them, and the body the browser reads from.
struct Transfer {
  std::shared_ptr<ResultState> state;
  std::vector<std::string> headerStrings;
  std::vector<const char*> headerPointers;
  std::string body;
};

void Finish(ResultState& state, HttpResponse response) {
  state.value.emplace(std::move(response));
  state.done.store(true, std::memory_order_release);
  --inFlight;
}

void Ended(emscripten_fetch_t* fetch) {
  std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(fetch->userData));
  HttpResponse response{.status = fetch->status};
  if (fetch->status == 0) {
    response.error = "no answer (network error, timeout or refused by the browser)";
  } else if (fetch->numBytes > kMostBodyBytes) {
    response.error = "the answer is larger than 8 MiB";
  } else if (fetch->data) {
    response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  emscripten_fetch_close(fetch);
  Finish(*transfer->state, std::move(response));
}

bool IsHttpUrl(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// "Name: value" lines as the fetch wants them: name, value, ..., then null.
void SplitHeaders(Transfer& transfer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::size_t valueStart = colon + 1;
    while (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
    transfer.headerStrings.push_back(line.substr(0, colon));
    transfer.headerStrings.push_back(line.substr(valueStart));
  }
  for (const std::string& text : transfer.headerStrings) transfer.headerPointers.push_back(text.c_str());
  transfer.headerPointers.push_back(nullptr);
}

AsyncResult<HttpResponse> Send(HttpRequest request, bool post, std::string body) {
  ++inFlight;
  auto state = std::make_shared<ResultState>();
  AsyncResult<HttpResponse> result(state);
  if (!IsHttpUrl(request.url)) {
    Finish(*state, {.error = "not an http(s) URL: " + request.url});
    return result;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->state = state;
  transfer->body = std::move(body);
  if (post) request.headers.emplace_back("Content-Type: application/json");
  SplitHeaders(*transfer, request.headers);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, post ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  const double timeoutMs = request.timeoutSeconds * 1000.0;
  attr.timeoutMSecs = timeoutMs >= 1.0 ? static_cast<unsigned long>(timeoutMs) : 1;
  attr.requestHeaders = transfer->headerPointers.data();
  if (post) {
    attr.requestData = transfer->body.data();
    attr.requestDataSize = transfer->body.size();
  }
  attr.onsuccess = &Ended;
  attr.onerror = &Ended;
  attr.userData = transfer.release();  // owned by the fetch until Ended
  emscripten_fetch(&attr, request.url.c_str());
  return result;
}

}  // namespace

bool HttpClient::Initialise() { return true; }

AsyncResult<HttpResponse> HttpClient::Get(HttpRequest request) { return Send(std::move(request), false, {}); }

AsyncResult<HttpResponse> HttpClient::PostJson(HttpRequest request, std::string jsonBody) {
  return Send(std::move(request), true, std::move(jsonBody));
}

int HttpClient::InFlight() { return inFlight; }

}  // namespace glimmora
