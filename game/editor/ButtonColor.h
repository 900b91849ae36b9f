#pragma once
// One swatch of the editor's palette. The default swatch shows the no-colour icon on white; the
// others are painted with the colour their swatch name spells in hexadecimal.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "game/avatar/TypeColor.h"
#include "game/effects/ButtonBase.h"

namespace glimmora {

class UiImage;

class ButtonColor : public ButtonBase {
 public:
  std::function<void()> _onClickButtonColor;
  Node* frameClicking = nullptr;
  Node* notIcon = nullptr;
  UiImage* swatch = nullptr;  // the painted disc
  bool isOnClick = false;

  void SetColor(TypeColor typeColor);
  void ActiveFrameClicking(bool _active);
  void OnClick() override;

  // Red, green and blue from characters 0-1, 2-3 and 4-5; later characters are ignored.
  static Color GetColorFromString(std::string_view hexString);
  // The value of `hex` read as base-16 digits (0 for a character that is not one).
  static int HexToDec(std::string_view hex);
};

}  // namespace glimmora
