// glimmora_synth: renders the game's music and sound effects from their scores, and the
// dialogue voices from the story's voice list.
//
//   glimmora_synth --out content/Audio tools/synth/scores/Music/Home.score ...
//   glimmora_synth --out content --voices tools/story/voices.txt
//
// Each score becomes OUT/Music/NAME.ogg (kind music) or OUT/SFX/NAME.ogg (kind effect), NAME
// being the score's file name without extension. For each file it prints the length, the peak
// and the RMS level as the game will decode them, and the size. With --levels it also prints
// each track's level against the whole mix, which helps balancing a score by numbers.
// Each line "CLIP<tab>SPEAKER<tab>ENGLISH LINE" of a voice list becomes OUT/CLIP.ogg, babble in
// the speaker's voice; clips in the same folders that the list no longer names are removed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/song/ScoreParser.h"
#include "tools/synth/song/SongRenderer.h"
#include "tools/synth/song/VorbisCodec.h"
#include "tools/synth/voice/SpeakerVoices.h"
#include "tools/synth/voice/VoiceClip.h"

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

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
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

  if (!WriteFile(outPath, *bytes)) return Fail("cannot write " + outPath.string());

  const StereoBuffer heard = *DecodeVorbis(*bytes);
  std::printf("%-28s %7.2f s  peak %6.2f dBFS  RMS %6.2f dBFS  %6.1f KB\n",
              fs::relative(outPath, outRoot).string().c_str(), double(heard.Frames()) / kSynthRate,
              GainToDb(PeakOf(heard)), GainToDb(RmsOf(heard)), bytes->size() / 1024.0);
  if (levels) PrintTrackLevels(song);
  return 0;
}

int RenderVoices(const fs::path& listPath, const fs::path& outRoot) {
  std::ifstream in(listPath, std::ios::binary);
  if (!in) return Fail("cannot read " + listPath.string());
  std::set<fs::path> written;
  double seconds = 0.0;
  std::uintmax_t bytesTotal = 0;
  std::string row;
  for (int number = 1; std::getline(in, row); ++number) {
    if (row.empty() || row[0] == '#') continue;
    std::istringstream fields(row);
    std::string clip, speaker, line;
    if (!std::getline(fields, clip, '\t') || !std::getline(fields, speaker, '\t') || !std::getline(fields, line) || line.empty()) {
      return Fail(listPath.string() + ":" + std::to_string(number) + ": expected CLIP<tab>SPEAKER<tab>LINE");
    }
    const std::optional<Voice> voice = VoiceOf(speaker);
    if (!voice) return Fail(listPath.string() + ":" + std::to_string(number) + ": no voice for speaker " + speaker);
    const std::vector<float> samples = RenderVoiceClip(*voice, line, static_cast<std::uint32_t>(SerialOf(clip + line)));
    const auto bytes = EncodeVorbisMono(samples, kVoiceRate, kVoiceQuality, SerialOf(clip));
    const fs::path outPath = outRoot / (clip + ".ogg");
    if (!bytes || !WriteFile(outPath, *bytes)) return Fail("cannot encode or write " + outPath.string());
    written.insert(outPath);
    seconds += double(samples.size()) / kVoiceRate;
    bytesTotal += bytes->size();
  }
  std::set<fs::path> folders;
  for (const fs::path& path : written) folders.insert(path.parent_path());
  for (const fs::path& folder : folders) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".ogg" && !written.contains(entry.path())) fs::remove(entry.path());
    }
  }
  std::printf("%zu voice clips, %.1f s, %.1f KB\n", written.size(), seconds, bytesTotal / 1024.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outRoot, voiceList;
  std::vector<fs::path> scores;
  bool levels = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--out" && i + 1 < argc) {
      outRoot = argv[++i];
    } else if (argument == "--voices" && i + 1 < argc) {
      voiceList = argv[++i];
    } else if (argument == "--levels") {
      levels = true;
    } else if (!argument.empty() && argument[0] != '-') {
      scores.emplace_back(argument);
    } else {
      scores.clear();
      break;
    }
  }
  if (outRoot.empty() || (scores.empty() == voiceList.empty())) {
    std::fprintf(stderr,
                 "usage: glimmora_synth [--levels] --out AUDIO_FOLDER SCORE...\n"
                 "       glimmora_synth --out CONTENT_FOLDER --voices VOICE_LIST\n");
    return 2;
  }
  if (!voiceList.empty()) return RenderVoices(voiceList, outRoot);
  int failures = 0;
  for (const fs::path& score : scores) failures += RenderScore(score, outRoot, levels);
  return failures == 0 ? 0 : 1;
}
