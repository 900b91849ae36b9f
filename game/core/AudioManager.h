#pragma once
// The one place that plays music and sound effects and knows whether vibration is on.
//
// The mixer: the player's two volumes are the groups "Music" and "Sound" under the master, and
// each music track has its own child group under "Music". The three snapshots only move those
// track groups (the current track up, the others to silence), so switching tracks cross-fades
// them and never undoes the player's music or sound switch.
//
// Volumes are stored as "MUSIC" and "SOUND" (float, 1 when absent) and applied in decibels.
// Vibration is on while "VIBRATION" exists. Switching it off removes that key and stores
// "VIBRATION_OFF" instead, so that at the next start an absent "VIBRATION" can be told apart:
// a fresh install (neither key) starts with vibration on, a switched-off one stays off.
//
// Music tracks start once the background worker has read them; they are streamed (decoded as
// they play, never whole into memory). Effects are decoded whole on first use and kept.
//
// The game plays through the installed AudioEngine (AudioEngine::Main(), installed with the
// engine services before the screen tree is built); without one the game is silent (volumes and
// vibration still work).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class AudioEngine;

class AudioManager : public SingletonDontDestroy<AudioManager> {
 public:
  static constexpr const char* KEY_MUSIC = "MUSIC";
  static constexpr const char* KEY_SOUND = "SOUND";
  static constexpr const char* KEY_VIBRATION = "VIBRATION";
  static constexpr const char* KEY_VIBRATION_OFF = "VIBRATION_OFF";

  // The exposed volume groups and the tracks' own groups under "Music".
  static constexpr const char* kMusicGroup = "Music";
  static constexpr const char* kSoundGroup = "Sound";
  static constexpr const char* kMainTrackGroup = "MusicMain";
  static constexpr const char* kGamePlayTrackGroup = "MusicGamePlay";
  static constexpr const char* kChapterTrackGroup = "MusicChapter";
  static constexpr float kMusicFadeSeconds = 1;

  // The engine the game's sound goes to (null: silent).
  static AudioEngine* Engine();

  // Decibels for a volume: 20 × log10(v), v clamped to 0.000001..1 (1 → 0 dB, 0 → −120 dB).
  static float VolumeToDecibel(float volume);

  AudioMixer* audioMixer = nullptr;
  std::unique_ptr<AudioSource> audioMain;         // home music
  std::unique_ptr<AudioSource> audioGamePlay;     // gameplay music
  std::unique_ptr<AudioSource> audioChapter;      // chapter music
  std::unique_ptr<AudioSource> audioSoundEffect;  // one-shot effects
  std::unique_ptr<AudioSource> audioClick;        // the tap sound
  std::string snapMain = "snapMain";
  std::string snapGameplay = "snapGameplay";
  std::string snapChapter = "snapChapter";
  bool isPlayingSoundHome = false;  // the home track is the current one

  // `clip` once on the effect source, over whatever plays. A path from the sound catalogue
  // (StaticField::so_DataSound()), decoded on first use and kept.
  void PlaySoundEffect(std::string_view clip);
  // (Re)starts the tap sound.
  void PlayAudioClick();

  void PlayMusicMain();
  // The dressing track when `isMakeAvatar`, else the duel result track.
  void PlayMusicGamePlay(bool isMakeAvatar);
  // The track of chapter `indexChapter` (from 0); none for a chapter the catalogue lacks.
  void PlayMusicChapter(int indexChapter);

  bool CheckOnVibration() const;
  // The light haptic pulse, when vibration is on: every haptic of the game goes through here.
  void Vibrate() const;
  // On: stores 1 under "VIBRATION". Off: removes it and marks "VIBRATION_OFF". Flushes.
  void SetVibration(bool on);

  // Store, flush, apply to the mixer.
  void SetMusicVolumn(float volume);
  void SetSoundVolumn(float volume);
  // The stored volume, 0 when absent.
  float GetMusicVolumn() const;
  float GetSoundVolumn() const;

  // A source on the "Sound" group, for sounds with a player of their own (voices); none when
  // the game is silent.
  std::unique_ptr<AudioSource> NewSoundSource() const;
  // The effect clip at asset path `path`, decoded once and kept; none for an empty or missing
  // path.
  std::shared_ptr<const AudioClip> GetClip(std::string_view path);

 protected:
  void OnCreate() override;

 private:
  void SetUpMixer();
  // Moves to `snapshot` and starts the track at `path` on `source` from its beginning, as soon
  // as it is read (none: the source falls silent).
  void PlayMusic(AudioSource& source, const std::string& path, const std::string& snapshot);
  Routine StartTrack(AudioSource& source, std::string path);

  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;  // effects, kept
  // Tracks are kept (compressed) only while a source holds them, and read again after.
  std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> tracks;
};

}  // namespace glimmora
