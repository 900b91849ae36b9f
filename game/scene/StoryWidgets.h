#pragma once
// Small pieces the reward screens share.
#include <string>

#include "game/scene/UiBuilder.h"

namespace glimmora {

class Button;

// A button that is only its label (a quiet "No, thanks").
Button& AddTextButton(Node& parent, std::string name, const RectSpec& rect, std::string labelKey);
// A pink pill with the video icon at its left: the offers paid by a rewarded video.
Button& AddVideoPillButton(Node& parent, std::string name, const RectSpec& rect, std::string labelKey);

}  // namespace glimmora
