#pragma once
// The score format: a small line-based text, one statement per line; a `#` that begins a
// word starts a comment.
// Song settings come first; blocks may only name instruments and patterns defined above them.
//
//   kind music                      music (a seamless loop) or effect (a one-shot)
//   tempo 104                       beats per minute
//   meter 4                         beats per bar
//   bars 16                         music: the loop's length
//   peak -1                         the file's peak in dBFS
//   limit -3                        the limiter pulls peaks this far below the loudest
//   quality 0.4                     Vorbis quality
//   length 2.5                      effects: the longest they may run, seconds
//   reverb ROOM DAMP WIDTH RETURN   the shared room (each 0..1)
//   echo BEATS FEEDBACK RETURN      the shared ping-pong echo
//
//   instrument NAME ... end         settings one per line: wave, pulse, unison, fm, pluck, env,
//                                   filter, fenv, vibrato, sweep, drive, strum, gain,
//                                   pan, send
//   pattern NAME ... end            notes: C5:1/2 (pitch:beats), chords E4+G4+C5:2, rests r:1;
//                                   a missing length repeats the last; v0.7 sets the velocity
//                                   (0.8 at first) and g0.5 the held part (0.9 at first) of the
//                                   notes after it; | is a bar line and must fall on a bar boundary
//   beat NAME STEP ... end          drum grid, one row per voice: `kick x...x... -3` (x hit,
//                                   X accent, o ghost, . rest, | ignored; optional row gain in dB)
//   track NAME INSTRUMENT ... end   the patterns in order: `NAME [xN] [+N|-N]`, or `rest BEATS`
#include <string>
#include <string_view>

#include "tools/synth/song/Song.h"

namespace glimmora::synth {

struct ParsedScore {
  Song song;
  std::string error;  // "line N: why"; empty when the score is good

  bool Ok() const { return error.empty(); }
};

ParsedScore ParseScore(std::string_view text);

}  // namespace glimmora::synth
