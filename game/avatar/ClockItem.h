#pragma once
// The countdown shown on an item button: runs its record down with game time while shown,
// keeps the record's wall-clock stamp current, and removes the record and hides itself when
// it runs out.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/avatar/DataItemClock.h"

namespace glimmora {

class UiText;

class ClockItem : public Component {
 public:
  UiText* textRemain = nullptr;             // "HH:MM:SS"
  std::shared_ptr<DataItemClock> dataItem;  // the record shown, or none
  std::chrono::milliseconds timeSpan{0};    // the time left, as of the last frame

  // Shows the widget with `data`, or hides it when there is none.
  void SetData(std::shared_ptr<DataItemClock> data);

  // The hours (0 to 23), minutes and seconds of `span`, two digits each: 3725.4 s → "01:02:05".
  static std::string FormatRemain(std::chrono::milliseconds span);

 protected:
  void OnFrame() override;
};

}  // namespace glimmora
