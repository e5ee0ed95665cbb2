/*
 * Synthesises sound by adding tones and filtered noise into one sample buffer. AddNote builds its
 * partials with AddTone; AddTone and AddNoise shape their samples with Level and store them
 * through Add, which handles the buffer's ends. AddEcho and Normalize rework the whole buffer, so
 * they affect just what was added before them.
 */
#include "soundmaker/ToneBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nuvero::Tools {

namespace {
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double ReleaseSeconds = 0.004;

// `phase` counts cycles, not radians: 2.25 and 0.25 give the same value. Triangle and saw start at
// -1, sine and square at 0.
float Oscillate(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(TwoPi * cycle));
    case Wave::Triangle:
      return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Wave::Square:
      // Slightly rounded edges keep the high harmonics down.
      return static_cast<float>(std::tanh(6 * std::sin(TwoPi * cycle)) * 0.8);
    case Wave::Saw:
      return static_cast<float>(2 * cycle - 1);
  }
  return 0;
}
}  // namespace

// The state must not be zero, since xorshift would then stay at zero; the constructor replaces a
// zero seed.
uint32_t ToneRandom::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

// A float holds 24 significant bits exactly, so keeping the top 24 prevents rounding up to 1.
float ToneRandom::Unit() {
  return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24);
}

int ToneRandom::Below(int count) {
  return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(count));
}

double NoteHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// At least one sample is kept, because Add takes the index modulo the size in a looping buffer.
ToneBuffer::ToneBuffer(int sampleRate, double seconds, bool loop)
    : rate(sampleRate),
      looping(loop),
      samples(static_cast<size_t>(std::max<int64_t>(1, std::llround(seconds * sampleRate))), 0.0f) {}

// The double modulo also wraps negative indexes: with 100 samples, -3 becomes 97 and 250 becomes
// 50.
void ToneBuffer::Add(int64_t index, float value) {
  const auto size = static_cast<int64_t>(samples.size());
  if (looping) index = ((index % size) + size) % size;
  if (index >= 0 && index < size) samples[static_cast<size_t>(index)] += value;
}

// The fall is spread over the duration: with `fall` 3 and 0.3 seconds, the level at 0.15 is
// exp(-1.5), about 0.22. The release multiplies the last 4 ms down towards zero.
double ToneBuffer::Level(const Envelope& envelope, double t, double duration) {
  if (t < 0 || t >= duration) return 0;
  double level = envelope.attack > 0 && t < envelope.attack ? t / envelope.attack : 1.0;
  level *= std::exp(-envelope.fall * t / duration);
  const double left = duration - t;
  if (left < ReleaseSeconds) level *= left / ReleaseSeconds;
  return level;
}

void ToneBuffer::AddTone(double start, double duration, double fromHz, double toHz, float amplitude,
                         Wave wave, Envelope envelope, double vibratoHz, double vibratoDepth) {
  const auto first = static_cast<int64_t>(std::llround(start * rate));
  const auto count = static_cast<int64_t>(std::llround(duration * rate));
  const double glide = fromHz > 0 && toHz > 0 ? std::log(toHz / fromHz) : 0;
  double phase = 0;
  for (int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double hz = fromHz * std::exp(glide * t / duration);
    if (vibratoHz > 0) hz *= 1 + vibratoDepth * std::sin(TwoPi * vibratoHz * t);
    Add(first + i, amplitude * static_cast<float>(Level(envelope, t, duration)) * Oscillate(wave, phase));
    // Summing the phase step by step keeps the wave continuous while the pitch moves. A glide from
    // 1800 to 300 Hz passes about 735 Hz halfway, the geometric mean.
    phase += hz / rate;
  }
}

void ToneBuffer::AddNote(double start, double duration, double hz, float amplitude, Envelope envelope,
                         int harmonics, float brightness) {
  float strength = 1;
  for (int h = 1; h <= std::max(1, harmonics); ++h) {
    // Higher partials die sooner, as on a string or a bell.
    Envelope partial = envelope;
    partial.fall = envelope.fall * (1 + 0.5 * (h - 1));
    // Partials from half the sample rate upwards would alias, so they are left out: at 22050 Hz, a
    // 4000 Hz note loses its third.
    if (hz * h < rate / 2.0)
      AddTone(start, duration, hz * h, hz * h, amplitude * strength, Wave::Sine, partial);
    strength *= brightness;
  }
}

void ToneBuffer::AddNoise(double start, double duration, double fromHz, double toHz, float amplitude,
                          Envelope envelope, ToneRandom& random, double highPassHz) {
  const auto first = static_cast<int64_t>(std::llround(start * rate));
  const auto count = static_cast<int64_t>(std::llround(duration * rate));
  const double glide = std::log(std::max(toHz, 1.0) / std::max(fromHz, 1.0));
  const double highCoefficient = highPassHz > 0 ? 1 - std::exp(-TwoPi * highPassHz / rate) : 0;
  double low = 0;
  double rumble = 0;
  for (int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double cutoff = std::max(fromHz, 1.0) * std::exp(glide * t / duration);
    const double coefficient = 1 - std::exp(-TwoPi * std::min(cutoff, rate * 0.45) / rate);
    // `low` is the low-passed noise and `rumble` a slower average of it, subtracted to form the
    // high-pass. One random value is drawn per sample even if Add drops it, so changing a duration
    // changes later noise from the same source.
    low += coefficient * (random.Signed() - low);
    rumble += highCoefficient * (low - rumble);
    const double value = highPassHz > 0 ? low - rumble : low;
    Add(first + i, amplitude * static_cast<float>(Level(envelope, t, duration) * value));
  }
}

void ToneBuffer::AddEcho(double delaySeconds, float feedback) {
  const auto delay = std::max<int64_t>(1, std::llround(delaySeconds * rate));
  const auto size = static_cast<int64_t>(samples.size());
  // Twice round a loop, so that the echoes of its end reach its start.
  const int64_t passes = looping ? 2 : 1;
  // Both passes start from the untouched input, so the second replaces the first instead of
  // doubling it. In a loop, the first pass finds silence before the start and the second finds the
  // tail left by the first.
  const std::vector<float> dry = samples;
  std::vector<float> wet(samples.size(), 0.0f);
  for (int64_t pass = 0; pass < passes; ++pass) {
    for (int64_t i = 0; i < size; ++i) {
      const int64_t from = i - delay;
      float echoed = 0;
      if (from >= 0) {
        echoed = wet[static_cast<size_t>(from)];
      } else if (looping) {
        echoed = wet[static_cast<size_t>(from + size)];
      }
      wet[static_cast<size_t>(i)] = dry[static_cast<size_t>(i)] + feedback * echoed;
    }
  }
  samples = std::move(wet);
}

void ToneBuffer::Mix(const ToneBuffer& other) {
  const size_t count = std::min(samples.size(), other.samples.size());
  for (size_t i = 0; i < count; ++i) samples[i] += other.samples[i];
}

void ToneBuffer::Normalize(float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent buffer stays as it is, which avoids dividing by zero.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

}  // namespace Nuvero::Tools
