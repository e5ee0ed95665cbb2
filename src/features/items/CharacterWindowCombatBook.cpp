/*
 * Builds the option text of a character's combat book and keeps the finished item in
 * combatBookItem. The level is looked up in three stage tables, each adding at most one row of
 * option, value and max entries, so higher levels stack several rows. UpdateCombatBookItem joins
 * that text to two fixed entries and publishes the item only after every step has succeeded. A
 * level whose build threw is remembered, so the tick does not try it again and again.
 */
#include <array>
#include <exception>
#include <span>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "features/items/CharacterWindow.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// One row of a combat-book stage: the values of its option entries (0 where the row has none) and
// of the separate 311 entry.
struct BookRow {
  int32_t level;
  int32_t a, b, c, d, e, f, g;
};

// Stage rows from the highest level down; a stage takes the first row the level reaches.
constexpr std::array<BookRow, 5> StageA = {{
    {40, 500, 462, 125, 30, 26000, 2600, 2700},
    {39, 480, 452, 120, 29, 25000, 2500, 2600},
    {38, 460, 442, 115, 28, 24000, 2400, 2500},
    {37, 440, 432, 110, 27, 23000, 2300, 2400},
    {36, 420, 422, 105, 26, 22000, 2200, 2300},
}};
constexpr std::array<BookRow, 5> StageB = {{
    {35, 400, 412, 100, 25, 21000, 2100, 2200},
    {34, 380, 402, 95, 24, 20000, 2000, 2100},
    {33, 360, 392, 90, 23, 19000, 1900, 2000},
    {32, 340, 382, 85, 22, 18000, 1800, 1900},
    {31, 320, 372, 80, 21, 17000, 1700, 1800},
}};
constexpr std::array<BookRow, 14> StageC = {{
    {30, 310, 422, 115, 25, 24000, 2400, 2500},
    {29, 300, 392, 105, 23, 22000, 2200, 2300},
    {28, 290, 362, 95, 21, 20000, 2000, 2100},
    {27, 280, 332, 85, 19, 18000, 1800, 1900},
    {26, 270, 302, 75, 17, 16000, 1600, 1700},
    {25, 260, 272, 65, 15, 14000, 1400, 1500},
    {24, 250, 242, 55, 13, 12000, 1200, 1300},
    {23, 240, 212, 45, 11, 10000, 1000, 1100},
    {22, 230, 182, 35, 9, 8000, 800, 900},
    {21, 220, 152, 25, 7, 6000, 600, 700},
    {20, 210, 122, 15, 5, 4000, 400, 500},
    {19, 200, 42, 0, 0, 0, 0, 300},
    {18, 0, 0, 0, 0, 0, 0, 300},
    {17, 0, 0, 0, 0, 0, 0, 150},
}};
// Rows below this level hold zeros in c to f. Skipping them keeps entries such as 149,0,-1 out of
// the text.
constexpr int32_t LastRowWithAll = 20;
constexpr int32_t OnlyStatsRow = 19;
constexpr int32_t LoneEntryLevel = 17;

// The separator comes first, so the text can be joined straight onto a list that already has an
// entry: option 306 with value 500 and max -1 adds ";306,500,-1".
void Append(std::u16string& out, int32_t option, int32_t value, int32_t max) {
  out += u';';
  out += DecimalParser::ToText(option);
  out += u',';
  out += DecimalParser::ToText(value);
  out += u',';
  out += DecimalParser::ToText(max);
}

void AppendRow(std::u16string& out, const BookRow& row, const Character& shown) {
  if (row.level >= OnlyStatsRow) {
    Append(out, 306, row.a, -1);
    for (int32_t option = 68; option <= 72; ++option) Append(out, option, row.b, -1);
  }
  if (row.level >= LastRowWithAll) {
    Append(out, 149, row.c, -1);
    Append(out, 371, row.d, -1);
    Append(out, 0, row.e, -1);
    Append(out, 1, row.e, -1);
    for (const int32_t option : {151, 167, 152}) Append(out, option, row.f, -1);
  }
  Append(out, 311, row.g, -1);
  // The level 17 row ends here, making its whole text ";311,150,-1"; rows from 18 up go on to the
  // two phanThan entries.
  if (row.level == LoneEntryLevel) return;
  Append(out, 336, shown.phanThanSkillLevel, shown.phanThanSkillMaxLevel);
  Append(out, 337, shown.phanThanSkillExp, -1);
}

// Depends on the rows being sorted from high to low, because the search stops at the first match.
// A level below the last row adds nothing.
void AppendStage(std::u16string& out, std::span<const BookRow> stage, int32_t level, const Character& shown) {
  for (const auto& row : stage) {
    if (level >= row.level) {
      AppendRow(out, row, shown);
      return;
    }
  }
}

}  // namespace

// Level 33 gets nothing from StageA, row 33 from StageB and row 30 from StageC, the top row there.
// Below 17 the result is empty.
std::u16string CharacterWindow::CombatBookStageOptions(const Character& shown, int32_t level) {
  std::u16string out;
  AppendStage(out, StageA, level, shown);
  AppendStage(out, StageB, level, shown);
  AppendStage(out, StageC, level, shown);
  return out;
}

void CharacterWindow::UpdateCombatBookItem() {
  if (!character || character->sachChienDau < 1) {
    combatBookItem = nullptr;
    return;
  }
  // After a failure a new attempt waits until sachChienDau differs from the failed level.
  if (combatBookItem || combatBookFailedLevel == character->sachChienDau) return;
  try {
    auto book = std::make_shared<Item>(CombatBookTemplateId);
    book->strOptions = u"207,0,-1;208,0,-1";
    book->SetLevel(character->sachChienDau);
    book->strOptions += CombatBookStageOptions(*character, character->sachChienDau);
    // Until this line the member stays null, so an exception above never leaves a half-built book
    // on show.
    combatBookItem = std::move(book);
    combatBookFailedLevel = 0;
  } catch (const std::exception& error) {
    // Without this the rest of the window's tick would stop here every tick.
    combatBookFailedLevel = character->sachChienDau;
    Utils::Println(error, "CharacterWindow.UpdateCombatBookItem");
  }
}

}  // namespace Nuvero::Game
