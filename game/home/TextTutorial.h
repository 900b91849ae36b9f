#pragma once
// One tutorial caption: its text is the localized "Tut" + `index`, typed out letter by letter
// in step with its voice clip "Sound/Tutorial/Tut" + `index`, so typing lasts as long as the
// voice. It can slide in from the right of its place before typing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace glimmora {

class AudioClip;
class AudioSource;
class Node;
class UiText;

class TextTutorial : public Component {
 public:
  // The rhythm without a voice, or when the voice and the caption leave no time to share.
  static constexpr float kDefaultLetterDelay = 0.03f;
  static constexpr const char* kKeyPrefix = "Tut";
  static constexpr const char* kVoicePrefix = "Sound/Tutorial/Tut";
  static constexpr float kSlideSeconds = 1;

  UiText* textRef = nullptr;  // where the caption shows
  Node* tapHint = nullptr;    // "Tap to continue", for a caption that waits for a press once typed
  int index = 0;              // caption number
  float slideOffset = 0;      // canvas units right of its place where the slide starts
  std::unique_ptr<AudioSource> audioSource;  // taken when typing starts; none while silent
  float letterDelay = kDefaultLetterDelay;
  std::string fullText;
  std::string currentText;

  TextTutorial();
  ~TextTutorial() override;

  // Shows the caption, plays its voice and types it; `callBack` runs when the last letter shows.
  void Typing(std::function<void()> callBack);
  // Shows the caption `slideOffset` to the right of its place and moves it back over one
  // second; then types it as Typing does.
  void SlideIn(std::function<void()> callBack);

  // Seconds between letters so typing lasts as long as the voice: clip ÷ letters.
  // kDefaultLetterDelay without a clip, for a clip of no length and for fewer than two letters.
  static float LetterDelay(std::optional<float> clipSeconds, std::size_t letters);

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  Routine Type(std::function<void()> callBack);

  std::shared_ptr<const AudioClip> clip;
  Vec2 place;  // where the layout put the caption
  Tween slide;
};

}  // namespace glimmora
