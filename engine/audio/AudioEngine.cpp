/*
 * Owns the renderer and decides which thread runs it: SDL's audio thread through MixCallback while
 * a device is open, else the game thread through MixHere. Game calls become commands posted to the
 * renderer, and PostPlay also records the clip and any stream a voice will read. TakeBackClips
 * drops those records once the renderer hands the voice back. Streams are decoded on the game
 * thread, so Update must keep running for them to be topped up and for finished clips to be let
 * go.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

constexpr int kDeviceBufferFrames = 1024;

// SDL counts in bytes and Render in frames of two floats, 8 bytes each: 8192 bytes are 1024
// frames. Runs on SDL's thread, so it touches the renderer and nothing else.
void MixCallback(void* renderer, Uint8* stream, int bytes) {
  static_cast<AudioRenderer*>(renderer)->Render(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(sizeof(float) * kAudioChannels));
}

bool NoDevice(const char* reason) {
  Log::Info(std::string("Audio: no output device (") + (reason && *reason ? reason : "unknown reason") +
            "), running silent");
  return false;
}

AudioEngine* mainEngine = nullptr;

}  // namespace

AudioEngine* AudioEngine::Main() { return mainEngine; }
void AudioEngine::SetMain(AudioEngine* engine) { mainEngine = engine; }

AudioEngine::AudioEngine() : renderer(std::make_unique<AudioRenderer>()), mixer(*this) {}

AudioEngine::~AudioEngine() { Close(); }

bool AudioEngine::Open() {
  if (IsOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return NoDevice(SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kAudioChannels;
  wanted.samples = kDeviceBufferFrames;
  wanted.callback = MixCallback;
  wanted.userdata = renderer.get();
  SDL_AudioSpec obtained{};
  // Any other format the device wants is converted by SDL; only the buffer size may differ.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    // Copied first, as shutting the subsystem down may change SDL's error text.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return NoDevice(reason.c_str());
  }
  // SDL opens devices paused; the callback starts with this.
  SDL_PauseAudioDevice(device, 0);
  Log::Info("Audio: output on " + std::string(SDL_GetCurrentAudioDriver()) + ", " +
            std::to_string(obtained.samples) + "-frame buffer");
  return true;
}

void AudioEngine::Close() {
  if (!IsOpen()) return;
  SDL_CloseAudioDevice(device);  // returns once the callback has finished for good
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // With the callback gone, the voices it had finished are collected; those still playing stay and
  // go on through Update's own mixing.
  TakeBackClips();
}

void AudioEngine::Update(const Time& time) {
  TakeBackClips();
  if (IsOpen()) {
    FillStreams();
    return;
  }
  // A long stall (the app suspended) is not caught up, just as a device would not either.
  constexpr float kLongestCatchUp = 1.0f;
  const float seconds = time.unscaledDeltaTime > 0 ? std::min(time.unscaledDeltaTime, kLongestCatchUp) : 0.0f;
  // Carries the fraction over so the clock does not drift: a 1/144 s frame is 333.33 audio frames,
  // so 333 are mixed and a third of one waits for the next call.
  pendingFrames += static_cast<double>(seconds) * kAudioSampleRate;
  const std::int64_t frames = static_cast<std::int64_t>(std::floor(pendingFrames));
  pendingFrames -= static_cast<double>(frames);
  MixHere(nullptr, frames);
  TakeBackClips();
}

void AudioEngine::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (IsOpen()) return;
  MixHere(out.data(), static_cast<std::int64_t>(out.size() / kAudioChannels));
  TakeBackClips();
}

void AudioEngine::MixHere(float* out, std::int64_t frames) {
  while (frames > 0) {
    const int block = static_cast<int>(std::min<std::int64_t>(frames, AudioRenderer::kBlockFrames));
    // Done before each block, not once for the whole span, since a long span could use up what a
    // stream has decoded ahead.
    FillStreams();
    renderer->Render(out ? out : discarded.data(), block);
    if (out) out += block * kAudioChannels;
    frames -= block;
  }
}

void AudioEngine::FillStreams() {
  for (const std::unique_ptr<AudioStream>& stream : streams) stream->Fill();
}

bool AudioEngine::Post(const AudioCommand& command) { return Queued(renderer->Post(command)); }

bool AudioEngine::PostPlay(AudioCommand command, const std::shared_ptr<const AudioClip>& clip) {
  TakeBackClips();
  // Every clip out comes back through the return ring, so never more are out than it holds.
  if (!Queued(clipsOut < static_cast<int>(AudioRenderer::kQueueCapacity))) return false;
  std::unique_ptr<AudioStream> stream;
  if (clip->Streamed()) {
    stream = std::make_unique<AudioStream>(clip, command.type == AudioCommand::Type::Play);
    stream->Fill();  // the voice has frames to start with before the next Update
    command.stream = stream.get();
  }
  // On failure the local stream is destroyed and nothing has been recorded, so there is nothing to
  // undo.
  if (!Queued(renderer->Post(command))) return false;
  if (stream) streams.push_back(std::move(stream));
  // Recording after the post is in time: voices are taken back on this same thread, so none can be
  // handled before the entry exists. A clip played three times at once has one entry with three
  // uses.
  Retained& entry = retained[clip.get()];
  entry.clip = clip;
  ++entry.uses;
  ++clipsOut;
  return true;
}

bool AudioEngine::Queued(bool queued) {
  if (!queued && !queueFullReported) Log::Error("Audio: command queue full, dropping commands");
  queueFullReported = !queued;
  return queued;
}

void AudioEngine::TakeBackClips() {
  ReleasedVoice voice;
  while (renderer->TakeReleased(voice)) {
    if (voice.stream) {
      std::erase_if(streams, [&](const std::unique_ptr<AudioStream>& stream) { return stream.get() == voice.stream; });
    }
    const auto found = retained.find(voice.clip);
    if (--found->second.uses == 0) retained.erase(found);
    --clipsOut;
  }
}

int AudioEngine::AcquireSource() {
  const auto free = std::find(sourceTaken.begin(), sourceTaken.end(), false);
  if (free == sourceTaken.end()) {
    Log::Error("Audio: more than " + std::to_string(AudioRenderer::kMaxSources) +
               " sources; the new one stays silent");
    return -1;
  }
  *free = true;
  return static_cast<int>(free - sourceTaken.begin());
}

// The slot's serial counter is not reset, so the next owner's plays do not match the serial the
// last owner ended with.
void AudioEngine::ReleaseSource(int source) { sourceTaken[source] = false; }

}  // namespace glimmora
