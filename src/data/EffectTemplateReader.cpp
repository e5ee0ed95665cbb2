// The effect and frame blocks shared by the game data file, the template update message and the
// supplemental data. Each builds a whole new table; an empty block never erases a filled one.
#include <memory>

#include "data/DataCenter.h"
#include "data/GameDataCount.h"
#include "core/DataReader.h"
#include "data/AnimEffectTemplate.h"
#include "data/CompositeEffectTemplate.h"
#include "data/ProjectileEffectTemplate.h"
#include "data/SkillEffectTemplate.h"

namespace Nuvero::Game {

namespace {

// The readers call this only after their whole block has parsed, so an exception from a bad count
// midway leaves the previous table untouched.
template <typename Table>
void InstallUnlessEmpty(Table& table, Table read) {
  if (!read.empty()) table = std::move(read);
}

// The count is a signed byte, so a list holds at most 127 values and a stored byte of 128 or more
// arrives negative and throws. Each value takes two bytes: with 9 bytes left, a count of 5 fails
// because 9 / 2 gives 4.
std::vector<int16_t> ReadShorts(DataReader& reader, int8_t count, const char* what) {
  const size_t n = GameDataCount::Check(reader, count, 2, what);
  std::vector<int16_t> values(n);
  for (auto& value : values) value = reader.dis->ReadInt16();
  return values;
}

}  // namespace

void DataCenter::ReadCharFrameSequences(DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadSByte(), 1, "charFrameSequences");
  std::vector<std::vector<uint8_t>> sequences(n);
  for (auto& sequence : sequences) {
    // A sequence of length zero is valid and keeps its place, so the indexes of later sequences do
    // not shift.
    sequence.resize(GameDataCount::Check(reader, in.ReadSByte(), 1, "frame sequence"));
    for (auto& frame : sequence) frame = in.ReadByte();
  }
  InstallUnlessEmpty(charFrameSequences, std::move(sequences));
}

void DataCenter::ReadProjectileEffects(DataReader& reader) {
  auto& in = *reader.dis;
  // The smallest record has 8 bytes: six one-byte fields, the head frame count and the trail
  // count. With 100 bytes left, a count above 12 throws before the table is allocated.
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 8, "projectileEffectTemplates");
  std::vector<std::shared_ptr<ProjectileEffectTemplate>> templates(n);
  for (auto& slot : templates) {
    auto t = std::make_shared<ProjectileEffectTemplate>();
    t->moveType = in.ReadSByte();
    t->trailSpacing = in.ReadSByte();
    t->speed = in.ReadSByte();
    t->trailHeadGap = in.ReadSByte();
    t->isHeadSpinning = in.ReadBoolean();
    t->isTrailSpinning = in.ReadBoolean();
    t->headFrames = ReadShorts(reader, in.ReadSByte(), "projectile head frames");
    const size_t trails = GameDataCount::Check(reader, in.ReadSByte(), 1, "projectile trails");
    t->trailFrames.resize(trails);
    // Trails may differ in length, since each one starts with its own count byte.
    for (auto& trail : t->trailFrames) trail = ReadShorts(reader, in.ReadSByte(), "projectile trail");
    slot = t;
  }
  InstallUnlessEmpty(projectileEffectTemplates, std::move(templates));
}

void DataCenter::ReadAnimEffects(DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 2, "animEffectTemplates");
  std::vector<std::shared_ptr<AnimEffectTemplate>> templates(n);
  for (auto& slot : templates) {
    auto t = std::make_shared<AnimEffectTemplate>();
    t->layer = in.ReadSByte();
    // This count is read unsigned, so up to 255 frames are possible. A frame needs at least 3
    // bytes, a two-byte image id and the code byte.
    t->frames.resize(GameDataCount::Check(reader, in.ReadByte(), 3, "anim effect frames"));
    for (auto& frame : t->frames) {
      frame.imageId = in.ReadInt16();
      // The code decides how many bytes follow, so both tests must match it or all later reads go
      // out of step. Code 23 gives transform 3 and only a Y offset; code 35 gives transform 5 and
      // both. An offset that is not sent keeps its default.
      const OffsetCode code = OffsetCode::Decode(in.ReadSByte());
      frame.transform = code.base;
      if (code.hasX) frame.offsetX = in.ReadInt16();
      if (code.hasY) frame.offsetY = in.ReadInt16();
    }
    slot = t;
  }
  InstallUnlessEmpty(animEffectTemplates, std::move(templates));
}

void DataCenter::ReadCompositeEffects(DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 2, "compositeEffectTemplates");
  std::vector<std::shared_ptr<CompositeEffectTemplate>> templates(n);
  for (auto& slot : templates) {
    auto t = std::make_shared<CompositeEffectTemplate>();
    t->tintMode = in.ReadSByte();
    // A part takes at least 4 bytes: the two-byte effect id, the start frame and the code.
    t->parts.resize(GameDataCount::Check(reader, in.ReadByte(), 4, "composite effect parts"));
    for (auto& part : t->parts) {
      part.animEffectId = in.ReadInt16();
      part.startFrame = in.ReadSByte();
      const OffsetCode code = OffsetCode::Decode(in.ReadSByte());
      // Offsets are single signed bytes here, unlike the two-byte offsets of ReadAnimEffects, so
      // they range from -128 to 127.
      if (code.hasX) part.offsetX = in.ReadSByte();
      if (code.hasY) part.offsetY = in.ReadSByte();
      // The base serves only as a yes or no: code 10 means an X offset without the flag, code 11
      // the same offset with it.
      part.extraFlag = code.base != 0;
    }
    slot = t;
  }
  InstallUnlessEmpty(compositeEffectTemplates, std::move(templates));
}

void DataCenter::ReadSkillEffects(DataReader& reader) {
  auto& in = *reader.dis;
  const int16_t count = in.ReadInt16();
  // Unlike in the other tables, a negative count is no error here: it is treated as an empty block
  // and the current table stays.
  if (count <= 0) return;
  // Six bytes are the least per record: two ids of two bytes, the anchor mode and the variant
  // count.
  GameDataCount::Check(reader, count, 6, "skillEffectTemplates");
  std::map<int16_t, std::shared_ptr<SkillEffectTemplate>> templates;
  for (int16_t i = 0; i < count; ++i) {
    auto t = std::make_shared<SkillEffectTemplate>();
    t->skillTemplateId = in.ReadInt16();
    t->hitEffectId = in.ReadInt16();
    t->hitAnchorMode = in.ReadSByte();
    t->frames.resize(GameDataCount::Check(reader, in.ReadByte(), 1, "skill effect variants"));
    for (auto& variant : t->frames) {
      variant.resize(GameDataCount::Check(reader, in.ReadByte(), 2, "skill effect frames"));
      for (auto& frame : variant) {
        frame.casterFrame = in.ReadSByte();
        // The first offset of the code is an effect, the second a projectile.
        const OffsetCode code = OffsetCode::Decode(in.ReadSByte());
        frame.flags = code.base;
        // Each present half adds four bytes, a two-byte id and two one-byte offsets. Code 31
        // therefore sets flags to 1 and is followed by eight bytes, the effect first.
        if (code.hasX) {
          frame.effectId = in.ReadInt16();
          frame.effectOffsetX = in.ReadSByte();
          frame.effectOffsetY = in.ReadSByte();
        }
        if (code.hasY) {
          frame.projectileId = in.ReadInt16();
          frame.projectileOffsetX = in.ReadSByte();
          frame.projectileOffsetY = in.ReadSByte();
        }
      }
    }
    // Records are keyed by skill template id, so a repeated id replaces the earlier record and the
    // map can end up smaller than the count.
    templates[t->skillTemplateId] = t;
  }
  InstallUnlessEmpty(skillEffectTemplates, std::move(templates));
}

// The blocks carry no tags, so this order is the format itself. Data that ends early leaves the
// later tables as they were, and a single leftover byte is not read once fewer than two remain. If
// a block throws, the ones before it stay installed.
void DataCenter::ReadEffectBlocks(DataReader& reader) {
  if (reader.dis->Available() >= 2) ReadCharFrameSequences(reader);
  if (reader.dis->Available() >= 2) ReadProjectileEffects(reader);
  if (reader.dis->Available() >= 2) ReadAnimEffects(reader);
  if (reader.dis->Available() >= 2) ReadCompositeEffects(reader);
  if (reader.dis->Available() >= 2) ReadSkillEffects(reader);
  if (reader.dis->Available() >= 2) ReadWayPoints(reader);
}

}  // namespace Nuvero::Game
