/*
 * Works through the queued crash reports with one request under way at a time: a call to Tick()
 * either checks the running upload or starts the next one, not both. Success drops the front
 * report and removes its file in the background. A failure clears the queue, so the reports
 * waiting behind it are not tried either, but their files stay on disk.
 */
#include "game/services/CrashReportSender.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/HttpFailure.h"
#include "game/services/ConsentService.h"

namespace glimmora {

void CrashReportSender::Tick() {
  if (posting.Valid()) {
    if (!posting.IsDone()) return;
    const HttpResponse& answer = posting.Get();
    if (answer.Ok()) {
      // The task takes its own copy of the path, because the erase below destroys the report that
      // holds it.
      removing = RunAsync([file = reports.front().file] { return RemoveFile(file); });
      reports.erase(reports.begin());
    } else {
      Log::Error("crash reports: upload failed (" + HttpFailure(answer) + "); kept for the next start");
      reports.clear();
    }
    posting = {};
    return;
  }
  if (reports.empty() || url.empty() || !ConsentService::Main().UploadsAllowed()) return;
  const CrashReport& next = reports.front();
  const EventParams body = {{"file", next.file.filename().string()}, {"report", next.text}};
  posting = HttpClient::PostJson({.url = url, .headers = headers}, JsonText(body));
}

}  // namespace glimmora
