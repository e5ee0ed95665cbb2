/*
 * Holds the tables of a game world as plain values, with no checks or logic of its own. Code that
 * builds a world fills the vectors at the bottom; the writer then walks them, choosing the file
 * width of each field and putting counts before the tables. Nested vectors, such as quest steps or
 * skill effect variants, become counted lists inside their parent's row. Where rows carry no id,
 * their place in the vector is the id, so a row may be replaced or appended, but inserting or
 * removing one shifts the ids after it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// A whole game world described in code: every table of the game data file, in file order. The
// game-data writer turns it into the file's bytes; ids are positions unless a field says so.
struct GameDataDescription {
  struct ClassName {
    std::u16string name;
    int8_t classId = 0;
    int16_t extraId = 0;
  };
  struct Achievement {
    int8_t id = 0;
    std::u16string name;
    int32_t requiredCount = 0, amountExp = 0, amountVangKhoa = 0, amountBac = 0, amountBacKhoa = 0;
    std::u16string strItem;
  };
  struct Step {
    int8_t id = 0;
    std::u16string name;
    int16_t idItem = 0, idNpc = 0, idMob = 0, idMap = 0, x = 0, y = 0, require = 0;
    std::u16string STR, STR_ITEM;
  };
  struct Quest {
    std::u16string name;
    int16_t levelNeed = 0, idNpc = 0, idMap = 0, x = 0, y = 0;
    std::u16string STR1, STR2, STR3;
    int32_t amountExp = 0, amountVangKhoa = 0, amountBac = 0, amountBacKhoa = 0;
    std::u16string strItem;
    // At most 127 steps, as the writer puts a one-byte count in front of them, right after
    // strItem.
    std::vector<Step> steps;
  };
  struct DailyTask {
    int8_t id = 0;
    std::u16string name;
    int16_t requiredCount = 0;
  };
  struct Map {
    std::u16string name;
    uint8_t typeBlockMap = 0;
    int8_t type = 0;
  };
  struct Option {
    std::u16string name;
    int8_t type = 0, level = 0;
    std::u16string strOption;
  };
  struct Effect {
    std::u16string name, detail;
    uint8_t type = 0;
    int16_t idIcon = 0, idMob = 0;
  };
  // The sample goods fill this by position, so member order matters: {name, detail, false, 2, 1,
  // 1, Blade, 5, 0, 0, 0} sets gioiTinh 2, type 1, idClass 1, idIcon Blade and levelNeed 5.
  struct Item {
    std::u16string name, detail;
    bool isXepChong = false;
    int8_t gioiTinh = 0, type = 0, idClass = 0;
    int16_t idIcon = 0;
    uint8_t levelNeed = 0;
    uint16_t taiPhuNeed = 0;
    int16_t idMob = 0, idChar = 0;
  };
  struct Mob {
    int16_t level = 0;
    std::u16string name, detail;
    uint8_t speedMove = 0;
    int8_t type = 0, speedMoveByte = 0, levelBoss = 0;
    int16_t indexData = 0, timeThuHoach = 0;
    // Comma-separated effect ids, written as they stand.
    std::u16string attackEffects = u"0", impactEffects = u"0";
  };
  struct Npc {
    std::u16string name, detail;
    int16_t indexData = 0;
    int32_t hp = 0, mp = 0;
    // Written for each npc whatever its value, because the next row starts right after it.
    int16_t unknownShort = 0;
  };
  struct SkillTemplate {
    std::u16string name, detail;
    int16_t levelNeed = 0;
    int8_t idChar = 0, levelMax = 0, type = 0;
    int16_t idIcon = 0;
  };
  struct Skill {
    // A skill states its own id and its template's, so its place in the vector does not number it.
    int16_t id = 0, idTemplate = 0;
    int8_t level = 0;
    uint8_t levelNeed = 0;
    int16_t mpUse = 0;
    int32_t coolDown = 0;
    int16_t rangeNgang = 0, rangeDoc = 0;
    int8_t maxTarget = 0;
    std::u16string strOptions;
  };
  struct ClanSkill {
    std::u16string name, detail;
    uint8_t levelNeed = 0;
    std::u16string strOptions;
    int16_t idIcon = 0;
    int32_t moneyBuy = 0;
  };
  struct ImageEntry {
    int16_t imageId = 0;
    uint8_t byte1 = 0, byte2 = 0;
    int16_t width = 0, height = 0;
  };
  struct ImageSize {
    int16_t imageId = 0, width = 0, height = 0;
  };
  struct WorldMapNode {
    int16_t mapId = 0, x = 0, y = 0;
    // Still written, which keeps a node at seven bytes: three shorts and this one.
    int8_t unusedByte = 0;
  };
  // Image id 0 is an empty frame and carries nothing more.
  struct PartFrame {
    int16_t imageId = 0;
    // The transform has a byte to itself here, not shared with an offset code, and the offsets are
    // single signed bytes, -128 to 127.
    int8_t transform = 0, zOrder = 0, offsetX = 0, offsetY = 0;
  };
  struct PartLayer {
    int8_t layerType = 0;
    // Layers shorter than the longest are padded with empty frames.
    std::vector<PartFrame> frames;
  };
  struct Appearance {
    // Three strings in a row with no count in the file, so the size of the array is part of the
    // format.
    std::array<std::u16string, 3> lists;
  };
  struct Projectile {
    int8_t moveType = 0, trailSpacing = 0, speed = 0, trailHeadGap = 0;
    bool isHeadSpinning = false, isTrailSpinning = false;
    std::vector<int16_t> headFrames;
    // One inner list per trail, up to 127 trails of up to 127 frames each.
    std::vector<std::vector<int16_t>> trailFrames;
  };
  // The offsets that are not 0 are written after the code byte.
  struct AnimFrame {
    int16_t imageId = 0;
    // Keep to 0 to 9: the writer adds 10, 20 or 30 to it to tell which offsets follow.
    int8_t transform = 0;
    int16_t offsetX = 0, offsetY = 0;
  };
  struct Anim {
    int8_t layer = 0;
    std::vector<AnimFrame> frames;
  };
  struct CompositePart {
    int16_t animEffectId = 0;
    int8_t startFrame = 0;
    // Becomes 0 or 1 in the code byte that also announces the offsets.
    bool extraFlag = false;
    int8_t offsetX = 0, offsetY = 0;
  };
  struct Composite {
    int8_t tintMode = 0;
    std::vector<CompositePart> parts;
  };
  struct SkillFrame {
    int8_t casterFrame = 0;
    // 0 to 9.
    int8_t flags = 0;
    // When false, effectId and its two offsets are not written, whatever they hold. hasProjectile
    // does the same for the projectile fields.
    bool hasEffect = false;
    int16_t effectId = 0;
    int8_t effectOffsetX = 0, effectOffsetY = 0;
    bool hasProjectile = false;
    int16_t projectileId = 0;
    int8_t projectileOffsetX = 0, projectileOffsetY = 0;
  };
  struct SkillEffect {
    int16_t skillTemplateId = 0, hitEffectId = 0;
    int8_t hitAnchorMode = 0;
    std::vector<std::vector<SkillFrame>> variants;
  };
  // In row order: map A, zone A (left, top, right, bottom), map B, zone B, arrival on A (x, y),
  // arrival on B (x, y).
  using Waypoint = std::array<int16_t, 14>;
  struct BodyPart {
    int16_t imageId = 0;
    // Shares its byte with the offset code, as in AnimFrame, so the same range of 0 to 9 applies.
    int8_t transform = 0;
    int16_t offsetX = 0, offsetY = 0;
  };
  struct Body {
    int16_t width = 0, height = 0;
    std::vector<std::vector<uint8_t>> sequences;
    std::vector<std::vector<BodyPart>> frames;
  };
  struct Server {
    int16_t id = 0;
    std::u16string name, address;
    // Signed 16-bit values, so the highest port that fits is 32767.
    int16_t port = 0, checkPort = 0;
  };
  struct ServerGroup {
    std::u16string name;
    std::vector<Server> servers;
  };
  struct BeastSkill {
    int8_t id = 0;
    std::u16string name, detail;
    uint8_t levelNeed = 0;
    std::u16string strOptions;
    int16_t idIcon = 0;
  };

  std::vector<int16_t> avatarIcons;                       // 1
  std::vector<std::u16string> elementNames;               // 2
  std::vector<ClassName> classes;                         // 3
  std::vector<Achievement> achievements;                  // 4
  std::vector<Quest> quests;                              // 5
  std::vector<DailyTask> dailyTasks;                      // 6
  std::vector<Map> maps;                                  // 7
  std::vector<Option> options;                            // 8
  std::vector<Effect> effects;                            // 9
  // The index is the item id. The samples first fill the gap up to a high id with placeholder rows
  // and then assign by index.
  std::vector<Item> items;                                // 10
  std::vector<Mob> mobs;                                  // 11
  std::vector<Npc> npcs;                                  // 12
  std::vector<SkillTemplate> skillTemplates;              // 13
  // A second table with its own count, directly after the templates.
  std::vector<Skill> skills;                              // 13, written in this order
  std::vector<ClanSkill> clanSkills;                      // 14
  std::vector<int8_t> bodyItemTypes;                      // 15
  std::vector<std::vector<ImageEntry>> clientImagePacks;  // 16
  // A line without a number belongs to the section numbered above it.
  std::vector<ImageSize> clientImageSizes;
  std::vector<std::vector<ImageEntry>> charImagePacks;
  std::vector<ImageSize> charImageSizes;
  std::vector<WorldMapNode> worldMapNodes;            // 17
  std::vector<std::vector<uint8_t>> frameSequences;   // 18
  std::vector<PartLayer> partLayers;                  // 19
  std::vector<std::vector<int16_t>> partLayerGroups;  // 20
  std::vector<Appearance> appearances;                // 21
  std::vector<Projectile> projectiles;                // 22
  std::vector<Anim> anims;
  std::vector<Composite> composites;
  std::vector<SkillEffect> skillEffects;
  std::vector<Waypoint> waypoints;
  std::vector<Body> bodies;               // 23
  // No table is numbered 24; the writer goes from the bodies straight to the server groups.
  std::vector<ServerGroup> serverGroups;  // 25
  std::vector<int16_t> idTable;           // 26
  std::vector<int32_t> bacKhoaGhepDa, bacKhoaUpgradeVuKhi, bacKhoaUpgradeTrangBi,
      bacKhoaUpgradePhuKien;  // 27
  // Eight bytes a value in the file, against four for the bacKhoa lists, so changing an element
  // type changes the layout.
  std::vector<int64_t> pointGhepDa, pointUpgradeVuKhi, pointUpgradeTrangBi, pointUpgradePhuKien;
  std::vector<int32_t> ngocKhamUpgrade;
  // Two lists, both written even when empty, with no count for the pair.
  std::array<std::vector<std::u16string>, 2> treoCho;
  std::vector<int64_t> exps;
  std::vector<std::vector<int32_t>> giftWheel;  // 28
  std::vector<BeastSkill> beastSkills;          // 29
  // When unset, no byte at all is written, so this has to stay the last thing in the file.
  std::optional<int8_t> typeArr;                // 30
};

}  // namespace Nuvero::Tools
