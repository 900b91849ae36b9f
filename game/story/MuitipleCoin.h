#pragma once
// The reward multiplier bar: a pointer sweeps left and right over zones paying ×5 in the middle
// down to ×2 at the ends; a video pays the level's gems again times the zone the pointer is in
// at that moment. A decline button appears after 2 s. Either way the bar then announces the end
// of the reward step (RxManager::DoneUnlockReward).
//
// Zone labels: with k boundary markers (from the middle outwards) there are 2k + 1 labels:
// index 0 the middle, 1..k the right-hand zones from the inside out, k+1..2k the left-hand ones.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace glimmora {

class Button;
class Node;
class UiText;

class MuitipleCoin : public Component {
 public:
  static constexpr float kNothanksDelay = 2;
  static constexpr float kDoneDelay = 3.5f;  // after the multiplied gems start flying in

  Node* point = nullptr;
  UiText* textCoin = nullptr;
  float timeOneTurn = 1;
  Node* posLeft = nullptr;
  Node* posRight = nullptr;
  std::vector<Node*> listBounderXReward;
  std::vector<UiText*> listTextXReward;
  Button* buttonReward = nullptr;
  Button* buttonNothanks = nullptr;
  Color colorXDefaut;
  Color colorXReward;

  std::vector<float> listDistanceXReward;
  int defaultCoin = 100;
  int coinReward = 0;
  int maxMultiple = 5;
  int minMultiple = 2;
  int _oldIndexText = -1;

  void SetDefaultCoin(int value) { defaultCoin = value; }
  // The multiplier and the zone label index for a pointer at horizontal local position `x`.
  struct Zone {
    int multiple;
    int index;
  };
  Zone ZoneAt(float x) const;
  // Reads the pointer, lights its zone's label and updates the offer.
  void SetValueCoin();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  void Sweep(Node& to);
  void SetChooseTextX(int z);
  void Accept();
  void Decline();
  // The level's base diamonds count for the daily missions, with or without the video.
  void CountLevelDiamonds() const;
  Routine ShowNothanks();

  Tween sweep;
  int shownCoin = -1;  // the offer the label shows: it is rewritten only when this changes
};

}  // namespace glimmora
