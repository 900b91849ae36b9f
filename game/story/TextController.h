#pragma once
// One line of a dialogue: the speech bubble with its speaker. When first shown it draws the
// speaker at their place with their name, plays the voice and types the line letter by letter
// in time with it. The first press while typing completes the line; the next one moves on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/story/TypeCharacter.h"

namespace glimmora {

class AudioClip;
class AudioSource;
class Character;
class Node;
class UiText;

class TextController : public Component {
 public:
  // The rhythm without a voice, or when the voice and the line leave no time to share.
  static constexpr float kDefaultLetterDelay = 0.05f;
  static constexpr std::size_t kMaxNameLength = 10;
  static constexpr const char* kSpeakerOutfitFolder = "SO_DATA/DataCharacter/";

  UiText* textRef = nullptr;  // the bubble text
  TypeCharacter typeCharacter = TypeCharacter::Player;
  Character* character = nullptr;  // draws the speaker
  Node* Fed = nullptr;             // FezEdward's own picture
  UiText* nameCharacter = nullptr;
  Node* posPlayer = nullptr;
  Node* posBot = nullptr;

  std::string fullText;
  std::string currentText;
  float letterDelay = kDefaultLetterDelay;
  std::unique_ptr<AudioSource> audioSource;  // none without an audio engine
  std::shared_ptr<const AudioClip> clip;
  std::function<void()> doneTextChat;
  bool canSkip = false;

  TextController();
  ~TextController() override;

  // Prepares line `id` (from 0): its text from `localLey` and its voice clip.
  void GetSpeech(int id, const std::string& localLey);
  // Stops the voice and the typing.
  void Stop();
  // A press on the scene while this line shows: moves on once the line is complete, and
  // completes it at once (voice stopped) otherwise.
  void OnPress();
  UiText* GetText() const { return textRef; }

  // Seconds between letters so typing ends a second before the voice: (clip − 1) / (letters − 1).
  // kDefaultLetterDelay without a clip, for a clip of 1 s or less and for a line of one letter.
  static float LetterDelay(std::optional<float> clipSeconds, std::size_t letters);
  // `name` when it has at most 10 letters, else its first 10 followed by "...".
  static std::string SubStringName(std::string_view name);
  // A space before every capital after the first letter: "StoreKeeper" → "Store Keeper".
  static std::string SplitCamelCase(std::string_view input);

 protected:
  void OnShow() override;

 private:
  Routine TypeText();
  void GetSkin();
  void GetNameAndPos();

  RoutineHandle typing;
  bool started = false;
};

}  // namespace glimmora
