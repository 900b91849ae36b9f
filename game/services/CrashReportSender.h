#pragma once
// Uploads the crash reports left by earlier runs, one at a time, to the crash-report URL when
// the player allows it (ConsentService), and removes each file once the server answered 2xx. A
// failed upload leaves the report for the next start.
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"
#include "game/services/CrashReporter.h"

namespace glimmora {

class CrashReportSender : public Component {
 public:
  std::string url;                     // empty: reports stay in the folder
  std::vector<std::string> headers{};  // extra header lines
  std::vector<CrashReport> reports;    // still to send, oldest first

  // One step: sends the next report when allowed, or takes the answer of the one under way.
  void Tick();
  // Nothing under way: no upload, no removal.
  bool Idle() const { return !posting.Valid() && (!removing.Valid() || removing.IsDone()); }

 protected:
  void OnFrame() override { Tick(); }

 private:
  AsyncResult<HttpResponse> posting;
  AsyncResult<bool> removing;
};

}  // namespace glimmora
