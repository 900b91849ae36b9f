#pragma once
// A small HTTP/1.1 server for tests, listening on 127.0.0.1 on a free port from construction
// to destruction. It answers each path with a canned answer (optionally late, or with any
// status) and records every request it received, so a test can serve remote values or collect
// uploads without anything outside the machine.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace glimmora::testkit {

class LocalHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body{};
    double delaySeconds = 0;  // wait this long before answering (a slow server)
  };
  struct Request {
    std::string method{}, path{}, body{};
    std::map<std::string, std::string> headers{};  // names in lower case
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int Port() const { return port; }
  // "http://127.0.0.1:PORT" + path.
  std::string Url(const std::string& path) const;

  // The answer to every request for `path` (any method). Unknown paths get 404.
  void Serve(const std::string& path, Answer answer);
  // One answer for the next request to `path`, before the standing one; several queue up.
  void ServeOnce(const std::string& path, Answer answer);

  std::vector<Request> Requests() const;

 private:
  void AcceptLoop();
  void Handle(int client);
  Answer AnswerFor(const std::string& path);

  int listener = -1;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Answer> standing;
  std::map<std::string, std::deque<Answer>> once;
  std::vector<Request> received;
  std::vector<std::thread> handlers;
  std::thread acceptor;
};

}  // namespace glimmora::testkit
