#pragma once
// The topic card of a duel: the level's story picture, the topic and its introduction (the
// localized "Topic <c>.<l>" and "Intro <c>.<l>"). OK and the close button both close it.
#include <string>

#include "game/avatar/SO_DataLevel.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class SkeletonView;
class TextLocalized;

class TopicPanel : public Popup {
 public:
  TextLocalized* textTopic = nullptr;
  TextLocalized* textIntroduce = nullptr;
  Button* buttonOK = nullptr;
  Button* buttonExit = nullptr;
  SkeletonView* spriteTopic = nullptr;  // the character art, showing one story background

  // Fills the card for the level being played and opens it. The texts come from the level's
  // localization keys, not from the asset.
  void Show(const SO_DataLevel& dataLevel);
  // The localization keys of the level being played's topic and introduction: "Topic 1.3".
  static std::string TopicKey();
  static std::string IntroKey();

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
