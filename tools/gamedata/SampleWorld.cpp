/*
 * Builds two game-data worlds in memory. Small() is written by hand, and its rows refer to each
 * other by position in their lists, so inserting or reordering a row changes what other rows point
 * to. Generated() starts from Small(), empties the tables that should scale and refills them by
 * count, keeping the rest as Small() left it. Both give monsters and NPCs their figures through
 * StandingBody and make filler names with Numbered.
 */
#include "gamedata/SampleWorld.h"

#include <string>

namespace Nuvero::Tools {

namespace {

using World = GameDataDescription;

// Appends n in decimal; the digits are ASCII, so each char widens directly to UTF-16.
// Numbered(u"NPC ", 7) gives "NPC 7".
std::u16string Numbered(const std::u16string& prefix, int n) {
  std::u16string text = prefix;
  for (char c : std::to_string(n)) text.push_back(static_cast<char16_t>(c));
  return text;
}

// Uses three consecutive images starting at firstImage, so callers must space their first images
// at least 3 apart: 501 takes 501 to 503.
World::Body StandingBody(int16_t width, int16_t height, int16_t firstImage) {
  World::Body body;
  body.width = width;
  body.height = height;
  body.sequences = {{0, 1}, {1}};
  // The pictures are the whole figure's box with one part painted, stacked on one foot point.
  body.frames = {{{firstImage, 0, 0, 0}, {static_cast<int16_t>(firstImage + 1), 0, 0, 0}},
                 {{static_cast<int16_t>(firstImage + 2), 0, 3, 0}}};
  return body;
}

}  // namespace

// The order of the steps matters where a helper appends: AddEffectAnimations and
// AddBattlefieldMaps continue after the entries already in the lists.
GameDataDescription SampleWorld::Small() {
  World w;
  w.avatarIcons = {101, 102};
  w.elementNames = {u"Hỏa", u"Thủy"};
  w.classes = {{u"Ninja Kiếm", 1, 7}, {u"Ninja Tiêu", 2, 8}};
  w.achievements = {{3, u"Thợ săn", 10, 500, 1, 2, 3, u"12,1"}};
  // Task 0 is given by the village elder (NPC 2) who stands in the village.
  w.quests = {{u"Nhiệm vụ đầu tiên",
               1,
               2,
               0,
               220,
               300,
               u"Chào",
               u"Đi",
               u"Xong",
               100,
               0,
               50,
               0,
               u"",
               {{2, u"Đánh quái", 0, 0, 0, 1, 400, 300, 5, u"Diệt 5 quái", u""}}},
              // Tasks 1 to 3 are given by the side-quest NPCs further down the table.
              {u"Luyện tập cùng pháp sư",
               1,
               73,
               0,
               300,
               300,
               u"Đến đây",
               u"Luyện tập",
               u"Tốt lắm",
               200,
               0,
               80,
               0,
               u"",
               {{0, u"Gặp trưởng làng", 0, 2, 0, 0, 220, 300, 1, u"Nói chuyện", u""},
                {2, u"Diệt sói xám", 0, 0, 0, 1, 400, 300, 3, u"Diệt 3 sói", u""}}},
              {u"Thu phục thú rừng",
               5,
               98,
               0,
               350,
               300,
               u"Thú rừng",
               u"Thu phục",
               u"Giỏi lắm",
               300,
               0,
               100,
               0,
               u"",
               {{2, u"Thu phục sói xám", 0, 98, 0, 1, 500, 300, 2, u"Thu phục 2 sói", u""}}},
              {u"Tuần tra biên giới",
               10,
               102,
               1,
               150,
               300,
               u"Tuần tra",
               u"Lên đường",
               u"Xong việc",
               400,
               0,
               120,
               0,
               u"",
               {{0, u"Báo cáo tuần sứ", 0, 102, 0, 1, 150, 300, 1, u"Báo cáo", u""}}}};
  w.dailyTasks = {{0, u"Săn quái hằng ngày", 20}};
  // List position is the map id: the village is 0 and the forest 1, which the waypoint below
  // relies on.
  w.maps = {{u"Làng Lá", 1, 2}, {u"Rừng Tử Thần", 0, 0}};
  w.options = {{u"Tấn công: +#", 0, 0, u"1;2;3"}, {u"Phòng thủ: +#", 1, 0, u""}};
  w.effects = {{u"Choáng", u"Không thể di chuyển", 1, 12, 40}, {u"Hồi máu", u"Hồi # HP", 2, 150, 320}};
  // Position is the template id here too: the sword is 0 and the potion 1. The Add functions that
  // pad this list start their fillers after these two.
  w.items = {{u"Kiếm gỗ", u"Vũ khí tập sự", false, 2, 1, 1, 4101, 1, 0, 0, 0},
             {u"Bình máu", u"Hồi 100 HP", true, 2, 24, 0, 4102, 0, 0, 0, 0}};
  w.mobs = {{3, u"Sói xám", u"Quái rừng", 4, 0, 2, 0, 0, 30, u"1,2", u"3"}};
  // NPCs 0 and 1 are drawn without names; the village's elder is NPC 2.
  w.npcs = {{u"Trưởng làng", u"Người dẫn đường", 1, 1000, 500, 0},
            {u"Người gác cổng", u"", 1, 1000, 500, 0},
            {u"Trưởng làng", u"Người dẫn đường", 1, 1000, 500, 0}};
  // The side-quest NPCs stand at their own template ids: 73 seals, 76 rewards, 98 tames and 102
  // gives the repeatable quests; the templates between are villagers.
  while (w.npcs.size() <= 102)
    w.npcs.push_back({Numbered(u"Dân làng ", static_cast<int>(w.npcs.size())), u"", 0, 100, 0, 0});
  // The loop above has grown the list to 103 entries, ids 0 to 102, so these four assignments
  // replace fillers in place and shift no other id.
  w.npcs[73] = {u"Pháp sư phong ấn", u"Phong ấn yêu quái", 1, 1000, 500, 0};
  w.npcs[76] = {u"Bà Tiên", u"Trao phần thưởng", 1, 1000, 500, 0};
  w.npcs[98] = {u"Thợ săn thú", u"Thu phục thú", 1, 1000, 500, 0};
  w.npcs[102] = {u"Tuần sứ", u"Nhiệm vụ tuần hoàn", 1, 1000, 500, 0};
  // Templates 3, 5 and 7 are the sample character's attack skills (skills 2, 3 and 4).
  w.skillTemplates = {
      {u"Chém", u"Chém một mục tiêu", 1, 1, 10, 1, 31}, {u"Hồi phục", u"Hồi máu", 5, 1, 10, 1, 32},
      {u"Khiên", u"Tăng phòng thủ", 8, 1, 10, 5, 33},   {u"Phi tiêu", u"Ném phi tiêu", 10, 1, 10, 0, 34},
      {u"Tốc biến", u"Chạy nhanh", 15, 1, 10, 5, 35},   {u"Hỏa cầu", u"Cầu lửa", 20, 1, 10, 0, 36},
      {u"Nội công", u"Tăng nội lực", 25, 1, 10, 5, 37}, {u"Lôi kích", u"Sét đánh", 30, 1, 10, 0, 38}};
  // The first number is the skill's own position and the second its template's. Skills 0 and 1
  // share template 0 as its levels 1 and 2, while skill 4 uses template 7, the lightning strike.
  w.skills = {{0, 0, 1, 1, 5, 800, 60, 30, 1, u"0,10"},
              {1, 0, 2, 5, 8, 700, 70, 30, 2, u"0,15"},
              {2, 3, 1, 10, 5, 1500, 80, 30, 1, u"0,20"},
              {3, 5, 1, 20, 6, 250, 90, 30, 1, u"0,25"},
              {4, 7, 1, 30, 8, 3000, 100, 30, 1, u"0,30"}};
  w.clanSkills = {{u"Đoàn kết", u"Tăng tấn công", 5, u"0,5", 41, 100000}};
  w.bodyItemTypes = {0, 1, 2};
  w.clientImagePacks = {{{1, 0, 0, 24, 24}}, {{2, 1, 2, 32, 32}}};
  w.clientImageSizes = {{3, 16, 16}};
  w.charImagePacks = {{{4, 0, 0, 48, 64}}};
  w.charImageSizes = {{5, 20, 20}};
  w.worldMapNodes = {{0, 10, 20, 0}, {1, 60, 20, 0}};
  // The character's frames by action: standing, walking, jumping, falling, hurt, attacking, sitting.
  w.frameSequences = {{0, 1, 2}, {3}, {4, 5, 6, 7}, {8, 9}, {10}, {11, 12, 13}, {14}};
  // The player's legs stand under every one of those frames; the upper body takes its two
  // poses in turn.
  w.partLayers = {{0, {}}, {1, {}}};
  // Fifteen frames, because the sequences above use the numbers 0 to 14; a longer sequence needs
  // this bound raised as well. Both layers get one entry per pass and so stay equally long.
  for (int frame = 0; frame < 15; ++frame) {
    w.partLayers[0].frames.push_back({201, 0, 1, -2, 3});
    // Even frames show image 202 and odd ones 203, each with its own offsets.
    w.partLayers[1].frames.push_back(frame % 2 == 0 ? World::PartFrame{202, 0, 2, 0, 0}
                                                    : World::PartFrame{203, 0, 0, 1, 1});
  }
  w.partLayerGroups = {{0, 1}};
  w.appearances = {{{u"0", u"0,1", u""}}};
  w.projectiles = {{1, 2, 8, 4, true, false, {301, 302}, {{303}}}};
  w.anims = {{0, {{401, 0, 0, 0}, {402, 5, 0, -12}, {403, 1, 7, 9}}}};
  // Must follow the assignment above: it fills from the current size, so the hand-made animation
  // stays at id 0 and ids 1 to 410 are added.
  AddEffectAnimations(w);
  w.composites = {{1, {{0, 0, false, 4, -4}, {0, 1, true, 0, 0}}}};
  w.skillEffects = {{0, 0, 1, {{{0, 0, true, 0, 5, -5, false}, {1, 2, true, 0, 0, 0, true, 0, 2, 2}}}}};
  // The west edges of maps 0 and 1 lead to each other.
  w.waypoints = {{0, 100, 200, 160, 460, 1, 120, 200, 170, 460, 150, 300, 200, 240}};
  // Monster and NPC rows pick a body by its position here: the wolf and the filler villagers use
  // 0, the named NPCs use 1.
  w.bodies = {StandingBody(40, 50, 501), StandingBody(30, 60, 511)};
  w.serverGroups = {{u"Máy chủ", {{1, u"Hỏa Quốc", u"127.0.0.1", 2907, 2908}}}};
  w.idTable = {1, 2};
  w.bacKhoaGhepDa = {100, 200};
  // One entry per enhancement table is enough for this world; Served() replaces them through
  // AddEnhanceTables.
  w.bacKhoaUpgradeVuKhi = {1000};
  w.bacKhoaUpgradeTrangBi = {2000};
  w.bacKhoaUpgradePhuKien = {3000};
  w.pointGhepDa = {10};
  w.pointUpgradeVuKhi = {20};
  w.pointUpgradeTrangBi = {30};
  w.pointUpgradePhuKien = {40};
  w.ngocKhamUpgrade = {1, 2, 3};
  w.treoCho = {{{u"Tất cả", u"Vũ khí"}, {u"Giá tăng dần"}}};
  w.exps = {0, 100, 300};
  w.giftWheel = {{1, 2, 3}, {4}};
  w.beastSkills = {{1, u"Cửu Vĩ", u"Sức mạnh vĩ thú", 1, u"0,10", 61}};
  w.typeArr = 2;
  // Runs after the village and the forest are in the list, as their ids 0 and 1 come first.
  AddBattlefieldMaps(w);
  return w;
}

// Ids are cast to int16_t, so a count above 32,768 would wrap them. Images limit the monsters
// further: at three per body from 1000 on, up to 21,177 monsters fit.
GameDataDescription SampleWorld::Generated(int items, int mobs, int maps, int skills) {
  World w = Small();
  // Lists that refer to each other are emptied together: maps with waypoints, skills with their
  // templates, and bodies with the monsters and NPCs that use them. Otherwise the new rows would
  // start after Small()'s and their computed ids would be off.
  w.maps.clear();
  w.items.clear();
  w.mobs.clear();
  w.npcs.clear();
  w.skillTemplates.clear();
  w.skills.clear();
  w.waypoints.clear();
  w.bodies.clear();
  w.options.clear();
  for (int i = 0; i < 400; ++i) w.options.push_back({Numbered(u"Chỉ số ", i) + u": +#", 0, 0, u"1;2;3;4;5"});
  for (int i = 0; i < maps; ++i) {
    w.maps.push_back({Numbered(u"Bản đồ ", i), static_cast<uint8_t>(i % 3), static_cast<int8_t>(i % 4)});
    // The last map has no next one and gets no exit: five maps give four waypoints, a single map
    // none.
    if (i + 1 < maps) {
      w.waypoints.push_back({static_cast<int16_t>(i), 1900, 200, 1950, 260, static_cast<int16_t>(i + 1), 100,
                             200, 160, 260, 1850, 240, 300, 240});
    }
  }
  for (int i = 0; i < items; ++i) {
    // Remainders vary the fields while keeping them in range: even items stack, types run from 0
    // to 29 and level needs from 0 to 99.
    w.items.push_back({Numbered(u"Vật phẩm ", i), u"Mô tả vật phẩm dùng trong trò chơi", i % 2 == 0, 2,
                       static_cast<int8_t>(i % 30), static_cast<int8_t>(i % 6), static_cast<int16_t>(i),
                       static_cast<uint8_t>(i % 100), 0, 0, 0});
  }
  // The extra one keeps this at least 1, so the remainders below never divide by zero and the 50
  // NPCs have a body even with no monsters. Ten monsters give six bodies, and monsters 6 to 9
  // share bodies 0 to 3.
  const int bodies = mobs / 2 + 1;
  for (int b = 0; b < bodies; ++b)
    w.bodies.push_back(StandingBody(40, 50, static_cast<int16_t>(1000 + 3 * b)));
  for (int i = 0; i < mobs; ++i) {
    w.mobs.push_back({static_cast<int16_t>(i % 100), Numbered(u"Quái ", i), u"Quái vật", 4, 0, 2, 0,
                      static_cast<int16_t>(i % bodies), 30, u"1,2", u"3"});
  }
  for (int i = 0; i < 50; ++i)
    w.npcs.push_back({Numbered(u"NPC ", i), u"Dân làng", static_cast<int16_t>(i % bodies), 0, 0, 0});
  for (int i = 0; i < skills; ++i) {
    // Each block of ten skills gets its template just before the first skill that needs it. With
    // 25 skills there are three templates, and skill 24 is level 4 of template 2.
    if (i % 10 == 0)
      w.skillTemplates.push_back({Numbered(u"Kĩ năng ", i / 10), u"Mô tả kĩ năng", 1, 1, 10, 1, 31});
    w.skills.push_back({static_cast<int16_t>(i), static_cast<int16_t>(i / 10), static_cast<int8_t>(i % 10), 1,
                        5, 800, 60, 30, 1, u"0,10;1,20"});
  }
  return w;
}

}  // namespace Nuvero::Tools
