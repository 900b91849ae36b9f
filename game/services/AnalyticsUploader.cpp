/*
 * Uploads batches through a four-step cycle that each tick moves on by at most one step: wait,
 * read a batch, post it, remove it. Each step leaves its pending result in a member, and the next
 * step does nothing until that result is done. A failed post or an empty batch leads straight back
 * to waiting with a later due time.
 */
#include "game/services/AnalyticsUploader.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "game/services/HttpFailure.h"
#include "game/services/ConsentService.h"

namespace glimmora {

void AnalyticsUploader::OnFrame() { Tick(GetTree().time.realTime); }

void AnalyticsUploader::Tick(double now) {
  switch (step) {
    case Step::Waiting:
      if (!queue || settings.url.empty() || !ConsentService::Main().UploadsAllowed() || now < nextAttempt) return;
      reading = queue->ReadBatch(settings.batchSize);
      step = Step::Reading;
      return;
    case Step::Reading:
      if (!reading.IsDone()) return;
      batch = std::move(reading.Get());
      if (batch.count == 0) {
        step = Step::Waiting;
        nextAttempt = now + settings.pollSeconds;
        return;
      }
      // Only the body is moved out; the batch's lastId is still needed for the removal after the
      // answer.
      posting = HttpClient::PostJson({.url = settings.url, .timeoutSeconds = settings.timeoutSeconds,
                                      .headers = settings.headers},
                                     std::move(batch.body));
      step = Step::Posting;
      return;
    case Step::Posting: {
      if (!posting.IsDone()) return;
      const HttpResponse& answer = posting.Get();
      if (!answer.Ok()) {
        Failed(now, HttpFailure(answer));
        return;
      }
      removing = queue->Remove(batch.lastId);
      step = Step::Removing;
      return;
    }
    case Step::Removing:
      if (!removing.IsDone()) return;
      if (retrySeconds > 0) Log::Info("analytics: uploads go through again");
      retrySeconds = 0;
      step = Step::Waiting;
      nextAttempt = now;
      return;
  }
}

void AnalyticsUploader::Failed(double now, const std::string& why) {
  // One line when a run of failures starts, not one per retry.
  if (retrySeconds == 0) Log::Error("analytics: upload failed (" + why + "); the events stay queued");
  // With the default settings the waits are 5, 10, 20, 40, 80, 160, 320 and then 600 seconds, as
  // 640 is over the bound.
  retrySeconds = retrySeconds == 0 ? settings.firstRetrySeconds
                                   : std::min(retrySeconds * 2, settings.longestRetrySeconds);
  nextAttempt = now + retrySeconds;
  step = Step::Waiting;
}

}  // namespace glimmora
