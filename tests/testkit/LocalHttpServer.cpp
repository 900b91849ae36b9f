/*
 * Runs a small HTTP server on its own threads, so a test can make real requests while it holds the
 * answers. One thread accepts connections and gives each its own handler thread, which reads one
 * request, records it, picks an answer, waits if asked to, replies and closes. The mutex guards
 * the stop flag, the answers and the recorded requests, which the test and the handlers share.
 * Shutdown sets the flag, wakes waiting handlers and joins the threads before the listening socket
 * is closed.
 */
#include "tests/testkit/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <stdexcept>

namespace glimmora::testkit {
namespace {

constexpr int kPollMilliseconds = 20;  // how often the accept loop looks at the stop flag

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Any other status still gets a phrase, so the status line keeps its form; the number carries
    // the meaning.
    default: return "Status";
  }
}

// Reads one request (head and a Content-Length body); false on a broken connection.
bool ReadRequest(int client, LocalHttpServer::Request& request) {
  std::string data;
  char buffer[4096];
  std::size_t headEnd = std::string::npos;
  std::size_t bodyLength = 0;
  for (;;) {
    // The 4 is the length of the blank line's "\r\n\r\n". With the head ending at 60 and a body of
    // 10, reading stops once 74 bytes are there.
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) break;
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    // Zero means the client closed early; a negative value is an error or the receive timeout set
    // in AcceptLoop.
    if (got <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(got));
    // Once headEnd is set, later rounds only collect body bytes, so the head is parsed once.
    // Searching all the data finds a separator split between two reads.
    if (headEnd != std::string::npos || (headEnd = data.find("\r\n\r\n")) == std::string::npos)
      continue;
    std::istringstream head(data.substr(0, headEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    // The path keeps any query string, so an answer must be registered with it to match.
    first >> request.method >> request.path;
    while (std::getline(head, line)) {
      // getline splits at "\n" and leaves the "\r" on the line.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      // Header names ignore case, so they are stored in lower case; a repeated header keeps its
      // last value.
      request.headers[Lower(line.substr(0, colon))] = value;
    }
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
      bodyLength = std::stoul(it->second);
  }
  request.body = data.substr(headEnd + 4, bodyLength);
  return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port
  socklen_t length = sizeof address;
  // The steps run in order and stop at the first failure; getsockname comes last to read back the
  // port that was picked.
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 16) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    if (listener >= 0) close(listener);
    throw std::runtime_error("the local HTTP server could not listen on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  // Started last, when the socket is listening and the port is known.
  acceptor = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(mutex);
    // Set under the mutex so a handler about to wait cannot miss the wake-up.
    stopping = true;
  }
  stopped.notify_all();
  // Only the acceptor adds handlers, so once it has ended the list can be walked without the lock.
  // Holding the lock here would block handlers that still need it.
  acceptor.join();
  for (std::thread& handler : handlers) handler.join();
  close(listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LocalHttpServer::Serve(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex);
  standing[path] = std::move(answer);
}

void LocalHttpServer::ServeOnce(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex);
  once[path].push_back(std::move(answer));
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
  std::lock_guard lock(mutex);
  return received;
}

void LocalHttpServer::AcceptLoop() {
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
    }
    pollfd ready{.fd = listener, .events = POLLIN, .revents = 0};
    // A timeout or an error goes back to the top, where the stop flag is looked at again.
    if (poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    // A client that sends nothing cannot hold the server's end up for long.
    timeval limit{.tv_sec = 5, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::lock_guard lock(mutex);
    handlers.emplace_back([this, client] { Handle(client); });
  }
}

// The caller must hold the mutex; locking it again here would deadlock. With a 503 queued and a
// standing 200, the first request gets 503 and the next 200.
LocalHttpServer::Answer LocalHttpServer::AnswerFor(const std::string& path) {
  if (auto it = once.find(path); it != once.end() && !it->second.empty()) {
    Answer answer = std::move(it->second.front());
    it->second.pop_front();
    return answer;
  }
  if (auto it = standing.find(path); it != standing.end()) return it->second;
  return {.status = 404, .body = "not found"};
}

void LocalHttpServer::Handle(int client) {
  Request request;
  if (ReadRequest(client, request)) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see a request whose answer is still being held back.
    received.push_back(request);
    // A copy, because the wait below gives up the mutex and the test may change the answers
    // meanwhile.
    const Answer answer = AnswerFor(request.path);
    // A slow answer waits, but the server's end cuts the wait short.
    stopped.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                     [this] { return stopping; });
    // Sending happens without the lock, so a slow client does not hold up other requests.
    lock.unlock();
    std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                        "\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                        answer.body;
    for (std::size_t sent = 0; sent < reply.size();) {
      // send may take only part of the reply, so the loop goes on from there. MSG_NOSIGNAL turns a
      // closed connection into an error instead of a signal that would end the test process.
      const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
  }
  close(client);
}

}  // namespace glimmora::testkit
