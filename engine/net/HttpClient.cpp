/*
 * Runs HTTP requests without blocking the caller: one background thread drives the transfers
 * through a single curl multi handle. Get and PostJson go through Send, which returns a result at
 * once and queues the request. The thread takes it from the queue, configures a Transfer and
 * writes the outcome into the state shared with that result. The mutex guards only the queue and
 * the stop flag; active transfers are touched by the thread alone.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace glimmora {
namespace {

using ResultState = AsyncResult<HttpResponse>::State;

constexpr std::size_t kMostBodyBytes = 8u << 20;  // a larger answer is refused, not buffered
constexpr int kPollMilliseconds = 1000;           // the thread also wakes on each new request

std::atomic<int> inFlight{0};

// Call it at most once per request, as it also takes back the count added in Send. The value is
// written before the release store of done, so a reader that loads done with acquire and sees true
// also sees the whole response.
void Finish(ResultState& state, HttpResponse response) {
  state.value.emplace(std::move(response));
  state.done.store(true, std::memory_order_release);
  inFlight.fetch_sub(1, std::memory_order_acq_rel);
}

struct Pending {
  HttpRequest request{};
  bool post = false;
  std::string postBody{};
  std::shared_ptr<ResultState> state{};
};

// One transfer handed to curl: owns its handle, header list and buffers until it ends.
struct Transfer {
  Pending pending;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Exactly 8388608 bytes still pass; one more sets the flag, which lets Outcome name the size
  // limit instead of curl's general write error.
  if (transfer.body.size() + bytes > kMostBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // makes curl stop the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// curl keeps pointers to the Transfer, its error buffer and its post body, not copies, so the
// Transfer must stay at one address until its handle is gone. TakeIncoming therefore puts it on
// the heap and moves the request in before calling this.
bool Configure(Transfer& t) {
  t.easy = curl_easy_init();
  if (!t.easy) return false;
  const HttpRequest& r = t.pending.request;
  const auto timeoutMs = static_cast<long>(r.timeoutSeconds * 1000.0);
  curl_easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
  // curl must not use signals for timeouts in a process with several threads.
  curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  // curl reads 0 as no timeout at all, so 0.0004 s, which truncates to 0 ms, becomes 1 ms, as do
  // zero and negative values.
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
  curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
  curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
  for (const std::string& line : r.headers) t.headers = curl_slist_append(t.headers, line.c_str());
  if (t.pending.post) {
    t.headers = curl_slist_append(t.headers, "Content-Type: application/json");
    curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.pending.postBody.data());
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(t.pending.postBody.size()));
  }
  if (t.headers) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
  return true;
}

HttpResponse Outcome(Transfer& t, CURLcode code) {
  HttpResponse response;
  // An HTTP error status is not a curl failure: a 404 comes back with status 404, its body and no
  // error text.
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(t.body);
  } else if (t.tooLarge) {
    response.error = "answer larger than " + std::to_string(kMostBodyBytes) + " bytes";
  } else {
    response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
  }
  return response;
}

// The HTTP thread: one curl multi handle carrying every transfer at once.
class HttpThread {
 public:
  HttpThread() : ready(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
    if (ready) multi = curl_multi_init();
    ready = multi != nullptr;
    if (ready) thread = std::thread([this] { Run(); });
  }

  ~HttpThread() {
    if (!ready) return;
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Ends a running poll early, so join need not wait out its 1000 ms.
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  bool Ready() const { return ready; }

  void Submit(Pending pending) {
    if (!ready) {
      Finish(*pending.state, {.error = "the HTTP stack could not start"});
      return;
    }
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(pending));
    }
    curl_multi_wakeup(multi);
  }

 private:
  void Run() {
    std::deque<std::unique_ptr<Transfer>> active;
    for (;;) {
      if (!TakeIncoming(active)) break;
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectFinished(active);
      // A wakeup sent before this call makes it return at once, so a request queued just after
      // TakeIncoming does not wait the full second.
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (auto& t : active) {
      // Each handle leaves the multi handle before its Transfer is destroyed along with the deque,
      // and the destructor cleans up the multi handle only after this thread has ended.
      curl_multi_remove_handle(multi, t->easy);
      Finish(*t->pending.state, {.error = "the game is closing"});
    }
  }

  // Moves new requests into curl; false once the thread is asked to stop.
  bool TakeIncoming(std::deque<std::unique_ptr<Transfer>>& active) {
    std::deque<Pending> taken;
    {
      std::lock_guard lock(mutex);
      if (stopping) return false;
      taken.swap(incoming);
    }
    for (Pending& p : taken) {
      auto t = std::make_unique<Transfer>();
      t->pending = std::move(p);
      if (!Configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        Finish(*t->pending.state, {.error = "the request could not be started"});
        continue;
      }
      active.push_back(std::move(t));
    }
    return true;
  }

  void CollectFinished(std::deque<std::unique_ptr<Transfer>>& active) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* done = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
      // Copied now, because msg is no longer valid once its handle is removed.
      const CURLcode code = msg->data.result;
      curl_multi_remove_handle(multi, done->easy);
      Finish(*done->pending.state, Outcome(*done, code));
      std::erase_if(active, [done](const auto& t) { return t.get() == done; });
    }
  }

  bool ready;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::deque<Pending> incoming;
  bool stopping = false;
  std::thread thread;
};

HttpThread& Thread() {
  // Built on first use, so Initialise brings the thread up early; a URL that Send rejects never
  // gets here.
  static HttpThread instance;
  return instance;
}

bool IsHttpUrl(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

AsyncResult<HttpResponse> Send(Pending pending) {
  // Counted before any path can reach Finish, so the count cannot drop below zero.
  inFlight.fetch_add(1, std::memory_order_acq_rel);
  pending.state = std::make_shared<ResultState>();
  AsyncResult<HttpResponse> result(pending.state);
  if (!IsHttpUrl(pending.request.url)) {
    Finish(*pending.state, {.error = "not an http(s) URL: " + pending.request.url});
  } else {
    Thread().Submit(std::move(pending));
  }
  return result;
}

}  // namespace

bool HttpClient::Initialise() { return Thread().Ready(); }

AsyncResult<HttpResponse> HttpClient::Get(HttpRequest request) {
  return Send({.request = std::move(request)});
}

AsyncResult<HttpResponse> HttpClient::PostJson(HttpRequest request, std::string jsonBody) {
  return Send({.request = std::move(request), .post = true, .postBody = std::move(jsonBody)});
}

int HttpClient::InFlight() { return inFlight.load(std::memory_order_acquire); }

}  // namespace glimmora
