/*
 * Checks that AudioClip turns WAV and Ogg Vorbis bytes into stereo float samples at 48 kHz. WAV
 * input is built in memory by MakeWav and then patched at known header offsets, so each case
 * departs from a valid file in a controlled way; the good Ogg input comes from a test data file.
 * Bad input must give a null clip and one error line that names the clip and the reason. The final
 * test covers Load, which picks the file by name through an AssetLoader.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/audio/WavBytes.h"
#include "tests/testkit/TempDir.h"

namespace glimmora::audiotest {
namespace {

// Samples are interleaved, left before right: frame 3 occupies indices 6 and 7.
float Left(const AudioClip& clip, std::int64_t frame) { return clip.Samples()[2 * frame]; }
float Right(const AudioClip& clip, std::int64_t frame) { return clip.Samples()[2 * frame + 1]; }

struct GoodWav {
  const char* name;
  WavFormat format;
  float tolerance;  // one step of the format's quantization
};

class WavFormats : public ::testing::TestWithParam<GoodWav> {};

// Left 0.5 and right -0.25 (mono: 0.5 on both) in every supported format and channel layout.
TEST_P(WavFormats, DecodeToEngineStereo) {
  const GoodWav& param = GetParam();
  std::vector<float> samples;
  // 480 frames at 48 kHz last 0.01 s, the length expected below.
  for (int frame = 0; frame < 480; ++frame) {
    samples.push_back(0.5f);
    // A mono file has one sample per frame, so the second value is added for stereo only.
    if (param.format.channels == 2) samples.push_back(-0.25f);
  }
  auto clip = AudioClip::Decode(MakeWav(param.format, samples), param.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frames(), 480);
  EXPECT_FLOAT_EQ(clip->Length(), 0.01f);
  // The first and last frames are enough to reveal a wrong start offset or stride.
  for (std::int64_t frame : {0, 479}) {
    EXPECT_NEAR(Left(*clip, frame), 0.5f, param.tolerance);
    EXPECT_NEAR(Right(*clip, frame), param.format.channels == 2 ? -0.25f : 0.5f, param.tolerance);
  }
}

// One step is 1/32768 for 16 bits and 1/8388608 for 24 bits. Float input allows no error, because
// 0.5 is exact in binary. Tag 1 means PCM and tag 3 means float.
INSTANTIATE_TEST_SUITE_P(
    All, WavFormats,
    ::testing::Values(GoodWav{"pcm16_mono", {.tag = 1, .channels = 1, .bits = 16}, 1.0f / 32768},
                      GoodWav{"pcm16_stereo", {.tag = 1, .channels = 2, .bits = 16}, 1.0f / 32768},
                      GoodWav{"pcm24_stereo", {.tag = 1, .channels = 2, .bits = 24}, 1.0f / 8388608},
                      GoodWav{"float32_mono", {.tag = 3, .channels = 1, .bits = 32}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecode, ReadsNegativeFullScaleAndTheExtensibleHeader) {
  std::vector<std::uint8_t> bytes = MakeWav({.channels = 1, .bits = 24}, {-1.0f, 0.25f});
  // Rewritten as the extensible layout: its sub-format (PCM) sits 24 bytes into a 40-byte body.
  PutU16(bytes, kTagOffset, 0xFFFE);
  // Offset 16 holds the size of the format chunk's body, which grows from 16 to 40.
  PutU32(bytes, 16, 40);
  // 16 old bytes plus these 24 make 40. The sub-format at body offset 24 is therefore index 8
  // here, and the extension size 22 leaves out its own two bytes.
  std::vector<std::uint8_t> extension(24, 0);
  extension[0] = 22;  // size of the extension
  extension[8] = 1;   // sub-format: PCM
  bytes.insert(bytes.begin() + kDataTagOffset, extension.begin(), extension.end());
  auto clip = AudioClip::Decode(bytes, "extensible");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(Left(*clip, 0), -1.0f, 1e-6f);
  EXPECT_NEAR(Left(*clip, 1), 0.25f, 1e-6f);
}

TEST(WavDecode, SkipsOddSizedChunksAndTakesAnUnsetDataSize) {
  std::vector<std::uint8_t> bytes = MakeWav({.channels = 1, .bits = 16}, {0.5f, 0.5f, 0.5f});
  // Streaming writers leave the size at its maximum; and a 3-byte chunk carries one pad byte.
  PutU32(bytes, kDataSizeOffset, 0xFFFFFFFF);
  // Eight header bytes, three of content and one pad byte. A reader that ignored the padding would
  // look for the next chunk one byte too early.
  const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Inserted after the data size was patched, because this moves the data chunk and
  // kDataSizeOffset would no longer point at its size.
  bytes.insert(bytes.begin() + kDataTagOffset, list.begin(), list.end());
  // A 16-bit mono frame takes two bytes, so this single byte cannot form one.
  bytes.push_back(0x7F);  // half a frame at the end: dropped
  auto clip = AudioClip::Decode(bytes, "streamed");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frames(), 3);
}

struct BadWav {
  const char* name;
  // Alters a valid file in place, so the expected reason can be tied to this one change.
  std::function<void(std::vector<std::uint8_t>&)> breakIt;
  // Text that must occur in the error line, not the whole line.
  const char* reason;
};

class BadWavs : public ::testing::TestWithParam<BadWav> {};

TEST_P(BadWavs, AreNoneWithOneErrorLine) {
  std::vector<std::uint8_t> bytes = MakeWav({}, {0.1f, 0.2f});
  GetParam().breakIt(bytes);
  LogCapture log;
  EXPECT_EQ(AudioClip::Decode(bytes, "bad.wav"), nullptr);
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_NE(log.Errors()[0].find("bad.wav"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find(GetParam().reason), std::string::npos) << log.Errors()[0];
}

// Where bits or channels change, the block size changes to match (three 16-bit channels take 6
// bytes); otherwise the block size could be what is rejected. The blockSize case does the opposite
// and sets 4 where one 16-bit channel needs 2. Cutting at 30 ends inside the format body, which
// spans bytes 20 to 36.
INSTANTIATE_TEST_SUITE_P(
    All, BadWavs,
    ::testing::Values(
        BadWav{"empty", [](auto& b) { b.clear(); }, "not a WAV or Ogg Vorbis file"},
        BadWav{"notWave", [](auto& b) { std::memcpy(&b[8], "AVI ", 4); }, "not a WAV file"},
        BadWav{"cutInFormat", [](auto& b) { b.resize(30); }, "truncated chunk"},
        BadWav{"noData", [](auto& b) { b.resize(kDataTagOffset); }, "no data chunk"},
        BadWav{"noFormat", [](auto& b) { std::memcpy(&b[12], "junk", 4); }, "no format chunk"},
        BadWav{"eightBit", [](auto& b) { PutU16(b, kBitsOffset, 8); PutU16(b, kBlockAlignOffset, 1); },
               "unsupported sample format"},
        BadWav{"int32", [](auto& b) { PutU16(b, kBitsOffset, 32); PutU16(b, kBlockAlignOffset, 4); },
               "unsupported sample format"},
        BadWav{"threeChannels", [](auto& b) { PutU16(b, kChannelsOffset, 3); PutU16(b, kBlockAlignOffset, 6); },
               "unsupported channel count 3"},
        BadWav{"zeroRate", [](auto& b) { PutU32(b, kRateOffset, 0); }, "unsupported sample rate 0"},
        BadWav{"oneHertz", [](auto& b) { PutU32(b, kRateOffset, 1); }, "unsupported sample rate 1"},
        BadWav{"blockSize", [](auto& b) { PutU16(b, kBlockAlignOffset, 4); }, "block size"},
        BadWav{"noSamples", [](auto& b) { PutU32(b, kDataSizeOffset, 0); b.resize(44); }, "holds no sound"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Resampling {
  int rate;
  double seconds;
};

class Resample : public ::testing::TestWithParam<Resampling> {};

// Other rates come out at 48 kHz with the same duration, tracking the true waveform closely.
TEST_P(Resample, KeepsDurationAndShape) {
  const auto [rate, seconds] = GetParam();
  // Float input keeps quantization error out of the comparison.
  auto clip = AudioClip::Decode(MakeWav({.tag = 3, .sampleRate = rate, .bits = 32}, Sine(1000, seconds, rate)), "sine");
  ASSERT_NE(clip, nullptr);
  // For example, 0.5 s at 22050 Hz is 11025 frames in and 24000 out.
  EXPECT_EQ(clip->Frames(), std::lround(seconds * 48000));
  // The same tone computed directly at 48 kHz, so each output frame has an exact counterpart.
  const std::vector<float> ideal = Sine(1000, seconds, 48000);
  float worst = 0;
  // Past either end the edge sample is held, so a few frames at each end are left out.
  for (std::int64_t i = 4; i < clip->Frames() - 4; ++i) {
    worst = std::max(worst, std::fabs(Left(*clip, i) - ideal[i]));
    // A mono source must give identical channels, so checking the left one against the ideal is
    // enough.
    ASSERT_EQ(Left(*clip, i), Right(*clip, i));
  }
  EXPECT_LT(worst, 0.001f);  // a straight line between samples misses by 0.005 at 22 kHz
}

// Two rates are raised to 48 kHz and one is lowered, so both directions are covered.
INSTANTIATE_TEST_SUITE_P(All, Resample,
                         ::testing::Values(Resampling{44100, 1.0}, Resampling{22050, 0.5}, Resampling{96000, 0.25}),
                         [](const auto& info) { return "from" + std::to_string(info.param.rate); });

// A 0.25 s, 440 Hz sine at half amplitude, mono at 44.1 kHz, encoded at the lowest quality.
TEST(OggDecode, DecodesTheToneAtItsPitchLevelAndLength) {
  auto clip = AudioClip::Load("tone440", AssetLoader({GLIMMORA_AUDIO_TEST_DATA}));
  ASSERT_NE(clip, nullptr);
  // 0.25 s x 48000, so the 44.1 kHz source has been resampled as well.
  EXPECT_EQ(clip->Frames(), 12000);
  EXPECT_NEAR(clip->Length(), 0.25f, 1e-6f);
  float peak = 0;
  int upwardCrossings = 0;
  for (std::int64_t i = 1; i < clip->Frames(); ++i) {
    peak = std::max(peak, std::fabs(Left(*clip, i)));
    // A sine rises through zero once per period, so the count measures the pitch.
    if (Left(*clip, i - 1) < 0 && Left(*clip, i) >= 0) ++upwardCrossings;
    ASSERT_EQ(Left(*clip, i), Right(*clip, i));
  }
  // The tolerance is wide because the encoding is lossy.
  EXPECT_NEAR(peak, 0.5f, 0.06f);
  EXPECT_NEAR(upwardCrossings, 110, 2);  // 440 Hz for a quarter second
}

TEST(OggDecode, CorruptStreamIsNoneWithOneErrorLine) {
  // Begins with the Ogg page marker and stops after ten bytes. The marker selects the Ogg decoder,
  // so the message differs from the one for unknown data.
  std::vector<std::uint8_t> bytes = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0};
  LogCapture log;
  EXPECT_EQ(AudioClip::Decode(bytes, "broken.ogg"), nullptr);
  ASSERT_EQ(log.CountErrors(), 1);
  EXPECT_TRUE(log.Contains("broken.ogg: not an Ogg Vorbis stream"));
}

TEST(AudioClipLoad, PrefersOggThenWavAndMissingIsSilent) {
  testkit::TempDir dir;
  auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(WriteFileAtomic(dir / name, bytes));
  };
  // One frame here against 12000 in both.ogg, so the frame count tells which file was loaded.
  write("both.wav", MakeWav({}, {0.5f}));
  std::optional<std::vector<std::uint8_t>> ogg = ReadFile(std::filesystem::path(GLIMMORA_AUDIO_TEST_DATA) / "tone440.ogg");
  ASSERT_TRUE(ogg);
  write("both.ogg", *ogg);
  write("wavOnly.wav", MakeWav({}, {0.5f, 0.5f}));
  // The file exists but ends after its first four bytes, so it must log an error where a missing
  // clip stays silent.
  write("broken.wav", {'R', 'I', 'F', 'F'});
  AssetLoader loader({dir.Path()});

  LogCapture log;
  EXPECT_EQ(AudioClip::Load("both", loader)->Frames(), 12000);
  EXPECT_EQ(AudioClip::Load("wavOnly", loader)->Frames(), 2);
  EXPECT_EQ(AudioClip::Load("missing", loader), nullptr);
  EXPECT_EQ(log.CountErrors(), 0);
  EXPECT_EQ(AudioClip::Load("broken", loader), nullptr);
  EXPECT_EQ(log.CountErrors(), 1);
}

}  // namespace
}  // namespace glimmora::audiotest
