#pragma once
// The editor's palette: the swatches of the active slot's colour set, shown only while the slot
// wears a piece that has colour variants. A swatch tap recolours the piece at once and is
// remembered for the colour set.
#include <vector>

#include "engine/core/Prefab.h"
#include "game/editor/IScrollButtonColor.h"
#include "game/editor/ScrollBase.h"

namespace glimmora {

class ButtonColor;
class CanvasGroup;
class RectTransform;
class RowLayout;

class ScrollButtonColor : public ScrollBase, public IScrollButtonColor {
 public:
  static constexpr float kCanvasMargin = 90;  // the palette is at most the canvas width minus this

  RectTransform* rect = nullptr;      // authored: the palette's visible area
  RowLayout* navButtonColor = nullptr;  // authored: the row of swatches
  CanvasGroup* navButtonGroup = nullptr;  // the row's touch group
  const Prefab* buttonColor = nullptr;  // authored: the swatch template
  std::vector<ButtonColor*> poolButtonColors;
  ButtonColor* oldButtonClick = nullptr;
  const SO_DataColor* curDataColor = nullptr;
  TypeItem curTypeItem = TypeItem::skin;
  int curIdItem = -1;
  ICharacter* curCharacter = nullptr;

  void ShowButtonColor(const SO_DataColor* dataColor) override;
  void SetNewIdItem(TypeItem typeItem, int idItem, ICharacter* character, bool changeButtonColorClick) override;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void SetVisible(bool visible);
  void ChooseSwatch(ButtonColor& swatch);
  void FitWidth();
};

}  // namespace glimmora
