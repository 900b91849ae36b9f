/*
 * Types a caption letter by letter beside its voice clip. SlideIn ends in Typing, which loads the
 * clip and text for `index`, derives the letter rhythm from both and starts the "typing" routine.
 * The callback is handed along from stage to stage until Type runs it. OnCreate has to record
 * `place` before the first slide, which both starts from it and ends at it.
 */
#include "game/home/TextTutorial.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/effects/VoiceTyping.h"
#include "game/home/TextLocalized.h"

namespace glimmora {

TextTutorial::TextTutorial() = default;
TextTutorial::~TextTutorial() = default;

// A 3-second clip over 60 letters gives 0.05 seconds each; a single letter gets the default 0.03.
// Writing the test as !(x > 0) also turns away a NaN length.
float TextTutorial::LetterDelay(std::optional<float> clipSeconds, std::size_t letters) {
  if (!clipSeconds || !(*clipSeconds > 0) || letters < 2) return kDefaultLetterDelay;
  return *clipSeconds / static_cast<float>(letters);
}

void TextTutorial::OnCreate() {
  if (const auto* rect = GetNode().GetComponent<RectTransform>()) place = rect->anchoredPosition;
}

void TextTutorial::OnHide() {
  slide.Kill();
  if (audioSource) audioSource->Stop();
}

void TextTutorial::SlideIn(std::function<void()> callBack) {
  auto* rect = GetNode().GetComponent<RectTransform>();
  if (!rect) {
    Typing(std::move(callBack));
    return;
  }
  slide.Kill();
  // Measured from `place` rather than the current position, so repeated or interrupted slides
  // don't drift: with place.x 50 and an offset of 200 each starts at 250.
  rect->anchoredPosition = place + Vec2{slideOffset, 0};
  GetNode().SetActive(true);
  slide = TweenValue<Vec2>(
              GetNode(), [rect] { return rect->anchoredPosition; }, [rect](Vec2 at) { rect->anchoredPosition = at; }, place,
              kSlideSeconds)
              .OnComplete([this, callBack = std::move(callBack)]() mutable { Typing(std::move(callBack)); });
}

void TextTutorial::Typing(std::function<void()> callBack) {
  GetNode().SetActive(true);
  if (tapHint) tapHint->SetActive(false);
  // A second call replaces the first: the earlier routine stops before the members it was given
  // are rewritten, and its callback does not run.
  StopRoutine("typing");
  clip = AudioClip::Load(kVoicePrefix + std::to_string(index));
  PlayVoice(audioSource, clip);
  Localization& texts = Localization::Main();
  fullText = texts.Get(kKeyPrefix + std::to_string(index));
  letterDelay = LetterDelay(clip ? std::optional<float>(clip->Length()) : std::nullopt, LetterCount(fullText));
  // With nowhere to type there is nothing to wait for, so the caller moves on at once while the
  // voice plays.
  if (!textRef) {
    if (callBack) callBack();
    return;
  }
  textRef->style.language = TextLocalized::LanguageTag(texts.CurrentLanguage());
  StartRoutine(Type(std::move(callBack)), "typing");
}

Routine TextTutorial::Type(std::function<void()> callBack) {
  co_await TypeLetters(*textRef, fullText, currentText, letterDelay, GetTree().time);
  if (callBack) callBack();
}

}  // namespace glimmora
