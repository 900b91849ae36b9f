#pragma once
// The editor's strip of slot tabs. Each time it shows, it scrolls to the left and opens its first
// tab; a tab tap shows the slot's palette and rebuilds the grid for it. While the buy popup is
// open a dark cover lies over the strip.
#include <vector>

#include "game/editor/ScrollBase.h"

namespace glimmora {

class ButtonTypeItem;
class IScrollButtonColor;
class IScrollItem;

class ScrollTypeItem : public ScrollBase {
 public:
  std::vector<ButtonTypeItem*> buttonTypeItems;  // authored, in strip order
  Node* blackScrollItem = nullptr;               // authored
  ButtonTypeItem* oldButton = nullptr;
  IScrollItem* iScrollItem = nullptr;                // authored: the grid of the same screen
  IScrollButtonColor* iScrollButtonColor = nullptr;  // authored: the palette of the same screen

  void Initializing();
  void SetFunc();

 protected:
  void OnCreate() override;
  void OnShow() override { Initializing(); }

 private:
  void OpenTab(ButtonTypeItem& tab);
};

}  // namespace glimmora
