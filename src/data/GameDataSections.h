#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/DataReader.h"

namespace Nuvero::Game {

class DataCenter;

// The readers of the game data file's sections, one source file per topic. Each reads its
// section from the current position and installs the tables on the store; a damaged count
// throws. DataCenter::ReadArrDataGame runs them in file order.
namespace GameDataSections {

// Characters.
void ReadAvatarIcons(DataCenter& data, DataReader& reader);
void ReadElementNames(DataCenter& data, DataReader& reader);
void ReadClassNames(DataCenter& data, DataReader& reader);
void ReadBodyItemTypes(DataCenter& data, DataReader& reader);
void ReadPartLayers(DataCenter& data, DataReader& reader);
void ReadPartLayerGroups(DataCenter& data, DataReader& reader);
void ReadAppearanceTables(DataCenter& data, DataReader& reader);

// Tasks.
void ReadAchievements(DataCenter& data, DataReader& reader);
void ReadTasks(DataCenter& data, DataReader& reader);
void ReadDailyTasks(DataCenter& data, DataReader& reader);

// Maps.
void ReadMapTemplates(DataCenter& data, DataReader& reader);
void ReadWorldMapNodes(DataCenter& data, DataReader& reader);

// Monsters and NPCs (their body sprites are DataCenter::ReadBodySprites).
void ReadMobTemplates(DataCenter& data, DataReader& reader);
void ReadNpcTemplates(DataCenter& data, DataReader& reader);

// Skills.
void ReadSkills(DataCenter& data, DataReader& reader);
void ReadClanSkills(DataCenter& data, DataReader& reader);
// Optional and guarded.
void ReadTailedBeastSkills(DataCenter& data, DataReader& reader);

// Items: the counted cost arrays with the built-in values appended, and the gift wheel lists.
void ReadUpgradeCosts(DataCenter& data, DataReader& reader);
void ReadGiftWheel(DataCenter& data, DataReader& reader);

// ---- Shared by the readers --------------------------------------------------------------------
int32_t BytesLeft(DataReader& reader);
// Runs one optional piece; its failure is logged with the piece's name, then skipped, and the
// parse goes on where it stopped.
void Guarded(std::string_view section, const std::function<void()>& piece);
// The pieces between commas; a text without a comma is one piece.
std::vector<std::u16string_view> SplitAtComma(std::u16string_view text);

}  // namespace GameDataSections

}  // namespace Nuvero::Game
