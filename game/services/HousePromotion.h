#pragma once
// What a house video shows: the game's logo and a few of its outfit pieces on cards, animated on
// real time. An opening (about two seconds): light rays fade in behind the logo, the logo pops
// in, the hero card (a gown) pops up in the middle while the other cards fly in from beyond
// their places, and the tagline rises in. Then a loop runs until the player closes: the rays
// turn, the logo breathes, the hero card sways, the cards bob and sparkles twinkle. Cheer()
// makes the hero card jump when the video has played to its end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TweenSequence.h"

namespace glimmora {

class UiImage;
class UiText;

class HousePromotion : public Component {
 public:
  Node* rays = nullptr;
  UiImage* imageRays = nullptr;
  Node* logo = nullptr;
  Node* cardHero = nullptr;
  std::vector<Node*> cards;  // around the hero
  std::vector<Node*> sparkles;
  UiText* textTagline = nullptr;

  // Plays the promotion from its first frame.
  void Play();
  void Cheer();
  // Ends every animation where it is.
  void Stop();

 protected:
  void OnCreate() override;

 private:
  void ResetPieces();
  void PlayLoop();

  TweenSequence opening;
  TweenSequence loop;
  Tween cheer;
  std::vector<Vec2> cardPlaces;  // each card's resting place, as the builder laid it out
  Vec2 taglinePlace;
};

}  // namespace glimmora
