// glimmora_synth: renders the game's music and sound effects from their scores.
//
//   glimmora_synth --out content/Audio tools/synth/scores/Music/Home.score ...
//
// Each score becomes OUT/Music/NAME.ogg (kind music) or OUT/SFX/NAME.ogg (kind effect), NAME
// being the score's file name without extension. For each file it prints the length, the peak
// and the RMS level as the game will decode them, and the size. With --levels it also prints
// each track's level against the whole mix, which helps balancing a score by numbers.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/synth/song/ScoreParser.h"
#include "tools/synth/song/SongRenderer.h"
#include "tools/synth/song/VorbisCodec.h"

namespace {

using namespace glimmora::synth;
namespace fs = std::filesystem;

int Fail(const std::string& message) {
  std::fprintf(stderr, "glimmora_synth: %s\n", message.c_str());
  return 1;
}

// A fixed stream serial per file name, so an unchanged score encodes to unchanged bytes.
int SerialOf(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash & 0x7fffffff);
}

void PrintTrackLevels(const Song& song) {
  const float whole = RmsOf(MixSong(song));
  for (const Track& track : song.tracks) {
    Song solo = song;
    solo.tracks = {track};
    std::printf("    %-12s %6.1f dB\n", track.name.c_str(), GainToDb(RmsOf(MixSong(solo)) / whole));
  }
}

int RenderScore(const fs::path& scorePath, const fs::path& outRoot, bool levels) {
  std::ifstream in(scorePath, std::ios::binary);
  if (!in) return Fail("cannot read " + scorePath.string());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ParsedScore parsed = ParseScore(text);
  if (!parsed.Ok()) return Fail(scorePath.string() + ": " + parsed.error);
  const Song& song = parsed.song;

  const std::string name = scorePath.stem().string();
  const fs::path outPath = outRoot / (song.kind == SongKind::Music ? "Music" : "SFX") / (name + ".ogg");
  const StereoBuffer audio = RenderSong(song);
  const auto bytes = EncodeWithinPeak(audio, song.Quality(), SerialOf(name), DbToGain(song.peakDb));
  if (!bytes) return Fail(scorePath.string() + ": the Vorbis encoder failed");

  std::error_code error;
  fs::create_directories(outPath.parent_path(), error);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  out.close();
  if (!out) return Fail("cannot write " + outPath.string());

  const StereoBuffer heard = *DecodeVorbis(*bytes);
  std::printf("%-28s %7.2f s  peak %6.2f dBFS  RMS %6.2f dBFS  %6.1f KB\n",
              fs::relative(outPath, outRoot).string().c_str(), double(heard.Frames()) / kSynthRate,
              GainToDb(PeakOf(heard)), GainToDb(RmsOf(heard)), bytes->size() / 1024.0);
  if (levels) PrintTrackLevels(song);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outRoot;
  std::vector<fs::path> scores;
  bool levels = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--out" && i + 1 < argc) {
      outRoot = argv[++i];
    } else if (argument == "--levels") {
      levels = true;
    } else if (!argument.empty() && argument[0] != '-') {
      scores.emplace_back(argument);
    } else {
      scores.clear();
      break;
    }
  }
  if (outRoot.empty() || scores.empty()) {
    std::fprintf(stderr, "usage: glimmora_synth [--levels] --out AUDIO_FOLDER SCORE...\n");
    return 2;
  }
  int failures = 0;
  for (const fs::path& score : scores) failures += RenderScore(score, outRoot, levels);
  return failures == 0 ? 0 : 1;
}
