#pragma once
// The per-piece countdown records. A lookup brings a record up to date with the wall clock and
// drops it once it has run out; the clock widget on an item button runs it down while shown.
// Values changed by the lookup or the widget are stored with the next add or remove.
#include <memory>
#include <string>
#include <vector>

#include "game/avatar/DataItemClock.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/core/TypeItem.h"

namespace glimmora {

class DataClockManager : public SingletonDontDestroy<DataClockManager> {
 public:
  static constexpr float kSecondStart = 14400;

  std::string KEY_DATA_CLOCK_ITEM = "KEY_DATA_CLOCK_ITEM";
  // The records in stored order. Each is shared with the widgets showing it, so one removed
  // here stays valid for a widget that still holds it.
  std::vector<std::shared_ptr<DataItemClock>> data;

  // Reads the records (none when the key is absent). A record that cannot be read, or whose key
  // names no piece, is logged and left out; the others are kept.
  void LoadData();
  // Stores every record as JSON and flushes.
  void SaveData();

  // Appends a full countdown for the piece, starting now, and saves.
  void AddNewData(TypeItem typeItem, int idItem);
  // The piece's first record brought up to date with the wall clock, or none. A record that has
  // run out is removed (and the list saved) and gives none.
  std::shared_ptr<DataItemClock> GetDataItemClock(TypeItem typeItem, int idItem);
  // Removes that very record and saves.
  void RemoveData(const DataItemClock* dataRemove);
};

}  // namespace glimmora
