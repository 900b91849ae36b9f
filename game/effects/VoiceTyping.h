#pragma once
// Typing a text out letter by letter while its voice clip plays, as the dialogue bubbles and the
// tutorial captions do. The text element holds the whole text, laid out once, and draws only the
// letters typed so far, so words never jump to the next line as they grow and typing neither
// allocates nor lays out again per letter. A letter is a UTF-8 code point.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace glimmora {

class AudioClip;
class AudioSource;
struct Time;
class UiText;

// The letters of `text`: its code points.
std::size_t LetterCount(std::string_view text);

// Plays `clip`, when there is one, on `source`; the source is taken from the audio manager the
// first time, so only texts that speak hold one. Nothing plays while the game is silent.
void PlayVoice(std::unique_ptr<AudioSource>& source, const std::shared_ptr<const AudioClip>& clip);

// Types `fullText` into `textRef`: appends one letter at a time to `currentText` (emptied first),
// one every `letterDelay` seconds of game time on `clock` (several in one frame when they are
// due), so n letters take n delays. Ends with the whole text drawn, one delay after the last
// letter. Everything passed must outlive the routine: the fields of the component running it
// and its tree's clock.
Routine TypeLetters(UiText& textRef, const std::string& fullText, std::string& currentText, float letterDelay,
                    const Time& clock);

// Shows the whole of `fullText` at once, as a typing cut short does.
void ShowWhole(UiText* textRef, const std::string& fullText, std::string& currentText);

}  // namespace glimmora
