#pragma once

#include <cstdint>

#include "gamedata/GameDataDescription.h"

namespace Nuvero::Tools {

// Worlds for tests, the local test server and benchmarks.
class SampleWorld {
 public:
  // A small world with one or two of everything: classes, maps with an exit between them,
  // items, a monster and an NPC with their bodies, skills, part layers and effects.
  static GameDataDescription Small();
  // The world the local test server serves: the small world with the battlefield exits, the
  // exchange counters' goods, the card flip's lucky ticket and the auto-play supplies.
  static GameDataDescription Served();
  // The goods of the exchange counters at their template ids 768, 769, 771, 777 (inputs) and 803
  // (the reward), and the lucky ticket 932; the templates between the world's own and them are
  // plain fillers.
  static void AddExchangeGoods(GameDataDescription& world);
  // The enhancement transfer's goods: the three transfer talismans (type 25) and an iron sword
  // (type 1, level need 5) beside the wooden sword.
  static constexpr size_t MediumTransferTalisman = 157;
  static constexpr size_t AdvancedTransferTalisman = 158;
  static constexpr size_t PlainTransferTalisman = 159;
  static constexpr size_t IronSword = 160;
  static void AddTransferGoods(GameDataDescription& world);
  // The combine and upgrade kits' goods: three wings (type 18), a Hokage piece for the Byakugan
  // upgrade (type 6, level need 25), the Byakugan and sage gems, and option templates up to 400.
  static constexpr size_t SageGem = 353;
  static constexpr size_t ByakuganGem = 563;
  static constexpr size_t FirstCombineWings = 940;
  static constexpr size_t ByakuganPants = 943;
  // A Hokage shirt for the Sharingan upgrade (type 2, level need 45).
  static constexpr size_t SharinganShirt = 944;
  static void AddCombineGoods(GameDataDescription& world);
  // The split kits' goods: three pets (type 40) after the combine goods, the first of them the
  // kit's combined pet, all three its parts.
  static constexpr size_t FirstSplitPet = 946;
  static constexpr size_t LastSplitPet = 948;
  static void AddSplitGoods(GameDataDescription& world);
  // What the elder's exchange windows take: secret-book fragments, an explosive tag (type 13),
  // Kazekage boots (type 8, level need 55, marked by option `KazekageMark`), a charm worth 120
  // locked crystals (type 10) and the four token kinds (353, 563, 565, 567).
  static constexpr size_t SecretBookFragment = 310;
  static constexpr size_t ExplosiveTag = 311;
  static constexpr size_t KazekageBoots = 312;
  static constexpr size_t CrystalCharm = 313;
  static constexpr size_t KazekageMark = 159;
  static void AddHandOverGoods(GameDataDescription& world);
  // The secret book forge's goods: two fully trainable books of two kinds (type 11, level need
  // 15 and 35) and the book they forge into (level need 55), after the split pets; and three
  // named pills (171, 355 and 363) among the plain fillers.
  static constexpr size_t LowSecretBook = 949;
  static constexpr size_t MiddleSecretBook = 950;
  static constexpr size_t ForgedBook = 951;
  static void AddForgeGoods(GameDataDescription& world);
  // The gem inlay's goods: two gems (type 32) whose options (type 8) raise by 10 a level, and
  // the gem table where level L takes L gems.
  static constexpr size_t FireGem = 406;
  static constexpr size_t WaterGem = 407;
  static constexpr size_t FireGemOption = 199;
  static constexpr size_t WaterGemOption = 200;
  static void AddInlayGoods(GameDataDescription& world);
  // The item exchange's goods: its crystal (stackable, type 30) and the 7x sword it gives (type 1,
  // level need 5); the wooden and iron swords are its 6x pieces.
  static constexpr size_t ExchangeCrystal = 611;
  static constexpr size_t SwordOf7x = 612;
  static void AddCombineExchangeGoods(GameDataDescription& world);
  // The locked silver and the points of each enhancement level (1 to 10) of weapons, clothing
  // and accessories.
  static void AddEnhanceTables(GameDataDescription& world);
  // The enchanting and option refining's goods: the refine stone (stacks).
  static constexpr size_t RefineStone = 658;
  static void AddRefineGoods(GameDataDescription& world);
  // What auto-play uses: HP and MP potions, food, wine (285), the valuable item 223, the ground
  // wine 224 and the scrap 244 that is never picked up, stones of levels 2 to `LastStoneLevel` at
  // their own template ids with the stone tables, and the regeneration and drunkenness effects.
  static constexpr uint8_t LastStoneLevel = 5;
  static constexpr size_t HpPotionSmall = 20;
  static constexpr size_t HpPotionLarge = 21;
  static constexpr size_t MpPotionSmall = 22;
  static constexpr size_t RiceBall = 23;
  static constexpr size_t HpRegenEffect = 2;
  static constexpr size_t MpRegenEffect = 3;
  static constexpr size_t FoodEffect = 4;
  static constexpr size_t DrunkEffect = 47;
  // What auto-play buys by the player's level from the pharmacy (shop 1) and the food shop (5):
  // HP and MP potions needing levels 1, 55 and 60, and food needing levels 1 and 35.
  static constexpr size_t FirstBoughtHpPotion = 25;
  static constexpr size_t FirstBoughtMpPotion = 28;
  static constexpr size_t BoughtFood = 31;
  static constexpr size_t BoughtFood35 = 32;
  static void AddAutoPlaySupplies(GameDataDescription& world);
  // What the enhancement uses: the enhancement talisman (type 25) and the enhancement tables, a
  // flat 100 points and 5,000 locked silver for every level.
  static constexpr size_t EnhanceTalisman = 162;
  static void AddEnhanceGoods(GameDataDescription& world);
  // A world of the given size with filler names; every monster and NPC has a body and every
  // map an exit to the next.
  static GameDataDescription Generated(int items, int mobs, int maps, int skills);

  // The highest animated-effect template id a play-through of the sample world asks for (the
  // weather, appear and target-mark effects and the charge of a skill lie below it).
  static constexpr int LastEffectTemplate = 410;
  // The maps whose ranking action opens a ranking window of their own, after the village and
  // the forest. Small() has their templates (the ids between are plain maps); their exits (from
  // the forest's east, then each to the next) are for the local test server's game data.
  static constexpr int16_t VillageBattlefieldMap = 2;
  static constexpr int16_t QualifierArenaMap = 3;
  static constexpr int16_t FeatsArenaMap = 4;
  static constexpr int16_t ClanBattlefieldMap = 5;
  static constexpr int16_t ClanBattleMap = 42;
  static void AddBattlefieldMaps(GameDataDescription& world);
  static void AddBattlefieldExits(GameDataDescription& world);

  // Fills the animated effects up to `LastEffectTemplate`, after the ones the world has.
  static void AddEffectAnimations(GameDataDescription& world);
};

}  // namespace Nuvero::Tools
