/*
 * Synthesises the looping tunes and ambient tracks from two tables of styles. Make looks an id up
 * among the tunes first, then among the ambient tracks, and hands its style to Tune or Ambient,
 * which layer notes, tones and noise into a ToneBuffer and set its level last. Random choices come
 * from generators with fixed seeds, mostly derived from the track id, so the order of the draws is
 * part of how a track sounds.
 */
#include "soundmaker/MusicTracks.h"

#include <algorithm>
#include <array>

namespace Nuvero::Tools {

namespace {

constexpr int StepsPerBar = 8;  // eighth notes
constexpr int Bars = 4;
constexpr double AmbientSeconds = 6.0;

// Only the first `size` steps belong to the scale. The five-note scales leave the last two slots
// at zero, so code must wrap at `size`, not at the array's length.
struct Scale {
  std::array<int, 7> steps;
  int size;
};

constexpr Scale MajorPentatonic{{0, 2, 4, 7, 9}, 5};
constexpr Scale MinorPentatonic{{0, 3, 5, 7, 10}, 5};
constexpr Scale Hirajoshi{{0, 2, 3, 7, 8}, 5};
constexpr Scale Dorian{{0, 2, 3, 5, 7, 9, 10}, 7};
constexpr Scale Major{{0, 2, 4, 5, 7, 9, 11}, 7};
constexpr Scale HarmonicMinor{{0, 2, 3, 5, 7, 8, 11}, 7};

enum class Voice { Pluck, Bell, Flute, Reed };

struct TuneStyle {
  int32_t id;
  const Scale* scale;
  int root;  // MIDI note of the key
  int bpm;
  Voice voice;
  bool drums;
  // One entry per bar: root 60 with {0, 9, 5, 7} puts the bars on notes 60, 69, 65 and 67.
  std::array<int, Bars> chords;  // chord roots in semitones above the key
};

// The tunes: the screens before the game (0) and the maps' background tracks.
const std::array<TuneStyle, 19> Tunes{{
    {0, &MajorPentatonic, 62, 100, Voice::Flute, false, {0, 5, 7, 0}},
    {1, &Major, 60, 116, Voice::Pluck, true, {0, 9, 5, 7}},
    {5, &Dorian, 57, 96, Voice::Flute, false, {0, 10, 5, 0}},
    {6, &Hirajoshi, 64, 104, Voice::Pluck, false, {0, 8, 7, 0}},
    {7, &MinorPentatonic, 59, 124, Voice::Reed, true, {0, 10, 8, 7}},
    {8, &MajorPentatonic, 65, 92, Voice::Bell, false, {0, 7, 9, 5}},
    {10, &HarmonicMinor, 57, 88, Voice::Bell, false, {0, 8, 5, 7}},
    {12, &Hirajoshi, 62, 84, Voice::Bell, false, {0, 3, 8, 7}},
    {17, &Dorian, 62, 112, Voice::Pluck, true, {0, 5, 10, 0}},
    {18, &MinorPentatonic, 55, 132, Voice::Reed, true, {0, 3, 10, 7}},
    {19, &Major, 67, 108, Voice::Flute, false, {0, 4, 5, 7}},
    {20, &HarmonicMinor, 60, 126, Voice::Reed, true, {0, 8, 3, 7}},
    {21, &MajorPentatonic, 60, 120, Voice::Pluck, true, {0, 9, 7, 5}},
    {22, &Hirajoshi, 57, 98, Voice::Flute, false, {0, 7, 8, 0}},
    {23, &Dorian, 64, 118, Voice::Bell, true, {0, 10, 3, 5}},
    {24, &Major, 62, 104, Voice::Pluck, false, {0, 7, 9, 5}},
    {25, &MajorPentatonic, 67, 112, Voice::Flute, true, {0, 5, 9, 7}},
    {27, &MinorPentatonic, 52, 92, Voice::Reed, true, {0, 10, 7, 3}},
    {26, &MinorPentatonic, 57, 76, Voice::Bell, false, {0, 8, 10, 0}},  // softly, under the rain
}};

enum class Ambience { Wind, Stream, Night, Cave, Birds, Sea, Embers, Chimes, Rain };

struct AmbientStyle {
  int32_t id;
  Ambience kind;
};

// The maps' ambient tracks and the rain of the particle showers (28).
constexpr std::array<AmbientStyle, 9> Ambients{{
    {2, Ambience::Wind},
    {3, Ambience::Stream},
    {4, Ambience::Night},
    {9, Ambience::Cave},
    {11, Ambience::Birds},
    {13, Ambience::Sea},
    {14, Ambience::Embers},
    {15, Ambience::Chimes},
    {28, Ambience::Rain},
}};

// The scale note `degree` steps above the key (negative below).
int ScaleNote(const Scale& scale, int degree) {
  // Division rounds down here, where plain integer division would round towards zero and give a
  // negative index. In a five-note scale degree -1 is octave -1, index 4; in the major pentatonic
  // that is -12 + 9 = -3 semitones. Degree 7 is octave 1, index 2: 12 + 4 = 16.
  const int octave = degree >= 0 ? degree / scale.size : -((-degree + scale.size - 1) / scale.size);
  const int index = degree - octave * scale.size;
  return octave * 12 + scale.steps[static_cast<size_t>(index)];
}

// Every voice sounds somewhat longer than `seconds`, from 0.05 s for flute and reed to 0.6 s for
// the bell, so a note's tail can overlap the next note.
void PlayVoice(ToneBuffer& b, Voice voice, double start, double seconds, double hz, float amplitude) {
  switch (voice) {
    case Voice::Pluck:
      b.AddNote(start, seconds + 0.25, hz, amplitude, {0.004, 5}, 5, 0.55f);
      break;
    case Voice::Bell:
      b.AddNote(start, seconds + 0.6, hz, amplitude * 0.9f, {0.002, 5}, 4, 0.35f);
      // An overtone at 2.76 times the pitch is not a whole multiple, which gives the metallic
      // ring.
      b.AddTone(start, seconds + 0.6, hz * 2.76, hz * 2.76, amplitude * 0.12f, Wave::Sine, {0.002, 8});
      break;
    case Voice::Flute:
      b.AddTone(start, seconds + 0.05, hz, hz, amplitude * 0.8f, Wave::Sine, {0.04, 1.2}, 5.5, 0.006);
      b.AddTone(start, seconds + 0.05, hz * 2, hz * 2, amplitude * 0.15f, Wave::Sine, {0.05, 1.5});
      break;
    case Voice::Reed:
      b.AddTone(start, seconds + 0.05, hz, hz, amplitude * 0.35f, Wave::Square, {0.02, 1.5}, 5, 0.004);
      break;
  }
}

ToneBuffer Tune(const TuneStyle& style, int sampleRate) {
  // An eighth note is half a beat, 60 / bpm / 2 seconds. At 120 bpm a step is 0.25 s and the four
  // bars last 8 s.
  const double step = 30.0 / style.bpm;
  ToneBuffer b(sampleRate, step * StepsPerBar * Bars, true);
  // The multiplier is odd and the product wraps at 32 bits, so different ids always get different
  // seeds.
  ToneRandom random(0x4D555349u ^ (static_cast<uint32_t>(style.id) * 2654435761u));
  const Scale& scale = *style.scale;

  for (int bar = 0; bar < Bars; ++bar) {
    const double barStart = bar * StepsPerBar * step;
    const int chord = style.root + style.chords[static_cast<size_t>(bar)];
    // Bass on the first and third beats, and an open fifth held under the bar.
    for (int beat : {0, 4}) {
      // The bass lies two octaves below the chord's root and lasts 3.5 of the 4 steps before the
      // next one.
      const double hz = NoteHz(chord - 24);
      b.AddTone(barStart + beat * step, step * 3.5, hz, hz, 0.32f, Wave::Triangle, {0.01, 2.5});
    }
    // Root, fifth and octave without a third, so the same chord serves major and minor scales.
    for (int interval : {0, 7, 12}) {
      const double hz = NoteHz(chord - 12 + interval);
      b.AddTone(barStart, step * StepsPerBar, hz, hz, 0.06f, Wave::Triangle, {0.25, 0.4}, 0.3, 0.003);
    }
    if (style.drums) {
      for (int s = 0; s < StepsPerBar; ++s) {
        const double at = barStart + s * step;
        // A tone falling from 130 to 48 Hz on steps 0 and 4 is the drum; the short high noise on
        // the odd steps is the hat. That noise is handed the generator the melody draws from
        // later, so changing the drums can change the melody.
        if (s % 4 == 0) b.AddTone(at, 0.16, 130, 48, 0.45f, Wave::Sine, {0.002, 5});
        if (s % 2 == 1) b.AddNoise(at, 0.04, 9000, 6000, 0.12f, {0.001, 5}, random, 4000);
      }
    }
  }

  // The melody: a two-bar phrase, played twice with the second ending home.
  std::array<int, StepsPerBar * 2> phrase{};
  // Starts about an octave above the key, since degree `scale.size` is 12 semitones up.
  int degree = scale.size + random.Below(3);
  for (size_t s = 0; s < phrase.size(); ++s) {
    const bool strong = s % 4 == 0;
    // Steps 0, 4, 8 and 12 never rest. The rest mark -1000 lies far outside the range the degrees
    // are clamped to.
    if (!strong && random.Unit() < 0.3f) {
      phrase[s] = -1000;  // a rest
      continue;
    }
    // The line moves in small steps from the last sounded note, between degrees 2 and 12 in a
    // five-note scale or 2 and 16 in a seven-note one.
    degree = std::clamp(degree + random.Below(5) - 2, 2, scale.size * 2 + 2);
    phrase[s] = degree;
  }
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (size_t s = 0; s < phrase.size(); ++s) {
      int note = phrase[s];
      // Covers steps 12 to 15 of the second pass: key, rest, key, rest.
      const bool last = repeat == 1 && s + 4 >= phrase.size();
      if (last) note = s % 2 == 0 ? scale.size : -1000;  // home on the key
      if (note == -1000) continue;
      // A note is held over the rests after it, up to three steps in all: a note on step 5 with
      // rests on 6 and 7 lasts three steps.
      size_t length = 1;
      while (s + length < phrase.size() && phrase[s + length] == -1000 && length < 3) ++length;
      const double at = (static_cast<double>(repeat * phrase.size() + s)) * step;
      PlayVoice(b, style.voice, at, step * static_cast<double>(length) * 0.9,
                NoteHz(style.root + ScaleNote(scale, note)), 0.3f);
    }
  }
  b.AddEcho(step * 3, 0.28f);
  // Normalizing after the echo makes the level cover the echo too.
  b.Normalize(0.7f);
  return b;
}

// Noise whose colour wanders: overlapping segments whose cut-off glides from
// one random value to the next, wrapped round the loop.
void WanderingNoise(ToneBuffer& b, double lowHz, double highHz, float amplitude, double segment,
                    ToneRandom& random, double highPassHz = 0) {
  // A segment starts every half segment, so two overlap at a time. Over 6 s, segments of 1.5 s
  // start 0.75 s apart, which makes 8; the last runs past the end of the loop.
  const int count = static_cast<int>(b.Seconds() / (segment / 2));
  double cutoff = lowHz;
  for (int i = 0; i < count; ++i) {
    const double next = lowHz + (highHz - lowHz) * random.Unit();
    b.AddNoise(i * segment / 2, segment, cutoff, next, amplitude, {segment / 2, 2.5}, random, highPassHz);
    cutoff = next;
  }
}

void Raindrops(ToneBuffer& b, int count, float amplitude, ToneRandom& random) {
  for (int i = 0; i < count; ++i) {
    const double at = random.Unit() * b.Seconds();
    const double hz = 2500 + 3000 * random.Unit();
    // Each drop is a 20 ms blip that falls to 70% of its starting pitch, with its own loudness.
    b.AddTone(at, 0.02, hz, hz * 0.7, amplitude * (0.4f + random.Unit()), Wave::Sine, {0.0005, 6});
  }
}

ToneBuffer Ambient(const AmbientStyle& style, int sampleRate) {
  ToneBuffer b(sampleRate, AmbientSeconds, true);
  ToneRandom random(0x414D4249u ^ (static_cast<uint32_t>(style.id) * 2246822519u));
  switch (style.kind) {
    case Ambience::Wind:
      WanderingNoise(b, 200, 900, 0.8f, 1.5, random, 60);
      break;
    case Ambience::Stream:
      WanderingNoise(b, 1200, 2600, 0.5f, 0.8, random, 400);
      for (int i = 0; i < 40; ++i) {
        const double hz = 500 + 900 * random.Unit();
        b.AddTone(random.Unit() * AmbientSeconds, 0.05, hz, hz * 1.8, 0.18f, Wave::Sine, {0.003, 5});
      }
      break;
    case Ambience::Night:
      WanderingNoise(b, 150, 400, 0.3f, 2.0, random, 40);
      // Stopping 0.1 s before the end leaves room for a whole chirp: three pulses take 2 * 0.035 +
      // 0.025 = 0.095 s.
      for (double at = 0; at < AmbientSeconds - 0.1; at += 0.6 + 0.1 * random.Unit()) {
        const double hz = 4200 + 300 * random.Unit();
        for (int pulse = 0; pulse < 3; ++pulse)
          b.AddTone(at + pulse * 0.035, 0.025, hz, hz, 0.15f, Wave::Sine, {0.003, 2});
      }
      break;
    case Ambience::Cave:
      // 55 Hz over 6 s is 330 whole cycles, so the drone meets itself at the loop point. A new
      // pitch or length should keep that product whole.
      b.AddTone(0, AmbientSeconds, 55, 55, 0.3f, Wave::Sine, {0, 0});
      for (int i = 0; i < 7; ++i) {
        const double hz = 900 + 700 * random.Unit();
        b.AddTone(random.Unit() * AmbientSeconds, 0.12, hz, hz * 1.6, 0.35f, Wave::Sine, {0.001, 6});
      }
      b.AddEcho(0.23, 0.45f);
      break;
    case Ambience::Birds:
      WanderingNoise(b, 300, 700, 0.3f, 1.5, random, 80);
      for (int i = 0; i < 12; ++i) {
        const double at = random.Unit() * AmbientSeconds;
        const double hz = 2400 + 1600 * random.Unit();
        const int chirps = 1 + random.Below(4);
        for (int c = 0; c < chirps; ++c)
          b.AddTone(at + c * 0.09, 0.07, hz, hz * 1.5, 0.22f, Wave::Sine, {0.005, 3}, 30, 0.03);
      }
      break;
    case Ambience::Sea:
      // The waves start at 0, 2 and 4 s and overlap by 0.6 s, the last one reaching over the
      // loop's end. The 2 s spacing fits AmbientSeconds, so the two must change together.
      for (int wave = 0; wave < 3; ++wave) b.AddNoise(wave * 2.0, 2.6, 250, 1400, 0.9f, {1.2, 3}, random, 50);
      break;
    case Ambience::Embers:
      WanderingNoise(b, 150, 350, 0.6f, 1.2, random, 30);
      for (int i = 0; i < 45; ++i)
        b.AddNoise(random.Unit() * AmbientSeconds, 0.015, 6000, 3000, 0.35f, {0.0005, 4}, random, 1500);
      break;
    case Ambience::Chimes: {
      WanderingNoise(b, 250, 600, 0.25f, 2.0, random, 60);
      for (int i = 0; i < 6; ++i) {
        const double hz = NoteHz(74 + ScaleNote(MajorPentatonic, random.Below(8)));
        // One chime a second, delayed by up to 0.4 s, so the chimes stay spread over the loop and
        // keep their order.
        b.AddNote(i * 1.0 + random.Unit() * 0.4, 1.4, hz, 0.3f, {0.002, 4}, 3, 0.3f);
      }
      break;
    }
    case Ambience::Rain:
      WanderingNoise(b, 2500, 5000, 0.6f, 1.0, random, 700);
      Raindrops(b, 90, 0.2f, random);
      break;
  }
  b.Normalize(style.kind == Ambience::Cave || style.kind == Ambience::Chimes ? 0.6f : 0.5f);
  return b;
}

}  // namespace

const std::vector<int32_t>& MusicTracks::Ids() {
  // Built once, on the first call. The sort is needed because the tables interleave their ids and
  // are not themselves in order. Duplicates are not removed, so an id should stand in one table
  // only.
  static const std::vector<int32_t> ids = [] {
    std::vector<int32_t> all;
    for (const TuneStyle& tune : Tunes) all.push_back(tune.id);
    for (const AmbientStyle& ambient : Ambients) all.push_back(ambient.id);
    std::sort(all.begin(), all.end());
    return all;
  }();
  return ids;
}

ToneBuffer MusicTracks::Make(int32_t id, int sampleRate) {
  for (const TuneStyle& tune : Tunes) {
    if (tune.id != id) continue;
    ToneBuffer b = Tune(tune, sampleRate);
    if (id == 26) {
      // The rain of maps 102 and 105, over the tune.
      ToneRandom random(0x5241494Eu);
      // The rain takes the tune's own length so that both loop together.
      ToneBuffer rain(sampleRate, b.Seconds(), true);
      WanderingNoise(rain, 2500, 5000, 0.6f, 1.0, random, 700);
      Raindrops(rain, 60, 0.2f, random);
      // Rain is set to half the tune's level before mixing. The sum can rise above 0.7, hence the
      // second normalizing below.
      rain.Normalize(0.35f);
      b.Mix(rain);
      b.Normalize(0.7f);
    }
    return b;
  }
  for (const AmbientStyle& ambient : Ambients) {
    if (ambient.id == id) return Ambient(ambient, sampleRate);
  }
  // An id in neither table is no error: it gets a tenth of a second with nothing added to it.
  return ToneBuffer(sampleRate, 0.1);
}

}  // namespace Nuvero::Tools
