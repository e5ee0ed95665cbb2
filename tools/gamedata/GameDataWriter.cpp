/*
 * Turns a world description into the bytes of three layouts: the whole data file, a supplemental
 * file and the body of a template update. For each of them one DataWriter is filled from front to
 * back, and the helpers append to it, so the order of the calls is the layout. Tables carry a
 * count but no tag or byte length, so a field added, dropped or written in another width shifts
 * everything behind it. Options, effects, items, frame sequences and the effect blocks go through
 * helpers shared between layouts, so a change in one of those reaches more than one stream.
 */
#include "gamedata/GameDataWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/DataWriter.h"
#include "core/Zlib.h"
#include "gamedata/TableCount.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;
using World = GameDataDescription;

// The max has to match the width of the count being written: 127 or 255 for a byte, 32767 for a
// short. The text names the table being counted.
int Count(size_t size, size_t max, const char* what) {
  return TableCount(size, max, what);
}
// There are two limits for one-byte counts because a byte can be read as signed or unsigned: a
// count of 200 fits in 255 but comes back as -56 when read as signed.
constexpr size_t kSByte = 127, kUByte = 255, kShort = 32767;

// The code byte of a base value and the offsets that follow it.
int OffsetCode(int base, bool x, bool y) {
  // The tens tell which optional fields follow and the units keep the base: base 3 with only y
  // gives 23, with both 33. This needs a base of 0 to 9, since 12 with no offsets would be the
  // same byte as 2 with x. The highest code is then 39, which fits a signed byte.
  return base + (x && y ? 30 : y ? 20 : x ? 10 : 0);
}

// A one-byte count and two bytes for each value, so an empty list is a single 0 byte.
void WriteShorts(DataWriter& w, const std::vector<int16_t>& values, const char* what) {
  w.WriteByte(Count(values.size(), kSByte, what));
  for (int16_t v : values) w.WriteShort(v);
}

// No pack number is written, so a pack is known by its place and an empty one must still write its
// zero count. An entry takes 8 bytes (2 + 1 + 1 + 2 + 2), so a pack of three takes 2 + 24 = 26.
void WriteImageIndex(DataWriter& w, const std::vector<std::vector<World::ImageEntry>>& packs) {
  w.WriteShort(Count(packs.size(), kShort, "image packs"));
  for (const auto& pack : packs) {
    w.WriteShort(Count(pack.size(), kShort, "pack entries"));
    for (const auto& e : pack) {
      w.WriteShort(e.imageId);
      w.WriteByte(e.byte1);
      w.WriteByte(e.byte2);
      w.WriteShort(e.width);
      w.WriteShort(e.height);
    }
  }
}

// Has its own count and image ids, so its rows need not follow the order of the packs written
// before it.
void WriteImageSizes(DataWriter& w, const std::vector<World::ImageSize>& sizes) {
  w.WriteShort(Count(sizes.size(), kShort, "image sizes"));
  for (const auto& s : sizes) {
    w.WriteShort(s.imageId);
    w.WriteShort(s.width);
    w.WriteShort(s.height);
  }
}

// The row's position is the option id, so an unused id needs a filler row: 400 rows give ids 0 to
// 399.
void WriteOptions(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.options.size(), kShort, "options"));
  for (const auto& o : world.options) {
    w.WriteUTF(o.name);
    w.WriteByte(o.type);
    w.WriteByte(o.level);
    w.WriteUTF(o.strOption);
  }
}

// The one-byte count stops at 127, so the highest effect id is 126, while options and items have
// two-byte counts.
void WriteEffects(DataWriter& w, const World& world) {
  w.WriteByte(Count(world.effects.size(), kSByte, "status effects"));
  for (const auto& e : world.effects) {
    w.WriteUTF(e.name);
    w.WriteUTF(e.detail);
    w.WriteByte(e.type);
    w.WriteShort(e.idIcon);
    w.WriteShort(e.idMob);
  }
}

// The calls follow the member order of Item, but nothing ties the two together: a new member is
// not in the file until it gets a call here.
void WriteItems(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.items.size(), kShort, "items"));
  for (const auto& i : world.items) {
    w.WriteUTF(i.name);
    w.WriteUTF(i.detail);
    w.WriteBoolean(i.isXepChong);
    w.WriteByte(i.gioiTinh);
    w.WriteByte(i.type);
    w.WriteByte(i.idClass);
    w.WriteShort(i.idIcon);
    w.WriteByte(i.levelNeed);
    w.WriteShort(i.taiPhuNeed);
    w.WriteShort(i.idMob);
    w.WriteShort(i.idChar);
  }
}

// Serves both the world's own sequences and those of each body. Both levels have one-byte counts,
// so {{1, 2}, {}} becomes 2, 2, 1, 2, 0.
void WriteFrameSequences(DataWriter& w, const std::vector<std::vector<uint8_t>>& sequences) {
  w.WriteByte(Count(sequences.size(), kSByte, "frame sequences"));
  for (const auto& sequence : sequences) {
    w.WriteByte(Count(sequence.size(), kSByte, "sequence frames"));
    for (uint8_t frame : sequence) w.WriteByte(frame);
  }
}

void WriteProjectiles(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.projectiles.size(), kShort, "projectiles"));
  for (const auto& p : world.projectiles) {
    w.WriteByte(p.moveType);
    w.WriteByte(p.trailSpacing);
    w.WriteByte(p.speed);
    w.WriteByte(p.trailHeadGap);
    w.WriteBoolean(p.isHeadSpinning);
    w.WriteBoolean(p.isTrailSpinning);
    WriteShorts(w, p.headFrames, "head frames");
    // Trails are counted twice, once for the list and once inside each trail: trails of one and
    // three frames write 2, then 1 and one short, then 3 and three shorts.
    w.WriteByte(Count(p.trailFrames.size(), kSByte, "trails"));
    for (const auto& trail : p.trailFrames) WriteShorts(w, trail, "trail frames");
  }
}

void WriteAnims(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.anims.size(), kShort, "animated effects"));
  for (const auto& a : world.anims) {
    w.WriteByte(a.layer);
    w.WriteByte(Count(a.frames.size(), kUByte, "animation frames"));
    for (const auto& f : a.frames) {
      w.WriteShort(f.imageId);
      // A zero offset is left out and the code byte says so. The same two flags must drive both
      // the code and the writes below, or the code would announce shorts that are not there.
      // Transform 2 with offset (0, -5) writes 22 and then only -5.
      const bool x = f.offsetX != 0, y = f.offsetY != 0;
      w.WriteByte(OffsetCode(f.transform, x, y));
      if (x) w.WriteShort(f.offsetX);
      if (y) w.WriteShort(f.offsetY);
    }
  }
}

void WriteComposites(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.composites.size(), kShort, "composite effects"));
  for (const auto& c : world.composites) {
    w.WriteByte(c.tintMode);
    w.WriteByte(Count(c.parts.size(), kUByte, "composite parts"));
    for (const auto& p : c.parts) {
      w.WriteShort(p.animEffectId);
      w.WriteByte(p.startFrame);
      const bool x = p.offsetX != 0, y = p.offsetY != 0;
      // The scheme of the animation frames with the flag as its base and one-byte offsets: a set
      // flag with offset (4, 0) writes 11, then 4.
      w.WriteByte(OffsetCode(p.extraFlag ? 1 : 0, x, y));
      if (x) w.WriteByte(p.offsetX);
      if (y) w.WriteByte(p.offsetY);
    }
  }
}

void WriteSkillEffects(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.skillEffects.size(), kShort, "skill effects"));
  for (const auto& s : world.skillEffects) {
    w.WriteShort(s.skillTemplateId);
    w.WriteShort(s.hitEffectId);
    w.WriteByte(s.hitAnchorMode);
    w.WriteByte(Count(s.variants.size(), kUByte, "skill effect variants"));
    for (const auto& variant : s.variants) {
      w.WriteByte(Count(variant.size(), kUByte, "skill effect frames"));
      for (const auto& f : variant) {
        w.WriteByte(f.casterFrame);
        // The effect takes the place of x and the projectile that of y, so flags 4 with only a
        // projectile gives 24. The code does not tell the order when both are present, so the
        // effect must go first. Inside a block the offsets are written even when they are 0.
        w.WriteByte(OffsetCode(f.flags, f.hasEffect, f.hasProjectile));
        if (f.hasEffect) {
          w.WriteShort(f.effectId);
          w.WriteByte(f.effectOffsetX);
          w.WriteByte(f.effectOffsetY);
        }
        if (f.hasProjectile) {
          w.WriteShort(f.projectileId);
          w.WriteByte(f.projectileOffsetX);
          w.WriteByte(f.projectileOffsetY);
        }
      }
    }
  }
}

void WriteWaypoints(DataWriter& w, const World& world) {
  // The file keeps each arrival point with its own map, while a row holds both arrivals at its
  // end. So after map A and its zone (0 to 4) comes the arrival on A (10, 11), then map B and its
  // zone (5 to 9) and the arrival on B (12, 13). Each index must appear once, or a value is lost
  // or doubled.
  static constexpr size_t kFileOrder[14] = {0, 1, 2, 3, 4, 10, 11, 5, 6, 7, 8, 9, 12, 13};
  w.WriteShort(Count(world.waypoints.size(), kShort, "waypoints"));
  for (const auto& row : world.waypoints) {
    for (size_t index : kFileOrder) w.WriteShort(row[index]);
  }
}

void WriteBodies(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.bodies.size(), kShort, "bodies"));
  for (const auto& b : world.bodies) {
    w.WriteShort(b.width);
    w.WriteShort(b.height);
    WriteFrameSequences(w, b.sequences);
    // A frame without parts still writes its zero count, which keeps the frames after it at their
    // index.
    w.WriteByte(Count(b.frames.size(), kSByte, "body frames"));
    for (const auto& frame : b.frames) {
      w.WriteByte(Count(frame.size(), kSByte, "body frame parts"));
      for (const auto& p : frame) {
        w.WriteShort(p.imageId);
        const bool x = p.offsetX != 0, y = p.offsetY != 0;
        // Coded like an animation frame, with two-byte offsets. The code is worked out for each
        // part, as parts of one frame can differ in the offsets they carry.
        w.WriteByte(OffsetCode(p.transform, x, y));
        if (x) w.WriteShort(p.offsetX);
        if (y) w.WriteShort(p.offsetY);
      }
    }
  }
}

// The form of the tables with a four-byte count, capped at 50000, more than a signed short count
// could hold. The callback writes one value and so decides its width; for an empty list it is not
// called and only the count 0 is written.
template <typename T, typename WriteOne>
void WriteCounted(DataWriter& w, const std::vector<T>& values, WriteOne writeOne) {
  w.WriteInt(Count(values.size(), 50000, "counted array"));
  for (const auto& v : values) writeOne(v);
}

void WriteInts(DataWriter& w, const std::vector<int32_t>& values) {
  WriteCounted(w, values, [&](int32_t v) { w.WriteInt(v); });
}

// Eight bytes a value, which lets points and exps go past the int range.
void WriteLongs(DataWriter& w, const std::vector<int64_t>& values) {
  WriteCounted(w, values, [&](int64_t v) { w.WriteLong(v); });
}

// The data file, the supplemental file and the template update all contain these blocks in this
// order, so adding or moving one here changes all three.
void WriteEffectBlocks(DataWriter& w, const World& world) {
  WriteProjectiles(w, world);
  WriteAnims(w, world);
  WriteComposites(w, world);
  WriteSkillEffects(w, world);
  WriteWaypoints(w, world);
}

// Writes sections 1 to 10, from the avatar icons to the items. It must run first on a new writer,
// as the file has nothing in front of the icons.
void WriteFirstSections(DataWriter& w, const World& world) {
  w.WriteByte(Count(world.avatarIcons.size(), kSByte, "avatar icons"));
  for (int16_t icon : world.avatarIcons) w.WriteShort(icon);

  w.WriteByte(Count(world.elementNames.size(), kSByte, "element names"));
  for (const auto& name : world.elementNames) w.WriteUTF(name);

  w.WriteByte(Count(world.classes.size(), kSByte, "classes"));
  for (const auto& c : world.classes) {
    w.WriteUTF(c.name);
    w.WriteByte(c.classId);
    w.WriteShort(c.extraId);
  }

  w.WriteByte(Count(world.achievements.size(), kUByte, "achievements"));
  for (const auto& a : world.achievements) {
    w.WriteByte(a.id);
    w.WriteUTF(a.name);
    // The braces give the file order. The values must share one type for the loop to compile, so a
    // member of another width needs a call of its own.
    for (int32_t v : {a.requiredCount, a.amountExp, a.amountVangKhoa, a.amountBac, a.amountBacKhoa})
      w.WriteInt(v);
    w.WriteUTF(a.strItem);
  }

  w.WriteShort(Count(world.quests.size(), kShort, "quests"));
  for (const auto& q : world.quests) {
    w.WriteUTF(q.name);
    for (int16_t v : {q.levelNeed, q.idNpc, q.idMap, q.x, q.y}) w.WriteShort(v);
    w.WriteUTF(q.STR1);
    w.WriteUTF(q.STR2);
    w.WriteUTF(q.STR3);
    for (int32_t v : {q.amountExp, q.amountVangKhoa, q.amountBac, q.amountBacKhoa}) w.WriteInt(v);
    w.WriteUTF(q.strItem);
    // The steps sit inside the quest's row, and the next quest's name follows the last step
    // directly. A quest without steps ends with a 0 byte.
    w.WriteByte(Count(q.steps.size(), kSByte, "quest steps"));
    for (const auto& s : q.steps) {
      w.WriteByte(s.id);
      w.WriteUTF(s.name);
      for (int16_t v : {s.idItem, s.idNpc, s.idMob, s.idMap, s.x, s.y, s.require}) w.WriteShort(v);
      w.WriteUTF(s.STR);
      w.WriteUTF(s.STR_ITEM);
    }
  }

  w.WriteByte(Count(world.dailyTasks.size(), kUByte, "daily tasks"));
  for (const auto& t : world.dailyTasks) {
    w.WriteByte(t.id);
    w.WriteUTF(t.name);
    w.WriteShort(t.requiredCount);
  }

  w.WriteShort(Count(world.maps.size(), kShort, "maps"));
  for (const auto& m : world.maps) {
    w.WriteUTF(m.name);
    w.WriteByte(m.typeBlockMap);
    w.WriteByte(m.type);
  }

  WriteOptions(w, world);
  WriteEffects(w, world);
  WriteItems(w, world);
}

// Carries on with sections 11 to 21, from the mobs to the appearance tables, on the same writer.
void WriteMiddleSections(DataWriter& w, const World& world) {
  w.WriteShort(Count(world.mobs.size(), kShort, "mobs"));
  for (const auto& m : world.mobs) {
    w.WriteShort(m.level);
    w.WriteUTF(m.name);
    w.WriteUTF(m.detail);
    w.WriteByte(m.speedMove);
    w.WriteByte(m.type);
    w.WriteByte(m.speedMoveByte);
    w.WriteByte(m.levelBoss);
    w.WriteShort(m.indexData);
    w.WriteShort(m.timeThuHoach);
    w.WriteUTF(m.attackEffects);
    w.WriteUTF(m.impactEffects);
  }

  w.WriteShort(Count(world.npcs.size(), kShort, "npcs"));
  for (const auto& n : world.npcs) {
    w.WriteUTF(n.name);
    w.WriteUTF(n.detail);
    w.WriteShort(n.indexData);
    w.WriteInt(n.hp);
    w.WriteInt(n.mp);
    w.WriteShort(n.unknownShort);
  }

  w.WriteShort(Count(world.skillTemplates.size(), kShort, "skill templates"));
  for (const auto& s : world.skillTemplates) {
    w.WriteUTF(s.name);
    w.WriteUTF(s.detail);
    w.WriteShort(s.levelNeed);
    w.WriteByte(s.idChar);
    w.WriteByte(s.levelMax);
    w.WriteByte(s.type);
    w.WriteShort(s.idIcon);
  }
  w.WriteShort(Count(world.skills.size(), kShort, "skills"));
  for (const auto& s : world.skills) {
    w.WriteShort(s.id);
    w.WriteShort(s.idTemplate);
    w.WriteByte(s.level);
    w.WriteByte(s.levelNeed);
    w.WriteShort(s.mpUse);
    w.WriteInt(s.coolDown);
    w.WriteShort(s.rangeNgang);
    w.WriteShort(s.rangeDoc);
    w.WriteByte(s.maxTarget);
    w.WriteUTF(s.strOptions);
  }

  w.WriteByte(Count(world.clanSkills.size(), kUByte, "clan skills"));
  for (const auto& s : world.clanSkills) {
    w.WriteUTF(s.name);
    w.WriteUTF(s.detail);
    w.WriteByte(s.levelNeed);
    w.WriteUTF(s.strOptions);
    w.WriteShort(s.idIcon);
    w.WriteInt(s.moneyBuy);
  }

  w.WriteByte(Count(world.bodyItemTypes.size(), kSByte, "body item types"));
  for (int8_t type : world.bodyItemTypes) w.WriteByte(type);

  // Two pairs of packs and sizes, client first and then char. Both pairs have the same shape, so
  // swapping them would still give a readable file, with the wrong images in each.
  WriteImageIndex(w, world.clientImagePacks);
  WriteImageSizes(w, world.clientImageSizes);
  WriteImageIndex(w, world.charImagePacks);
  WriteImageSizes(w, world.charImageSizes);

  w.WriteByte(Count(world.worldMapNodes.size(), kUByte, "world map nodes"));
  for (const auto& n : world.worldMapNodes) {
    w.WriteShort(n.mapId);
    w.WriteShort(n.x);
    w.WriteShort(n.y);
    w.WriteByte(n.unusedByte);
  }

  WriteFrameSequences(w, world.frameSequences);

  // One frame count is stored for all layers, so the longest must be found before the first layer
  // is written. Layers of two and five frames give a count of 5, and the shorter one gets three
  // empty frames. With no layers the count is 0.
  size_t framesPerLayer = 0;
  for (const auto& layer : world.partLayers) framesPerLayer = std::max(framesPerLayer, layer.frames.size());
  w.WriteByte(Count(framesPerLayer, kUByte, "frames per layer"));
  w.WriteShort(Count(world.partLayers.size(), kShort, "part layers"));
  for (const auto& layer : world.partLayers) {
    w.WriteByte(layer.layerType);
    for (size_t f = 0; f < framesPerLayer; ++f) {
      const World::PartFrame frame = f < layer.frames.size() ? layer.frames[f] : World::PartFrame{};
      w.WriteShort(frame.imageId);
      // An empty frame is only its two-byte id, so a transform or offset set on it is dropped. The
      // loop goes on to the next frame, as an empty one may stand in the middle of a layer.
      if (frame.imageId == 0) continue;
      w.WriteByte(frame.transform);
      w.WriteByte(frame.zOrder);
      w.WriteByte(frame.offsetX);
      w.WriteByte(frame.offsetY);
    }
  }

  w.WriteShort(Count(world.partLayerGroups.size(), kShort, "part layer groups"));
  for (const auto& group : world.partLayerGroups) WriteShorts(w, group, "group layers");

  w.WriteShort(Count(world.appearances.size(), kShort, "appearance tables"));
  for (const auto& a : world.appearances) {
    for (const auto& list : a.lists) w.WriteUTF(list);
  }
}

// Ends the stream with sections 22 to 30, of which the last may be absent.
void WriteLastSections(DataWriter& w, const World& world) {
  WriteEffectBlocks(w, world);
  WriteBodies(w, world);

  w.WriteByte(Count(world.serverGroups.size(), kSByte, "server groups"));
  for (const auto& group : world.serverGroups) {
    w.WriteUTF(group.name);
    w.WriteByte(Count(group.servers.size(), kSByte, "servers"));
    for (const auto& s : group.servers) {
      w.WriteShort(s.id);
      w.WriteUTF(s.name);
      w.WriteUTF(s.address);
      w.WriteShort(s.port);
      w.WriteShort(s.checkPort);
    }
  }
  // Shorts behind a four-byte count, so WriteShorts, with its one-byte count, does not fit here.
  WriteCounted(w, world.idTable, [&](int16_t v) { w.WriteShort(v); });

  // From here to the exps, lists follow one another with only their place to tell them apart: four
  // of ints, four of longs, one of ints, two of strings and one of longs. An empty list still
  // writes its count, which holds its place.
  WriteInts(w, world.bacKhoaGhepDa);
  WriteInts(w, world.bacKhoaUpgradeVuKhi);
  WriteInts(w, world.bacKhoaUpgradeTrangBi);
  WriteInts(w, world.bacKhoaUpgradePhuKien);
  WriteLongs(w, world.pointGhepDa);
  WriteLongs(w, world.pointUpgradeVuKhi);
  WriteLongs(w, world.pointUpgradeTrangBi);
  WriteLongs(w, world.pointUpgradePhuKien);
  WriteInts(w, world.ngocKhamUpgrade);
  for (const auto& list : world.treoCho)
    WriteCounted(w, list, [&](const std::u16string& v) { w.WriteUTF(v); });
  WriteLongs(w, world.exps);

  w.WriteByte(Count(world.giftWheel.size(), kSByte, "gift wheel lists"));
  // Each inner list has a four-byte count under the one-byte outer count: lists of three and zero
  // values take 1 + 4 + 12 + 4 = 21 bytes.
  for (const auto& list : world.giftWheel) WriteInts(w, list);

  w.WriteByte(Count(world.beastSkills.size(), kSByte, "beast skills"));
  for (const auto& s : world.beastSkills) {
    w.WriteByte(s.id);
    w.WriteUTF(s.name);
    w.WriteUTF(s.detail);
    w.WriteByte(s.levelNeed);
    w.WriteUTF(s.strOptions);
    w.WriteShort(s.idIcon);
  }

  // Nothing marks a missing value; the file simply ends after the beast skills. Anything written
  // behind this byte would be taken for it when it is unset.
  if (world.typeArr) w.WriteByte(*world.typeArr);
}

}  // namespace

// Each call starts a new writer, so nothing carries over from one world to the next. The three
// parts join without a separator and must keep this order.
std::vector<uint8_t> GameDataWriter::Write(const GameDataDescription& world) {
  DataWriter w;
  WriteFirstSections(w, world);
  WriteMiddleSections(w, world);
  WriteLastSections(w, world);
  return w.ToByteArray();
}

std::vector<uint8_t> GameDataWriter::WriteSupplemental(const GameDataDescription& world) {
  DataWriter w;
  WriteFrameSequences(w, world.frameSequences);
  WriteEffectBlocks(w, world);
  return w.ToByteArray();
}

// The tail, from the frame sequences on, is byte for byte what WriteSupplemental gives for the
// same world, so a change of order there has to be repeated here.
std::vector<uint8_t> GameDataWriter::WriteTemplateUpdate(const GameDataDescription& world) {
  DataWriter w;
  WriteOptions(w, world);
  WriteEffects(w, world);
  WriteItems(w, world);
  WriteFrameSequences(w, world.frameSequences);
  WriteEffectBlocks(w, world);
  return w.ToByteArray();
}

// Takes a finished stream; the three writers above return theirs uncompressed.
std::vector<uint8_t> GameDataWriter::Compress(const std::vector<uint8_t>& bytes) {
  return Game::Zlib::Compress(bytes, Game::Zlib::BestCompression);
}

}  // namespace Nuvero::Tools
