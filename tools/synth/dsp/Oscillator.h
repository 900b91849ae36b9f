#pragma once
// Basic waveforms. Saw and square are band-limited with polyBLEP corrections so high notes do
// not alias into harsh tones; the triangle is soft enough to use as it is.
namespace glimmora::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck, Drums };

// One sample of `wave` (Sine, Triangle, Square or Saw) at `phase` in 0..1, for an oscillator
// that advances `step` of a cycle per sample. `pulseWidth` (0..1) is the high part of a square;
// the square is kept free of DC whatever its width.
float WaveSample(Wave wave, double phase, double step, float pulseWidth);

}  // namespace glimmora::synth
