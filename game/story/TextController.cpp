/*
 * Presents one dialogue line, from loading its text and voice to typing it out. GetSpeech must
 * come first, since it sets the text, clip and letter delay that the typing routine uses. The
 * first OnShow draws the speaker and starts that routine, and canSkip then tells OnPress whether
 * the line is complete. Stop may be called at any time, also twice in a row, because it resets the
 * routine handle.
 */
#include "game/story/TextController.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiText.h"
#include "game/avatar/Character.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/core/GameManager.h"
#include "game/effects/VoiceTyping.h"
#include "game/home/DataUser.h"
#include "game/home/TextLocalized.h"
#include "game/services/AnalyticHandle.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {
namespace {

// In UTF-8 the bytes after the first of a multi-byte letter have the top bits 10, so any other
// byte starts a letter.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the first `letters` letters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t letters) {
  std::size_t bytes = 0;
  for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
    // Stops at the first byte of the letter after the wanted ones, so a letter is never cut in
    // half. For one letter of "éa" it passes both bytes of "é" and returns 2; a shorter text gives
    // its full size.
    if (!IsContinuationByte(text[bytes]) && seen++ == letters) break;
  }
  return bytes;
}

bool IsBackground(TypeItem typeItem) {
  return typeItem == TypeItem::bgbase || typeItem == TypeItem::bggrad || typeItem == TypeItem::bgstory;
}

}  // namespace

// Defined here, where AudioSource is a complete type, because the unique_ptr member needs that to
// delete it.
TextController::TextController() = default;
TextController::~TextController() = default;

float TextController::LetterDelay(std::optional<float> clipSeconds, std::size_t letters) {
  // A clip of 1 s or less would give a zero or negative delay, and a single letter a division by
  // zero. A 5 s clip with 41 letters gives 4 / 40 = 0.1 s.
  if (!clipSeconds || *clipSeconds <= 1 || letters <= 1) return kDefaultLetterDelay;
  return (*clipSeconds - 1) / static_cast<float>(letters - 1);
}

std::string TextController::SubStringName(std::string_view name) {
  if (LetterCount(name) <= kMaxNameLength) return std::string(name);
  return std::string(name.substr(0, PrefixBytes(name, kMaxNameLength))) + "...";
}

std::string TextController::SplitCamelCase(std::string_view input) {
  std::string split;
  split.reserve(input.size() + 4);
  for (std::size_t i = 0; i < input.size(); ++i) {
    // Neighbouring capitals are split too: "ABC" becomes "A B C". The cast is needed because
    // std::isupper is undefined for negative char values.
    if (i > 0 && std::isupper(static_cast<unsigned char>(input[i]))) split += ' ';
    split += input[i];
  }
  return split;
}

void TextController::GetSpeech(int id, const std::string& localLey) {
  if (textRef) textRef->text.clear();
  Localization& texts = Localization::Main();
  fullText = texts.Get(localLey);
  if (textRef) textRef->style.language = TextLocalized::LanguageTag(texts.CurrentLanguage());
  currentText.clear();
  const int chapter = ChapterPanel::levelChapter;
  const std::string voice = "Sound/chap" + std::to_string(chapter) + "." + std::to_string(StoryLevelPanel::levelStory) +
                            "/" + std::to_string(StoryLevelManager::LevelStory()) + "." + std::to_string(id + 1);
  clip = AudioClip::Load(voice);
  letterDelay = LetterDelay(clip ? std::optional<float>(clip->Length()) : std::nullopt, LetterCount(fullText));
}

void TextController::OnShow() {
  // The line is set up and typed once; showing the node again does not restart it.
  if (started) return;
  started = true;
  if (textRef) {
    textRef->text.clear();
    textRef->visibleBytes = 0;
  }
  GetSkin();
  GetNameAndPos();
  typing = StartRoutine(TypeText(), "typing");
}

Routine TextController::TypeText() {
  PlayVoice(audioSource, clip);
  if (!textRef) {
    // Without a text field there is nothing to type, so the next press may move on at once.
    canSkip = true;
    co_return;
  }
  co_await TypeLetters(*textRef, fullText, currentText, letterDelay, GetTree().time);
  canSkip = true;
}

void TextController::Stop() {
  if (audioSource) audioSource->Stop();
  if (typing.Valid()) StopRoutine(typing);
  typing = {};
}

void TextController::OnPress() {
  if (canSkip) {
    // The callback runs before this bubble hides, so the next line is already showing when this
    // one goes.
    if (doneTextChat) doneTextChat();
    GetNode().SetActive(false);
  }
  Stop();
  ShowWhole(textRef, fullText, currentText);
  canSkip = true;
  if (AnalyticHandle* analytics = AnalyticHandle::ins) {
    analytics->LogEvent("Voice_Character", "Voice_skip", StoryLevelManager::LevelStory());
  }
}

// Picks the outfit by speaker: the player's home outfit, a picture of its own for FezEdward, or
// the asset named after the type, with the default outfit as fallback. If none is found, the
// character gets an empty outfit.
void TextController::GetSkin() {
  Outfit outfit;
  switch (typeCharacter) {
    case TypeCharacter::Player:
      if (GameManager* game = GameManager::Instance(); game && game->dataItemHome) outfit = *game->dataItemHome;
      break;
    case TypeCharacter::FezEdward:
      if (Fed) Fed->SetActive(true);
      if (character) character->GetNode().SetActive(false);
      return;
    default: {
      const std::string path = kSpeakerOutfitFolder + std::string(TypeCharacterName(typeCharacter));
      if (auto speaker = AssetLoader::Main().LoadRecord<SO_DefaultItem>(path)) {
        outfit = std::move(speaker->data);
      } else if (auto defaults = AssetLoader::Main().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kDefaultOutfitPath)) {
        Log::Error("TextController: no speaker outfit at " + path + ", the default outfit speaks");
        outfit = std::move(defaults->data);
      }
      break;
    }
  }
  if (Fed) Fed->SetActive(false);
  if (!character) return;
  character->GetNode().SetActive(true);
  // The speaker stands on the scene's own background: the outfit's backgrounds are left out.
  std::erase_if(outfit, [](const DataItemCharacter& entry) { return IsBackground(entry.typeItem); });
  character->CopySkin(outfit);
}

void TextController::GetNameAndPos() {
  const bool player = typeCharacter == TypeCharacter::Player;
  if (nameCharacter) {
    nameCharacter->text = player ? SubStringName(DataUser::NAME_PLAYER()) : SplitCamelCase(TypeCharacterName(typeCharacter));
  }
  Node* place = player ? posPlayer : posBot;
  if (!character || !place) return;
  Node& view = character->GetNode();
  view.SetParent(*place);
  // Zeroed after the move, so the speaker stands exactly at the origin of the new parent,
  // unrotated.
  view.localPosition = {};
  view.localRotation = {};
}

}  // namespace glimmora
