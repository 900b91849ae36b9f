#pragma once
// The builders of the duel's screens: the duel editor with its topic card and confirmation, the
// versus screen and the result screen, and the pieces they share.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/UiParticles.h"
#include "game/avatar/AvatarArt.h"
#include "game/scene/EditorBuilders.h"

namespace glimmora {

class RewardPanel;
class TextLocalized;

// The duel editor, its topic card and its confirmation.
void BuildCreateAvatarPKPanel(Node& canvas);
// The versus screen with its scoring show.
void BuildResultPKPanel(Node& canvas);
// The result screen with the star show, the bottom buttons and its own save screen.
RewardPanel& BuildRewardPanel(Node& canvas);
// The scoring spark, under ResultPKPanel::kEffectPointPath.
void RegisterDuelPrefabs();

// Star-shaped glitter played from a script (never on showing): sparks, confetti, fireworks.
struct StarBurstSpec {
  std::vector<ParticleBurst> bursts;
  float duration = 1;
  float lifetime = 1;
  float speed = 300;
  float speedSpread = 0;
  float direction = 90;
  float spread = 360;
  Vec2 gravity{};
  float startSize = 20;
  float endSize = 20;
  Color startColor{};
  Color endColor{};
  int maxParticles = 100;
};
UiParticles& AddStarBurst(Node& node, const StarBurstSpec& spec);

// A framed avatar card in `frame`: the view of type T named `name` at `scale` behind a window
// of its size, and the frame's border over it.
template <class T>
T& AddAvatarCard(Node& frame, std::string name, float scale) {
  const Vec2 card{AvatarArt::kArtboardWidth * scale, AvatarArt::kArtboardHeight * scale};
  Node& window = AddRect(frame, "window", {.size = card});
  window.AddComponent<RectMask>();
  T& character = AddCharacter<T>(window, std::move(name), scale);
  AddImage(AddRect(frame, "border", kFillParent), {.sprite = SlicedSprite("ui/frame_avatar", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});
  return character;
}

// A text on `node` whose localization key is set at run time.
TextLocalized& AddLocalizedText(Node& node, const TextStyle& style);

}  // namespace glimmora
