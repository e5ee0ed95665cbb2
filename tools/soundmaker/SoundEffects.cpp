#include "soundmaker/SoundEffects.h"

#include <array>

namespace Nuvero::Tools {

namespace {

enum class SkillKind { Whoosh, Zap, Blast, Chime, Slash, Thunder, Water, Fire };

struct SkillRecipe {
  int32_t id;
  SkillKind kind;
  double pitch;  // 1 is the kind's own pitch
};

// Each skill sound its own kind and pitch; the default skill sound (8) is a
// plain whoosh.
constexpr std::array<SkillRecipe, 25> SkillRecipes{{
    {8, SkillKind::Whoosh, 1.0},   {9, SkillKind::Slash, 1.0},    {10, SkillKind::Fire, 1.0},
    {11, SkillKind::Water, 1.0},   {12, SkillKind::Zap, 1.0},     {13, SkillKind::Blast, 1.0},
    {14, SkillKind::Chime, 1.0},   {15, SkillKind::Thunder, 1.0}, {16, SkillKind::Whoosh, 1.3},
    {17, SkillKind::Slash, 1.4},   {18, SkillKind::Zap, 0.7},     {19, SkillKind::Whoosh, 0.8},
    {20, SkillKind::Blast, 1.3},   {24, SkillKind::Slash, 0.8},   {28, SkillKind::Chime, 0.8},
    {29, SkillKind::Fire, 1.3},    {30, SkillKind::Water, 1.3},   {31, SkillKind::Zap, 1.3},
    {32, SkillKind::Thunder, 1.2}, {33, SkillKind::Blast, 0.8},   {34, SkillKind::Chime, 1.25},
    {35, SkillKind::Whoosh, 1.6},  {36, SkillKind::Fire, 0.8},    {37, SkillKind::Thunder, 0.9},
    {26, SkillKind::Chime, 1.5},
}};

// A short interface blip: one pitch, then another.
void Blips(ToneBuffer& b, double firstHz, double secondHz) {
  b.AddTone(0, 0.05, firstHz, firstHz, 0.5f, Wave::Square, {0.002, 4});
  b.AddTone(0.06, 0.06, secondHz, secondHz, 0.5f, Wave::Square, {0.002, 5});
}

// A small bubble: a sine whose pitch rises quickly.
void Bubble(ToneBuffer& b, double start, double fromHz, double toHz) {
  b.AddTone(start, 0.08, fromHz, toHz, 0.6f, Wave::Sine, {0.004, 5});
}

void Skill(ToneBuffer& b, SkillKind kind, double pitch, ToneRandom& random) {
  switch (kind) {
    case SkillKind::Whoosh:
      b.AddNoise(0, 0.36, 400 * pitch, 2600 * pitch, 0.9f, {0.12, 4}, random, 150);
      b.AddNoise(0.05, 0.3, 2000 * pitch, 600 * pitch, 0.5f, {0.08, 5}, random, 300);
      break;
    case SkillKind::Zap:
      b.AddTone(0, 0.3, 1800 * pitch, 300 * pitch, 0.5f, Wave::Saw, {0.003, 3}, 40, 0.05);
      b.AddTone(0.02, 0.25, 2400 * pitch, 500 * pitch, 0.3f, Wave::Square, {0.003, 4});
      b.AddNoise(0, 0.12, 6000, 3000, 0.3f, {0.001, 5}, random, 1500);
      break;
    case SkillKind::Blast:
      b.AddTone(0, 0.45, 140 * pitch, 45 * pitch, 0.9f, Wave::Sine, {0.003, 4});
      b.AddNoise(0, 0.5, 3000 * pitch, 250, 0.9f, {0.002, 5}, random);
      break;
    case SkillKind::Chime: {
      const double notes[] = {76, 79, 83, 88};
      for (int i = 0; i < 4; ++i)
        b.AddNote(i * 0.07, 0.5, NoteHz(notes[i]) * pitch, 0.35f, {0.003, 5}, 4, 0.5f);
      break;
    }
    case SkillKind::Slash:
      b.AddNoise(0, 0.16, 8000, 2500, 0.8f, {0.01, 4}, random, 1800 * pitch);
      b.AddNote(0.03, 0.3, 1320 * pitch, 0.25f, {0.002, 6}, 3, 0.7f);
      b.AddNote(0.03, 0.3, 1870 * pitch, 0.15f, {0.002, 7}, 2, 0.6f);
      break;
    case SkillKind::Thunder:
      b.AddNoise(0, 0.6, 900 * pitch, 120, 1.0f, {0.005, 3}, random);
      for (int i = 0; i < 6; ++i)
        b.AddNoise(random.Unit() * 0.3, 0.05, 4000, 2000, 0.4f, {0.001, 4}, random, 800);
      b.AddTone(0, 0.5, 90 * pitch, 40 * pitch, 0.6f, Wave::Sine, {0.01, 3});
      break;
    case SkillKind::Water:
      for (int i = 0; i < 6; ++i) {
        const double hz = (300 + 60 * random.Below(8)) * pitch;
        Bubble(b, i * 0.05 + random.Unit() * 0.02, hz, hz * 2.2);
      }
      b.AddNoise(0, 0.45, 1500 * pitch, 500, 0.35f, {0.03, 4}, random, 200);
      break;
    case SkillKind::Fire:
      b.AddNoise(0, 0.5, 500 * pitch, 1800 * pitch, 0.7f, {0.06, 3}, random, 100);
      for (int i = 0; i < 10; ++i)
        b.AddNoise(random.Unit() * 0.42, 0.02, 6000, 3000, 0.5f, {0.001, 4}, random, 1500);
      break;
  }
}

struct SoundRecipe {
  int32_t id;
  double seconds;
  float peak;
  void (*paint)(ToneBuffer&, ToneRandom&);
};

const SoundRecipe SoundRecipes[] = {
    // The interface click.
    {0, 0.05, 0.7f,
     [](ToneBuffer& b, ToneRandom& random) {
       b.AddTone(0, 0.03, 1900, 1200, 0.6f, Wave::Sine, {0.001, 6});
       b.AddNoise(0, 0.01, 7000, 4000, 0.5f, {0.0005, 5}, random, 2000);
     }},
    // The click of the large buttons: lower and woodier.
    {1, 0.07, 0.7f,
     [](ToneBuffer& b, ToneRandom& random) {
       b.AddTone(0, 0.05, 950, 700, 0.6f, Wave::Triangle, {0.001, 6});
       b.AddNoise(0, 0.015, 4000, 2000, 0.4f, {0.0005, 5}, random, 800);
     }},
    // A potion: a few bubbles and a gulp.
    {2, 0.42, 0.8f,
     [](ToneBuffer& b, ToneRandom&) {
       Bubble(b, 0, 300, 700);
       Bubble(b, 0.09, 420, 900);
       Bubble(b, 0.18, 360, 820);
       b.AddTone(0.27, 0.14, 220, 120, 0.7f, Wave::Sine, {0.01, 4});
     }},
    // A footstep on earth.
    {3, 0.09, 0.6f,
     [](ToneBuffer& b, ToneRandom& random) {
       b.AddNoise(0, 0.07, 1000, 300, 0.9f, {0.002, 5}, random, 60);
       b.AddTone(0, 0.06, 95, 60, 0.5f, Wave::Sine, {0.002, 5});
     }},
    // Loaded with the others and played by nothing: a soft tick.
    {4, 0.05, 0.5f,
     [](ToneBuffer& b, ToneRandom&) {
       b.AddTone(0, 0.04, 620, 560, 0.5f, Wave::Sine, {0.002, 6});
     }},
    // Close: falling.
    {5, 0.13, 0.6f, [](ToneBuffer& b, ToneRandom&) { Blips(b, 880, 620); }},
    // The map unfolds: a paper rustle.
    {6, 0.42, 0.7f,
     [](ToneBuffer& b, ToneRandom& random) {
       for (int i = 0; i < 5; ++i)
         b.AddNoise(i * 0.07 + random.Unit() * 0.02, 0.09, 5000, 2500, 0.6f, {0.01, 3}, random, 900);
     }},
    // Select: rising.
    {7, 0.13, 0.6f, [](ToneBuffer& b, ToneRandom&) { Blips(b, 660, 990); }},
    // An item falls on the ground: a thud and a clink.
    {21, 0.24, 0.75f,
     [](ToneBuffer& b, ToneRandom& random) {
       b.AddTone(0, 0.07, 160, 80, 0.8f, Wave::Sine, {0.002, 5});
       b.AddNoise(0, 0.05, 1200, 400, 0.5f, {0.001, 5}, random, 80);
       b.AddNote(0.05, 0.18, 2200, 0.3f, {0.001, 6}, 3, 0.5f);
     }},
    // An item picked up: two bright notes upwards.
    {22, 0.3, 0.75f,
     [](ToneBuffer& b, ToneRandom&) {
       b.AddNote(0, 0.2, NoteHz(84), 0.45f, {0.002, 5}, 3, 0.4f);
       b.AddNote(0.08, 0.22, NoteHz(91), 0.45f, {0.002, 5}, 3, 0.4f);
     }},
    // Level up: an arpeggio into a held chord.
    {23, 1.1, 0.8f,
     [](ToneBuffer& b, ToneRandom&) {
       const double notes[] = {72, 76, 79, 84};
       for (int i = 0; i < 4; ++i) b.AddNote(i * 0.1, 0.5, NoteHz(notes[i]), 0.35f, {0.003, 4}, 4, 0.45f);
       for (double note : notes)
         b.AddTone(0.4, 0.7, NoteHz(note), NoteHz(note), 0.18f, Wave::Triangle, {0.02, 3}, 5, 0.004);
     }},
    // The jump.
    {25, 0.22, 0.7f,
     [](ToneBuffer& b, ToneRandom& random) {
       b.AddTone(0, 0.2, 240, 720, 0.6f, Wave::Sine, {0.005, 4});
       b.AddNoise(0, 0.06, 1500, 600, 0.3f, {0.002, 5}, random, 200);
     }},
    // A monster dies: a falling growl that crumbles.
    {27, 0.55, 0.8f,
     [](ToneBuffer& b, ToneRandom& random) {
       b.AddTone(0, 0.45, 380, 80, 0.5f, Wave::Square, {0.005, 3}, 18, 0.08);
       b.AddNoise(0.05, 0.48, 1400, 200, 0.6f, {0.02, 4}, random, 60);
     }},
};

// Anything without a recipe of its own sounds like the unused sound 4.
constexpr int32_t SoftTickId = 4;

const SoundRecipe* FindSound(int32_t id) {
  for (const SoundRecipe& recipe : SoundRecipes) {
    if (recipe.id == id) return &recipe;
  }
  return nullptr;
}

}  // namespace

ToneBuffer SoundEffects::Make(int32_t id, int sampleRate) {
  ToneRandom random(0x50554E44u + static_cast<uint32_t>(id) * 7919u);
  for (const SkillRecipe& recipe : SkillRecipes) {
    if (recipe.id != id) continue;
    // The character-slot entrance (26) also plays as the skill of template 25:
    // a longer, brighter chime.
    ToneBuffer b(sampleRate, id == 26 ? 0.75 : 0.65);
    Skill(b, recipe.kind, recipe.pitch, random);
    b.Normalize(0.8f);
    return b;
  }
  const SoundRecipe* recipe = FindSound(id);
  if (recipe == nullptr) recipe = FindSound(SoftTickId);
  ToneBuffer b(sampleRate, recipe->seconds);
  recipe->paint(b, random);
  b.Normalize(recipe->peak);
  return b;
}

}  // namespace Nuvero::Tools
