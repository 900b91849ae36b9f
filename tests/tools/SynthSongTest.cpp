/*
 * Follows a song from its text score to encoded audio: scores written as raw strings are parsed,
 * rendered and checked by beat, pitch, level and length. Bad scores are checked by the message
 * they produce. The codec test encodes a buffer made in memory and judges what comes back after
 * decoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/synth/song/ScoreParser.h"
#include "tools/synth/song/SongRenderer.h"
#include "tools/synth/song/VorbisCodec.h"

namespace glimmora::synth {
namespace {

Song Parse(std::string_view text) {
  ParsedScore parsed = ParseScore(text);
  // ASSERT_TRUE would need a void function, so a failed parse is reported here and the test goes
  // on with the song as it stands.
  EXPECT_TRUE(parsed.Ok()) << parsed.error;
  return parsed.song;
}

TEST(ScoreParser, ExpandsPatternsChordsRepeatsAndDrumGrids) {
  const Song song = Parse(R"(
kind music   # a comment
tempo 120
bars 2
instrument lead
  wave saw
  strum 0.01
end
instrument kit
  wave drums
end
pattern tune
  v0.5 C#5:1/2 r Bb3+D4:1 g0.5 E4:2 |
end
beat groove 1/2
  kick  X.x. -6
  snare .o..
end
track lead lead
  tune x2 +2
end
track drums kit
  groove x4
end
)");
  EXPECT_EQ(song.kind, SongKind::Music);
  // Two bars of four beats. Both tracks fill them: the tune is 0.5 + 0.5 + 1 + 2 = 4 beats played
  // twice, the groove 4 steps of half a beat played four times.
  EXPECT_DOUBLE_EQ(song.LoopBeats(), 8.0);
  ASSERT_EQ(song.tracks.size(), 2u);
  EXPECT_EQ(song.instruments.at("lead").strum, 0.01f);

  const std::vector<NoteEvent>& lead = song.tracks[0].notes;
  // Four notes per pass, since the chord counts as two and the rest as none.
  ASSERT_EQ(lead.size(), 8u);
  EXPECT_EQ(lead[0].midi, 75.0f);  // C#5 up two semitones
  EXPECT_DOUBLE_EQ(lead[0].beats, 0.5);
  EXPECT_EQ(lead[0].velocity, 0.5f);
  EXPECT_EQ(lead[0].gate, 0.9f);
  EXPECT_DOUBLE_EQ(lead[1].beat, 1.0);  // after the rest of the same length
  EXPECT_EQ(lead[1].midi, 60.0f);
  EXPECT_EQ(lead[2].midi, 64.0f);
  EXPECT_EQ(lead[2].chordIndex, 1);
  EXPECT_DOUBLE_EQ(lead[3].beat, 2.0);
  EXPECT_DOUBLE_EQ(lead[3].beats, 2.0);
  // The g0.5 holds from where it stands in the pattern, so the notes before it kept 0.9.
  EXPECT_EQ(lead[3].gate, 0.5f);
  EXPECT_DOUBLE_EQ(lead[4].beat, 4.0);  // the repeat

  const std::vector<NoteEvent>& drums = song.tracks[1].notes;  // row by row, pass by pass
  ASSERT_EQ(drums.size(), 12u);
  EXPECT_EQ(drums[0].drum, DrumVoice::Kick);
  EXPECT_NEAR(drums[0].velocity, 0.5f, 0.01f);  // X at -6 dB
  EXPECT_DOUBLE_EQ(drums[1].beat, 1.0);
  // A small x is 0.75, and -6 dB multiplies by about 0.5. The snare row has no dB figure, so its o
  // stays at 0.45.
  EXPECT_NEAR(drums[1].velocity, 0.75f * 0.5f, 0.01f);
  EXPECT_EQ(drums[2].drum, DrumVoice::Snare);
  EXPECT_DOUBLE_EQ(drums[2].beat, 0.5);
  EXPECT_EQ(drums[2].velocity, 0.45f);
  EXPECT_DOUBLE_EQ(drums[3].beat, 2.0);
}

struct BadScore {
  const char* name;
  const char* text;
  const char* error;
};

class ScoreErrors : public ::testing::TestWithParam<BadScore> {};

TEST_P(ScoreErrors, NameTheLineAndTheFault) {
  const ParsedScore parsed = ParseScore(GetParam().text);
  EXPECT_FALSE(parsed.Ok());
  EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
}

// Well formed up to its last line, so the missing track is the fault left to find.
constexpr const char* kHeader = "kind music\ntempo 120\nbars 1\ninstrument a\nend\n";

// Line numbers count from 1 at the start of the text. Some faults are named without one: a one-bar
// loop needs 4 beats, so a 3-beat track is reported by its total.
INSTANTIATE_TEST_SUITE_P(
    All, ScoreErrors,
    ::testing::Values(
        BadScore{"barLineOffTheBar", "kind music\ntempo 120\nbars 1\npattern p\n  C4:3 |\nend\n", "line 5: bar line at beat 3"},
        BadScore{"notANote", "pattern p\n  C4:1 H4\nend\n", "line 2: 'H4' is not a note"},
        BadScore{"notALength", "pattern p\n  C4:0\nend\n", "line 2: '0' is not a length"},
        BadScore{"unclosedBlock", "pattern p\n  C4:1\n", "'p' is not closed"},
        BadScore{"unknownInstrument", "pattern p\n  C4:4\nend\ntrack t nobody\n  p\nend\n", "line 4: no instrument 'nobody'"},
        BadScore{"trackShorterThanTheLoop", "kind music\ntempo 120\nbars 1\ninstrument a\nend\npattern p\n  C4:3\nend\ntrack t a\n  p\nend\n",
                 "track 't' lasts 3"},
        BadScore{"drumsOnAMelodicTrack", "instrument a\nend\nbeat b 1/4\n  kick x...\nend\ntrack t a\n  b\nend\n",
                 "line 7: beat pattern 'b' needs a drum instrument"},
        BadScore{"unevenDrumRows", "beat b 1/4\n  kick x...\n  hat x.x\nend\n", "line 3: this row has 3 steps"},
        BadScore{"unknownSetting", "instrument a\n  wobble 3\nend\n", "line 2: unknown instrument setting 'wobble'"},
        BadScore{"noTrack", kHeader, "no track"}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest sample-to-sample step of either channel within `frames` of the loop point, on
// both sides, not counting the step across it.
float LargestStepNearSeam(const StereoBuffer& audio, std::size_t frames) {
  float largest = 0.0f;
  for (const std::vector<float>* channel : {&audio.left, &audio.right}) {
    const std::vector<float>& c = *channel;
    // At i = 1 this compares the first two and the last two frames. The lowest index read from the
    // end is size - frames, so a channel needs at least `frames` samples.
    for (std::size_t i = 1; i < frames; ++i) {
      largest = std::max({largest, std::abs(c[i] - c[i - 1]), std::abs(c[c.size() - i] - c[c.size() - i - 1])});
    }
  }
  return largest;
}

// A chord whose release and reverb ring past the loop's end: the loop is exactly its bars long
// and the ringing continues across the loop point instead of stopping with a click.
TEST(SongRenderer, MusicLoopsSeamlesslyAtItsExactLength) {
  const Song song = Parse(R"(
kind music
tempo 120
bars 2
peak -1
reverb 0.8 0.3 1 0.6
instrument pad
  wave saw
  filter lowpass 1200
  env 0.2 0.3 0.7 1.5
  send 0.6
end
pattern late
  r:6 C4+E4+G4:2
end
track pad pad
  late
end
)");
  const StereoBuffer audio = RenderSong(song);
  // Eight beats at 120 per minute are 4 s. The chord enters at beat 6, which is 3 s, and its 1.5 s
  // release starts near the loop's end.
  ASSERT_EQ(audio.Frames(), 4u * kSynthRate);
  EXPECT_NEAR(PeakOf(audio), DbToGain(-1.0f), 1e-4f);
  const std::size_t last = audio.Frames() - 1;
  const float seamJump = std::max(std::abs(audio.left[0] - audio.left[last]), std::abs(audio.right[0] - audio.right[last]));
  // The jump from the last frame to the first may be no larger than the steps the wave itself
  // makes within 10 ms of the seam.
  EXPECT_LE(seamJump, LargestStepNearSeam(audio, kSynthRate / 100));
  StereoBuffer start(kSynthRate / 20);  // the loop's first 50 ms: the chord still sounds there
  std::copy_n(audio.left.begin(), start.Frames(), start.left.begin());
  std::copy_n(audio.right.begin(), start.Frames(), start.right.begin());
  // No note is written for these beats, so sound here must be the tail folded over from the end.
  EXPECT_GT(RmsOf(start), 0.05f);
}

TEST(SongRenderer, EffectEndsInSilenceWithinItsLength) {
  constexpr const char* kEffect = R"(
kind effect
peak -3
reverb 0.5 0.5 1 0.3
instrument ping
  wave sine
  env 0.001 0.2 0 0.1
  send 0.5
end
pattern p
  A5:0.1
end
track t ping
  p
end
)";
  const StereoBuffer free = RenderSong(Parse(kEffect));
  EXPECT_NEAR(PeakOf(free), DbToGain(-3.0f), 1e-4f);
  EXPECT_GT(free.Frames(), kSynthRate / 5);    // the reverb's tail is kept...
  EXPECT_LT(free.Frames(), 3u * kSynthRate);   // ...until it is inaudible
  EXPECT_EQ(free.left.back(), 0.0f);

  // 0.15 s is shorter than the 0.2 s the uncapped effect exceeds, so the cap cuts into its tail
  // and the last frame must still be brought to zero.
  const StereoBuffer capped = RenderSong(Parse(std::string(kEffect) + "length 0.15\n"));
  EXPECT_EQ(capped.Frames(), static_cast<std::size_t>(0.15 * kSynthRate));
  EXPECT_EQ(capped.left.back(), 0.0f);
}

TEST(VorbisCodec, EncodedFileKeepsItsLengthAndStaysUnderTheCeiling) {
  StereoBuffer audio(kSynthRate / 2);
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    // A square wave at full scale: lossy coding overshoots it, so the encoder must turn it down.
    audio.left[i] = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
    audio.right[i] = 0.5f * std::sin(0.03f * static_cast<float>(i));
  }
  const float ceiling = DbToGain(-1.0f);
  const auto bytes = EncodeWithinPeak(audio, 0.5f, 1, ceiling);
  ASSERT_TRUE(bytes.has_value());
  const std::optional<StereoBuffer> decoded = DecodeVorbis(*bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Frames(), audio.Frames());
  // Checked on the decoded audio, because the overshoot comes from the coding. The lower bound
  // stops the encoder from passing by turning the sound down too far: with a ceiling of 0.891 the
  // peak must stay above 0.713.
  EXPECT_LE(PeakOf(*decoded), ceiling);
  EXPECT_GT(PeakOf(*decoded), 0.8f * ceiling);

  const std::vector<std::uint8_t> junk(200, 7);
  EXPECT_FALSE(DecodeVorbis(junk).has_value());
}

}  // namespace
}  // namespace glimmora::synth
