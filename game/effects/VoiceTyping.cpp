/*
 * Types text by moving a byte limit through a string that is set whole, and starts the voice that
 * goes with it. Letters are found by skipping UTF-8 continuation bytes, so the limit falls between
 * code points. TypeLetters and ShowWhole leave the same end state: `currentText` complete and the
 * limit lifted.
 */
#include "game/effects/VoiceTyping.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/core/AudioManager.h"

namespace glimmora {
namespace {

// Continuation bytes have the top bits 10: 0xA9 matches, 0xC3 and ASCII do not.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t LetterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

void PlayVoice(std::unique_ptr<AudioSource>& source, const std::shared_ptr<const AudioClip>& clip) {
  if (AudioManager* audio = AudioManager::Instance(); audio && clip && !source) source = audio->NewSoundSource();
  if (!source) return;
  source->SetClip(clip);
  source->Play();
}

Routine TypeLetters(UiText& textRef, const std::string& fullText, std::string& currentText, float letterDelay,
                    const Time& clock) {
  currentText.clear();
  currentText.reserve(fullText.size());  // appending a letter never allocates
  textRef.text.assign(fullText);
  textRef.visibleBytes = 0;
  const double start = clock.time;
  std::size_t next = 0;
  for (std::size_t letters = 1; next < fullText.size(); ++letters) {
    std::size_t end = next + 1;
    while (end < fullText.size() && IsContinuationByte(fullText[end])) ++end;
    currentText.append(fullText, next, end - next);
    // `currentText` is a prefix of `fullText`, so its size is the byte limit: for "é!" it goes 2,
    // then 3.
    textRef.visibleBytes = currentText.size();
    next = end;
    // Letter n + 1 is due n delays after the start, however late the frame that showed letter n
    // came: frames never stretch the typing beyond its voice.
    const double due = start + static_cast<double>(letters) * letterDelay;
    if (due > clock.time) co_await WaitSeconds{static_cast<float>(due - clock.time)};
  }
  textRef.visibleBytes = std::string::npos;
}

void ShowWhole(UiText* textRef, const std::string& fullText, std::string& currentText) {
  // Filled before the null check, so it is complete even without a text element.
  currentText = fullText;
  if (!textRef) return;
  textRef->text.assign(fullText);
  textRef->visibleBytes = std::string::npos;
}

}  // namespace glimmora
