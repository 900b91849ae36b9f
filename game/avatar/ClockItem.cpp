/*
 * Counts the attached record down by frame time and writes the time left into the label. The
 * record is shared with DataClockManager, and nothing is saved until it runs out.
 */
#include "game/avatar/ClockItem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataClockManager.h"
#include "game/avatar/UnixTime.h"

namespace glimmora {

void ClockItem::SetData(std::shared_ptr<DataItemClock> data) {
  dataItem = std::move(data);
  GetNode().SetActive(dataItem != nullptr);
}

std::string ClockItem::FormatRemain(std::chrono::milliseconds span) {
  using namespace std::chrono;
  const long long total = duration_cast<seconds>(span).count();
  char text[16];
  // Whole days drop out: 90061 seconds, or 25 h 1 min 1 s, shows as "01:01:01".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
  return text;
}

void ClockItem::OnFrame() {
  if (!dataItem) return;
  if (dataItem->second <= 0) {
    dataItem->second = 0;
    // Removal goes by the record's address, so it comes before SetData lets go of the record.
    if (DataClockManager* manager = DataClockManager::Instance()) manager->RemoveData(dataItem.get());
    SetData(nullptr);
    return;
  }
  dataItem->second -= GetTree().time.deltaTime;
  // The stamp moves along with the countdown, so DataClockManager does not subtract the time
  // already counted here again.
  dataItem->timeDisable = UnixTime::GetUnixTime();
  timeSpan = std::chrono::milliseconds(static_cast<long long>(std::max(dataItem->second, 0.0f) * 1000));
  if (textRemain) textRemain->text = FormatRemain(timeSpan);
}

}  // namespace glimmora
