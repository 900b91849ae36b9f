/*
 * Animates the promotion by tweening the scale, place, rotation and alpha of pieces laid out
 * elsewhere. OnCreate() records the resting places, which must happen before Play() moves
 * anything. Play() puts the pieces in their hidden start state and runs the opening; when that
 * completes, PlayLoop() takes over and starts itself again after each pass. Cheer() runs beside
 * these as a separate tween, and Stop() kills all three. Everything is unscaled, so a stopped game
 * clock does not hold it.
 */
#include "game/services/HousePromotion.h"

#include <cstddef>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

constexpr float kLoopSeconds = 1.6f;
constexpr float kHalfLoop = kLoopSeconds / 2;
constexpr float kFlyFrom = 2.2f;     // a card starts this many times as far from the middle as its place
constexpr float kHeroTilt = -12;     // degrees the hero card pops up from
constexpr float kRaysTurn = 24;      // degrees per loop
constexpr float kBob = 12;           // canvas units a card bobs up and down
constexpr Vec2 kTaglineRise{0, 60};  // the tagline rises from this far below its place
constexpr Vec3 kFullScale{1, 1, 1};
constexpr Vec3 kZeroScale{0, 0, 1};

RectTransform& Placement(Node& node) { return *node.GetComponent<RectTransform>(); }

Tween MoveTo(Node& node, Vec2 place, float duration) {
  RectTransform* rect = &Placement(node);
  return TweenValue<Vec2>(
      node, [rect] { return rect->anchoredPosition; }, [rect](Vec2 p) { rect->anchoredPosition = p; }, place, duration);
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
  Graphic* target = &graphic;
  return TweenValue<float>(
      graphic.GetNode(), [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha,
      duration);
}

Vec3 Scaled(float s) { return {s, s, 1}; }

// Adds `step` to `sequence`, starting `start` seconds into it.
void At(TweenSequence& sequence, float start, Tween step) { sequence.Join(step.SetDelay(start)); }

}  // namespace

// `cardPlaces` runs parallel to `cards` and is indexed with it later, so the cards must be set
// before this runs and none added afterwards.
void HousePromotion::OnCreate() {
  for (Node* card : cards) cardPlaces.push_back(Placement(*card).anchoredPosition);
  taglinePlace = Placement(textTagline->GetNode()).anchoredPosition;
}

void HousePromotion::Play() {
  // Old tweens are ended before the reset; otherwise they could go on writing to the pieces just
  // put back.
  Stop();
  ResetPieces();
  opening = Sequence(GetNode());
  At(opening, 0, FadeTo(*imageRays, 1, 0.6f));
  At(opening, 0.1f, DoScale(*logo, kFullScale, 0.6f).SetEase(Ease::OutBack));
  At(opening, 0.45f, DoScale(*cardHero, kFullScale, 0.55f).SetEase(Ease::OutBack));
  At(opening, 0.45f, DoLocalRotate(*cardHero, {0, 0, 0}, 0.7f).SetEase(Ease::OutBack));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Cards land 0.18 s apart: the first starts at 0.8 s, the fourth at 1.34 s. Each move takes
    // 0.6 s and the tagline ends at 1.7 + 0.6 = 2.3 s, so up to six cards fit; a seventh would
    // start at 1.88 s and lengthen the opening.
    const float land = 0.8f + 0.18f * static_cast<float>(i);
    At(opening, land, DoScale(*cards[i], kFullScale, 0.5f).SetEase(Ease::OutBack));
    At(opening, land, MoveTo(*cards[i], cardPlaces[i], 0.6f).SetEase(Ease::OutBack));
  }
  At(opening, 1.7f, FadeTo(*textTagline, 1, 0.5f));
  At(opening, 1.7f, MoveTo(textTagline->GetNode(), taglinePlace, 0.6f).SetEase(Ease::OutCubic));
  opening.SetUnscaled().OnComplete([this] { PlayLoop(); });
}

// Builds a new sequence for each pass because the rotation targets are relative to the current
// angle: the rays go 0, 24, 48 degrees and so on, a full turn in 15 passes or 24 s. The logo ends
// each pass at full scale, ready for the next.
void HousePromotion::PlayLoop() {
  loop = Sequence(GetNode());
  At(loop, 0, DoLocalRotate(*rays, rays->localRotation + Vec3{0, 0, kRaysTurn}, kLoopSeconds).SetEase(Ease::Linear));
  At(loop, 0, DoScale(*logo, Scaled(1.04f), kHalfLoop).SetEase(Ease::InOutSine));
  At(loop, kHalfLoop, DoScale(*logo, kFullScale, kHalfLoop).SetEase(Ease::InOutSine));
  At(loop, 0, DoLocalRotate(*cardHero, {0, 0, 3}, kHalfLoop).SetEase(Ease::InOutSine));
  At(loop, kHalfLoop, DoLocalRotate(*cardHero, {0, 0, -3}, kHalfLoop).SetEase(Ease::InOutSine));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // With an even index a card goes to its place minus 12 in y, then plus 12; odd ones do the
    // reverse. Targets are taken from the stored place, so the bobbing does not drift from pass to
    // pass.
    const Vec2 bob{0, i % 2 == 0 ? kBob : -kBob};  // neighbours bob against each other
    At(loop, 0, MoveTo(*cards[i], cardPlaces[i] - bob, kHalfLoop).SetEase(Ease::InOutSine));
    At(loop, kHalfLoop, MoveTo(*cards[i], cardPlaces[i] + bob, kHalfLoop).SetEase(Ease::InOutSine));
  }
  for (std::size_t i = 0; i < sparkles.size(); ++i) {
    Node& sparkle = *sparkles[i];
    // Spread over the loop's first half, so each twinkle ends within the loop.
    const float start = kHalfLoop * static_cast<float>(i) / static_cast<float>(sparkles.size());
    // A twinkle lasts 0.35 + 0.35 = 0.7 s. Four sparkles start at 0, 0.2, 0.4 and 0.6 s, so the
    // last is gone at 1.3 s of the 1.6 s loop.
    At(loop, start, DoScale(sparkle, kFullScale, 0.3f).SetEase(Ease::OutBack));
    At(loop, start, DoLocalRotate(sparkle, sparkle.localRotation + Vec3{0, 0, 90}, 0.7f));
    At(loop, start + 0.35f, DoScale(sparkle, kZeroScale, 0.35f).SetEase(Ease::InQuad));
  }
  loop.SetUnscaled().OnComplete([this] { PlayLoop(); });
}

// Enlarges the hero card at once and lets it settle back. The loop only rotates that card, so
// after the opening nothing else here writes its scale.
void HousePromotion::Cheer() {
  cheer.Kill();
  cardHero->localScale = Scaled(1.15f);
  cheer = DoScale(*cardHero, kFullScale, 0.45f).SetEase(Ease::OutBack).SetUnscaled();
}

void HousePromotion::Stop() {
  opening.Kill();
  loop.Kill();
  cheer.Kill();
}

void HousePromotion::ResetPieces() {
  rays->localRotation = {0, 0, 0};
  imageRays->color.a = 0;
  logo->localScale = kZeroScale;
  cardHero->localScale = kZeroScale;
  cardHero->localRotation = {0, 0, kHeroTilt};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->localScale = kZeroScale;
    // Places are measured from the middle, so scaling one pushes the card outwards along its own
    // direction: (100, -50) starts at (220, -110).
    Placement(*cards[i]).anchoredPosition = cardPlaces[i] * kFlyFrom;
  }
  textTagline->color.a = 0;
  Placement(textTagline->GetNode()).anchoredPosition = taglinePlace + kTaglineRise;
  for (Node* sparkle : sparkles) sparkle->localScale = kZeroScale;
}

}  // namespace glimmora
