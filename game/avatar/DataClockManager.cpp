/*
 * Holds the countdown records of pieces in memory, shares them with the widgets that show them,
 * and stores the whole list as one text. Each record pairs the seconds left with the time they
 * were valid. GetDataItemClock subtracts the time since then without saving, as the stored older
 * pair still leads to the same time left.
 */
#include "game/avatar/DataClockManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "game/avatar/DataClock.h"
#include "game/avatar/PieceKey.h"
#include "game/avatar/UnixTime.h"

namespace glimmora {

void DataClockManager::LoadData() {
  data.clear();
  const PrefsStore& prefs = PrefsStore::Main();
  if (!prefs.HasKey(KEY_DATA_CLOCK_ITEM)) return;

  // Read record by record, so one damaged record does not cost the others.
  std::string error;
  // Bad text gives no value and fills `error`; text that parses but has no such list leaves
  // `error` empty, so the log line below adds a reason only when there is one.
  const std::optional<json_detail::Json> json = json_detail::Parse(prefs.GetString(KEY_DATA_CLOCK_ITEM), error);
  const json_detail::Json* items =
      json && json->is_object() && json->contains("dataItems") ? &json->at("dataItems") : nullptr;
  if (!items || !items->is_array()) {
    Log::Error(KEY_DATA_CLOCK_ITEM + ": not a countdown list, starting empty" +
               (error.empty() ? "" : " (" + error + ")"));
    return;
  }
  for (std::size_t i = 0; i < items->size(); ++i) {
    DataItemClock item;
    const std::string path = "dataItems[" + std::to_string(i) + "]";
    if (!json_detail::FromValue((*items)[i], item, path, error)) {
      Log::Error(KEY_DATA_CLOCK_ITEM + ": " + error + ", record skipped");
    } else if (!ParseNameIdKey(item.idItemByName)) {
      // The key must read back as a slot and an id, or no lookup by piece could find the record.
      Log::Error(KEY_DATA_CLOCK_ITEM + ": \"" + item.idItemByName + "\" names no piece, record skipped");
    } else {
      data.push_back(std::make_shared<DataItemClock>(std::move(item)));
    }
  }
}

void DataClockManager::SaveData() {
  DataClock stored;
  for (const std::shared_ptr<DataItemClock>& item : data) stored.dataItems.push_back(*item);
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_CLOCK_ITEM, ToJson(stored));
  prefs.Flush();
}

void DataClockManager::AddNewData(TypeItem typeItem, int idItem) {
  data.push_back(std::make_shared<DataItemClock>(
      DataItemClock{NameIdKey(typeItem, idItem), kSecondStart, UnixTime::GetUnixTime()}));
  SaveData();
}

std::shared_ptr<DataItemClock> DataClockManager::GetDataItemClock(TypeItem typeItem, int idItem) {
  const std::string key = NameIdKey(typeItem, idItem);
  const auto found =
      std::find_if(data.begin(), data.end(), [&](const auto& item) { return item->idItemByName == key; });
  if (found == data.end()) return nullptr;
  // This copy keeps the record alive when RemoveData below drops it from the list.
  std::shared_ptr<DataItemClock> item = *found;
  const std::int64_t now = UnixTime::GetUnixTime();
  // With 100 seconds left and 40 passed since the stamp, 60 remain. Moving the stamp to now keeps
  // the next call from subtracting the same 40 again.
  item->second -= static_cast<float>(now - item->timeDisable);
  item->timeDisable = now;
  // Exactly 0 is still handed out; a widget showing it removes it on its next frame.
  if (item->second >= 0) return item;
  RemoveData(item.get());
  return nullptr;
}

void DataClockManager::RemoveData(const DataItemClock* dataRemove) {
  // Matches the object, not its key, so another record for the same piece stays.
  std::erase_if(data, [dataRemove](const auto& item) { return item.get() == dataRemove; });
  SaveData();
}

}  // namespace glimmora
