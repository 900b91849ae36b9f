/*
 * Mixes the playing voices into stereo blocks on whichever thread calls Render. For each block it
 * applies the waiting commands, moves the group gains on, then adds up the voices and limits the
 * sum, so a command takes effect at a block's start. Groups, sources and voices are worked on by
 * that thread alone; the game side sees the published group levels and ended serials, and the
 * released ring that gives clips and streams back. A voice with a null clip is a free slot.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>

namespace glimmora {
namespace {

// The output never leaves -1..1: samples up to the knee pass unchanged, louder ones bend
// smoothly (tanh, slope 1 at the knee) towards full scale instead of clipping hard.
constexpr float kLimiterKnee = 0.9f;

// A sample of 1.2 gives 0.9 + 0.1 * tanh(3), about 0.9995; copysign puts the sign back for
// negative ones.
float SoftLimit(float x) {
  const float magnitude = std::fabs(x);
  if (magnitude <= kLimiterKnee) return x;
  const float room = 1.0f - kLimiterKnee;
  return std::copysign(kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room), x);
}

}  // namespace

AudioRenderer::AudioRenderer() {
  for (auto& level : groupLevels) level.store(0.0f, std::memory_order_relaxed);
  // A source's first play has serial 1, so 0 does not make it look ended beforehand.
  for (auto& serial : endedSerials) serial.store(0, std::memory_order_relaxed);
  effectiveGains.fill(1.0f);
}

void AudioRenderer::Render(float* out, int frames) {
  while (frames > 0) {
    const int block = std::min(frames, kBlockFrames);
    AudioCommand command;
    while (commands.TryPop(command)) Apply(command);
    AdvanceGroups(block);
    MixBlock(out, block);
    out += block * kAudioChannels;
    frames -= block;
  }
}

void AudioRenderer::Apply(const AudioCommand& command) {
  switch (command.type) {
    case AudioCommand::Type::AddGroup:
      groups[command.group] = Group{.parent = command.parent};
      effectiveGains[command.group] = effectiveGains[command.parent];
      groupCount = std::max(groupCount, command.group + 1);
      break;
    case AudioCommand::Type::SetGroupLevel: {
      Group& group = groups[command.group];
      // Otherwise the next AdvanceGroups would overwrite this level with the transition's.
      group.moving = false;
      group.gain = DbToGain(command.level);
      PublishGroupLevel(command.group, command.level);
      break;
    }
    case AudioCommand::Type::MoveGroupLevel: {
      Group& group = groups[command.group];
      group.moving = true;
      // Starts from the gain reached so far, so a move that replaces an unfinished one does not
      // jump.
      group.from = group.gain;
      group.to = DbToGain(command.level);
      group.targetDb = command.level;
      group.elapsed = 0;
      // A duration of 0 ends in the AdvanceGroups that follows, before the division by it is
      // reached.
      group.duration = command.frames;
      break;
    }
    case AudioCommand::Type::Play:
      // The old voice ends first and publishes its own serial, which differs from the new play's,
      // so the new one does not read as ended.
      if (Source& source = sources[command.source]; source.ownVoice >= 0) EndVoice(voices[source.ownVoice]);
      StartVoice(command, true);
      break;
    case AudioCommand::Type::PlayOneShot:
      StartVoice(command, false);
      break;
    case AudioCommand::Type::Stop:
      StopSource(command.source);
      break;
    case AudioCommand::Type::SetSourceVolume:
      sources[command.source].volume = command.volume;
      break;
    case AudioCommand::Type::SetSourceGroup:
      sources[command.source].group = command.group;
      break;
    case AudioCommand::Type::SetSourceLoop:
      sources[command.source].loop = command.loop;
      break;
  }
}

void AudioRenderer::AdvanceGroups(int frames) {
  for (int i = 0; i < groupCount; ++i) {
    Group& group = groups[i];
    if (group.moving) {
      group.elapsed += frames;
      if (group.elapsed >= group.duration) {
        group.moving = false;
        group.gain = group.to;
        // The asked-for dB is published, not one worked back from the gain, so -120 reads back as
        // -120 and not -80.
        PublishGroupLevel(i, group.targetDb);
      } else {
        // From gain 1 to 0 over 24000 frames, 12000 in: t is 0.5, the gain 0.5 and the published
        // level about -6 dB.
        const float t = static_cast<float>(group.elapsed) / static_cast<float>(group.duration);
        group.gain = group.from + (group.to - group.from) * t;
        PublishGroupLevel(i, GainToDb(group.gain));
      }
    }
    // A parent always has a lower index than its children, so its gain is already final here.
    effectiveGains[i] = i == 0 ? group.gain : group.gain * effectiveGains[group.parent];
  }
}

void AudioRenderer::MixBlock(float* out, int frames) {
  std::fill(out, out + frames * kAudioChannels, 0.0f);
  for (Voice& voice : voices) {
    if (voice.clip) MixVoice(voice, out, frames);
  }
  for (int i = 0; i < frames * kAudioChannels; ++i) out[i] = SoftLimit(out[i]);
}

void AudioRenderer::MixVoice(Voice& voice, float* out, int frames) {
  const Source& source = sources[voice.source];
  const float target = source.volume * voice.volume * effectiveGains[source.group];
  // The gain ramps from last block's value to this one's, so level changes never click.
  const float start = voice.gain < 0 ? target : voice.gain;
  const float step = (target - start) / static_cast<float>(frames);
  // Stored before mixing, so the next ramp starts here even when a dry stream returns early.
  voice.gain = target;

  const float* samples = voice.clip->Samples();
  const std::int64_t length = voice.clip->Frames();
  int done = 0;
  while (done < frames) {
    // Stops at the clip's end: at position 900 of 1000 with 256 frames wanted, a run of 100 comes
    // first, and a looping voice fills the other 156 from the start.
    int run = static_cast<int>(std::min<std::int64_t>(frames - done, length - voice.position));
    const float* in = streamed.data();
    if (voice.stream) {
      run = voice.stream->Read(streamed.data(), run);
      if (run == 0) return;  // the ring ran dry: silent here until the game thread decodes more
    } else {
      in = samples + voice.position * kAudioChannels;
    }
    float* mixed = out + done * kAudioChannels;
    for (int i = 0; i < run; ++i) {
      const float gain = start + step * static_cast<float>(done + i);
      mixed[2 * i] += in[2 * i] * gain;
      mixed[2 * i + 1] += in[2 * i + 1] * gain;
    }
    done += run;
    voice.position += run;
    if (voice.position == length) {
      // A one-shot ends here even when its source loops.
      if (!voice.own || !source.loop) {
        EndVoice(voice);
        return;
      }
      voice.position = 0;
    }
  }
}

void AudioRenderer::StartVoice(const AudioCommand& command, bool own) {
  // An empty clip set to loop would keep MixVoice's loop from ever advancing. It takes no slot,
  // but EndVoice still returns the clip and, for an own voice, reports the serial.
  if (command.clip->Frames() == 0) {
    Voice empty{
        .clip = command.clip, .stream = command.stream, .source = command.source, .own = own, .serial = command.serial};
    EndVoice(empty);
    return;
  }
  Voice& voice = FreeVoice();
  voice = Voice{.clip = command.clip,
                .stream = command.stream,
                .volume = own ? 1.0f : command.volume,
                .source = command.source,
                .own = own,
                .serial = command.serial,
                .started = ++voicesStarted};
  if (own) sources[command.source].ownVoice = static_cast<int>(&voice - voices.data());
}

// Once pushed, the clip and stream may be freed by the game thread, so nothing here may read
// through them afterwards. Clearing the clip is what makes the slot free again.
void AudioRenderer::EndVoice(Voice& voice) {
  // The ring has room by construction: the game side never has more clips out than it holds.
  released.TryPush({voice.clip, voice.stream});
  if (voice.own) {
    Source& source = sources[voice.source];
    if (source.ownVoice >= 0 && &voices[source.ownVoice] == &voice) source.ownVoice = -1;
    endedSerials[voice.source].store(voice.serial, std::memory_order_release);
  }
  voice.clip = nullptr;
  voice.stream = nullptr;
}

void AudioRenderer::StopSource(int source) {
  for (Voice& voice : voices) {
    if (voice.clip && voice.source == source) EndVoice(voice);
  }
}

// Voices are numbered as they start, so of one-shots 7 and 12 it is 7 that goes. A source's own
// voice is never taken over, which keeps a burst of effects from cutting it off.
AudioRenderer::Voice& AudioRenderer::FreeVoice() {
  Voice* oldestOneShot = nullptr;
  for (Voice& voice : voices) {
    if (!voice.clip) return voice;
    if (!voice.own && (!oldestOneShot || voice.started < oldestOneShot->started)) oldestOneShot = &voice;
  }
  // Every voice busy: the oldest one-shot makes room (there is one, as sources are fewer).
  EndVoice(*oldestOneShot);
  return *oldestOneShot;
}

}  // namespace glimmora
