#include "game/core/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/Haptics.h"
#include "game/core/StaticField.h"

namespace glimmora {
namespace {

// The stored volume, or full volume when there is none yet.
float StartVolume(const char* key) {
  const PrefsStore& prefs = PrefsStore::Main();
  return prefs.HasKey(key) ? prefs.GetFloat(key) : 1.0f;
}

// A track is read by the background worker and streamed: it is decoded as it plays, a block at
// a time, never whole. (A plain function: GCC 12 mishandles a lambda's captures built inside a
// coroutine.)
AsyncResult<std::shared_ptr<const AudioClip>> ReadTrack(const std::string& path) {
  return RunAsync([path, loader = AssetLoader::Main()] { return AudioClip::LoadStreamed(path, loader); });
}

}  // namespace

AudioEngine* AudioManager::Engine() { return AudioEngine::Main(); }

float AudioManager::VolumeToDecibel(float volume) {
  constexpr float kQuietest = 0.000001f;
  return 20.0f * std::log10(std::clamp(volume, kQuietest, 1.0f));
}

void AudioManager::OnCreate() {
  PrefsStore& prefs = PrefsStore::Main();
  if (!prefs.HasKey(KEY_VIBRATION) && !prefs.HasKey(KEY_VIBRATION_OFF)) SetVibration(true);  // a fresh install
  if (AudioEngine* engine = Engine()) {
    audioMixer = &engine->Mixer();
    SetUpMixer();
    audioMain = std::make_unique<AudioSource>(*engine, kMainTrackGroup);
    audioGamePlay = std::make_unique<AudioSource>(*engine, kGamePlayTrackGroup);
    audioChapter = std::make_unique<AudioSource>(*engine, kChapterTrackGroup);
    for (AudioSource* music : {audioMain.get(), audioGamePlay.get(), audioChapter.get()}) music->SetLoop(true);
    audioSoundEffect = NewSoundSource();
    audioClick = NewSoundSource();
    audioClick->SetClip(GetClip(StaticField::so_DataSound().SFX_Click));
  }
  SetMusicVolumn(StartVolume(KEY_MUSIC));  // stores it too: a fresh install gets its 1
  SetSoundVolumn(StartVolume(KEY_SOUND));
}

void AudioManager::SetUpMixer() {
  // The engine outlives screen trees (tests build many on one): its mixer is set up once.
  if (audioMixer->FindGroup(kMusicGroup)) return;
  audioMixer->AddGroup(kMusicGroup);
  audioMixer->AddGroup(kSoundGroup);
  for (const char* track : {kMainTrackGroup, kGamePlayTrackGroup, kChapterTrackGroup}) {
    audioMixer->AddGroup(track, kMusicGroup);
  }
  auto only = [](const char* current) {
    std::vector<std::pair<std::string, float>> levels;
    for (const char* track : {kMainTrackGroup, kGamePlayTrackGroup, kChapterTrackGroup}) {
      levels.emplace_back(track, std::string_view(track) == current ? 0.0f : kSilenceDb);
    }
    return levels;
  };
  audioMixer->AddSnapshot(snapMain, only(kMainTrackGroup));
  audioMixer->AddSnapshot(snapGameplay, only(kGamePlayTrackGroup));
  audioMixer->AddSnapshot(snapChapter, only(kChapterTrackGroup));
}

void AudioManager::PlaySoundEffect(std::string_view clip) {
  if (audioSoundEffect) audioSoundEffect->PlayOneShot(GetClip(clip));
}

void AudioManager::PlayAudioClick() {
  if (audioClick) audioClick->Play();
}

void AudioManager::PlayMusicMain() {
  if (isPlayingSoundHome) return;
  isPlayingSoundHome = true;
  if (audioMain) PlayMusic(*audioMain, StaticField::so_DataSound().soundHome, snapMain);
}

void AudioManager::PlayMusicGamePlay(bool isMakeAvatar) {
  isPlayingSoundHome = false;
  if (!audioGamePlay) return;
  const SO_DataSound& sounds = StaticField::so_DataSound();
  PlayMusic(*audioGamePlay, isMakeAvatar ? sounds.soundGamePlay : sounds.soundPK, snapGameplay);
}

void AudioManager::PlayMusicChapter(int indexChapter) {
  isPlayingSoundHome = false;
  if (!audioChapter) return;
  const std::vector<std::string>& chapters = StaticField::so_DataSound().soundChapter;
  const bool known = indexChapter >= 0 && indexChapter < static_cast<int>(chapters.size());
  PlayMusic(*audioChapter, known ? chapters[indexChapter] : std::string(), snapChapter);
}

void AudioManager::PlayMusic(AudioSource& source, const std::string& path, const std::string& snapshot) {
  audioMixer->TransitionTo(snapshot, kMusicFadeSeconds);
  // A newer track for the same source replaces one still decoding.
  const std::string routine = "track " + source.OutputGroup();
  StopRoutine(routine);
  StartRoutine(StartTrack(source, path), routine);
}

Routine AudioManager::StartTrack(AudioSource& source, std::string path) {
  std::shared_ptr<const AudioClip> clip = path.empty() ? nullptr : tracks[path].lock();
  if (!clip && !path.empty()) {
    clip = co_await ReadTrack(path);
    tracks[path] = clip;
  }
  source.SetClip(std::move(clip));
  source.Play();
}

bool AudioManager::CheckOnVibration() const { return PrefsStore::Main().HasKey(KEY_VIBRATION); }

void AudioManager::Vibrate() const {
  if (CheckOnVibration()) Haptics::LightImpact();
}

void AudioManager::SetVibration(bool on) {
  PrefsStore& prefs = PrefsStore::Main();
  if (on) {
    prefs.SetInt(KEY_VIBRATION, 1);
    prefs.DeleteKey(KEY_VIBRATION_OFF);
  } else {
    prefs.DeleteKey(KEY_VIBRATION);
    prefs.SetInt(KEY_VIBRATION_OFF, 1);
  }
  prefs.Flush();  // both keys in one commit: never both or neither after a crash
}

void AudioManager::SetMusicVolumn(float volume) {
  PrefsStore::Main().SetFloat(KEY_MUSIC, volume);
  PrefsStore::Main().Flush();
  if (audioMixer) audioMixer->SetFloat(kMusicGroup, VolumeToDecibel(volume));
}

void AudioManager::SetSoundVolumn(float volume) {
  PrefsStore::Main().SetFloat(KEY_SOUND, volume);
  PrefsStore::Main().Flush();
  if (audioMixer) audioMixer->SetFloat(kSoundGroup, VolumeToDecibel(volume));
}

float AudioManager::GetMusicVolumn() const { return PrefsStore::Main().GetFloat(KEY_MUSIC); }

float AudioManager::GetSoundVolumn() const { return PrefsStore::Main().GetFloat(KEY_SOUND); }

std::unique_ptr<AudioSource> AudioManager::NewSoundSource() const {
  if (!Engine()) return nullptr;
  return std::make_unique<AudioSource>(*Engine(), kSoundGroup);
}

std::shared_ptr<const AudioClip> AudioManager::GetClip(std::string_view path) {
  if (path.empty()) return nullptr;
  auto found = clips.find(path);
  // A missing or broken clip is remembered too, so it is looked for (and reported) once.
  if (found == clips.end()) found = clips.emplace(std::string(path), AudioClip::Load(path)).first;
  return found->second;
}

}  // namespace glimmora
