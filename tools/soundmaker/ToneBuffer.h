#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Tools {

// A small deterministic random source (xorshift32): the same seed gives the
// same clip on every run and every machine.
class ToneRandom {
 public:
  explicit ToneRandom(uint32_t seed) : state(seed == 0 ? 0x9E3779B9u : seed) {}
  uint32_t Next();
  // Uniform in [0, 1).
  float Unit();
  // Uniform in [-1, 1).
  float Signed() { return Unit() * 2 - 1; }
  // Uniform in [0, count).
  int Below(int count);

 private:
  uint32_t state;
};

enum class Wave { Sine, Triangle, Square, Saw };

// How a tone or noise burst rises and falls: a linear attack, then an
// exponential fall over the duration, and a few milliseconds of release at the
// end so that nothing stops with a click.
struct Envelope {
  double attack = 0.005;
  // How far the level falls by the end, in nepers: 6.9 is -60 dB, 0 holds it.
  double fall = 6.9;
};

// Mono float samples at one rate, into which tones and noise are added. A
// looping buffer wraps whatever runs past its end back to its start, so that a
// tune's last notes ring into its first bars without a seam.
class ToneBuffer {
 public:
  ToneBuffer(int sampleRate, double seconds, bool looping = false);

  int SampleRate() const { return rate; }
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
  const std::vector<float>& Samples() const { return samples; }

  // A tone from `start` for `duration` seconds whose pitch glides
  // exponentially from `fromHz` to `toHz`, with `vibratoHz` wobble of
  // `vibratoDepth` (a fraction of the pitch).
  void AddTone(double start, double duration, double fromHz, double toHz, float amplitude, Wave wave,
               Envelope envelope, double vibratoHz = 0, double vibratoDepth = 0);
  // A note with a few harmonics of falling strength: a plucked or bell-like voice.
  void AddNote(double start, double duration, double hz, float amplitude, Envelope envelope, int harmonics,
               float brightness);
  // White noise through a one-pole low-pass whose cut-off glides from
  // `fromHz` to `toHz`; `highPassHz` above 0 also removes the rumble below it.
  void AddNoise(double start, double duration, double fromHz, double toHz, float amplitude, Envelope envelope,
                ToneRandom& random, double highPassHz = 0);
  // Feedback echo; a looping buffer echoes around its seam.
  void AddEcho(double delaySeconds, float feedback);
  // Adds another buffer's samples from the start (as far as both reach).
  void Mix(const ToneBuffer& other);
  // Scales so that the loudest sample is `peak`.
  void Normalize(float peak);

 private:
  // Past the end of a looping buffer wraps to its start; elsewhere it is lost.
  void Add(int64_t index, float value);
  // The envelope's level `t` seconds into a sound of `duration` seconds.
  static double Level(const Envelope& envelope, double t, double duration);

  int rate;
  bool looping;
  std::vector<float> samples;
};

// The frequency of a MIDI note number (69 is A at 440 Hz).
double NoteHz(double note);

}  // namespace Nuvero::Tools
