#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RetryBackoff.h"

namespace Nuvero::Game {

class MainScreen;
class TutorialPointer;
class Server;
class ArrayServer;
class EffectTemplate;
class SkillClan;
// Records of the game data file.
class DataIconChar;
class DataNameClass;
class DataNameChar;
class DataTemplateAchievement;
class Task;
class DataTaskDay;
class MapTemplate;
class ItemOptionTemplate;
class ItemTemplate;
class MobTemplate;
class NpcTemplate;
class SkillTemplate;
class Skill;
class DataTypeItemBody;
class IconImageInfo;
class WorldMapNode;
class PartLayer;
class PartLayerGroup;
class AppearanceTable;
class ProjectileEffectTemplate;
class AnimEffectTemplate;
class CompositeEffectTemplate;
class SkillEffectTemplate;
class SpriteFrame;
class DataReader;
class Message;

// The store of game data and client-wide state. One per process; read and written on the
// main thread (workers only read plain fields such as dataUrl and imagePath).
class DataCenter {
 public:
  // Read on nearly every draw: the made instance is one load away.
  static DataCenter& GetInstance() {
    if (DataCenter* made = instance.load(std::memory_order_acquire)) [[likely]] {
      return *made;
    }
    return MakeInstance();
  }
  ~DataCenter();
  // Drops the instance so that the next GetInstance makes a new one (tests).
  static void ResetForTests();

  // Drawing zoom (pixels per game unit): always 4.
  int32_t zoomLevel() const { return 4; }
  void zoomLevel(int32_t) {}
  // Canvas pixels per game unit: always 2.
  int32_t zoomLevelScreen() const { return 2; }
  void zoomLevelScreen(int32_t) {}

  // Screen size in game (layout) units.
  int32_t widthScreen = 0;
  int32_t heightScreen = 0;
  int32_t coverWidth = 0;
  int32_t coverHeight = 0;

  // Raised by one per game tick.
  int32_t gameTick = 0;
  int32_t animTick = 0;

  // The screen now shown and driven by the canvas; none before the first CreateScreen.
  std::shared_ptr<MainScreen> currentScreen;

  // Connection, server and versions.
  std::string ipServer;  // the default game host of the deployment settings
  int32_t portServer = 2907;
  std::shared_ptr<Server> currentServer;
  std::shared_ptr<Server> selectServer;
  std::vector<std::shared_ptr<ArrayServer>> arrayServers;
  int32_t VER1 = 81;
  int32_t VER2 = 131;
  int32_t typeOS = 0;  // 0 Android, 1 iOS, 2 other
  int32_t typeArr = 0;
  int32_t dataVersion1 = 0;
  int32_t dataVersion2 = 0;
  int32_t dataVersion3 = 0;
  int32_t dataVersion4 = 0;
  static int32_t connectAttempts;
  static int32_t autoLoginState;  // 0: no automatic re-login
  bool disableAutoLogin = false;
  bool isLoggingOut = false;
  static bool ignoreDisconnect;
  int32_t reportServerId = 0;
  int32_t reportCharId = 0;
  std::string voiceServerHost;
  int32_t voiceUploadPort = 0;
  int32_t voiceDownloadPort = 0;
  bool disableIosTopUp = false;
  bool INPUT_CAPTCHA = false;

  // Web endpoints of the data site.
  std::string dataUrl;  // ends with "/"
  std::string checkPcUrl;
  std::string checkAndroidUrl;
  std::string checkIosUrl;
  std::string imagePath = "img/zoom";
  std::string imagePathBackup = "img/zoom";

  // Camera and drawing.
  int32_t cameraX = 0;
  int32_t cameraY = 0;
  int32_t cameraRight = 0;
  int32_t cameraBottom = 0;
  std::shared_ptr<TutorialPointer> tutorialPointer;
  bool isHudCached = false;
  bool standardBatchFlag = true;
  float imageScale = 1.0f;
  int32_t treoChoIndex = 0;

  // Load state. Polled by the loader threads, hence atomic.
  std::atomic<bool> isGameDataLoaded{false};
  bool isClientImagesLoaded = false;
  static std::atomic<bool> isVersionChecked;
  static bool isReviewMode;
  // 0 not yet known, 1 the full image set is present, 2 absent.
  static int32_t fullDataState;
  bool reloadAfterCacheClear = false;
  bool loadingSupplementalData = false;
  bool downloadFontData = false;
  bool downloadMiniMapData = false;
  bool downloadClientData = false;
  bool downloadCharData = false;
  bool downloadTreeData = false;

  // Game-data tables: index = record id where the file gives ids; empty until loaded.
  std::vector<std::shared_ptr<DataIconChar>> avatarIcons;
  std::vector<std::shared_ptr<DataNameClass>> elementNames;
  std::vector<std::shared_ptr<DataNameChar>> charClassNames;
  std::vector<std::shared_ptr<DataTemplateAchievement>> achievementTemplates;
  std::vector<std::shared_ptr<Task>> tasks;
  std::vector<std::shared_ptr<DataTaskDay>> dailyTasks;
  std::vector<std::shared_ptr<MapTemplate>> mapTemplates;
  std::vector<std::shared_ptr<ItemOptionTemplate>> itemOptionTemplates;
  std::vector<std::shared_ptr<EffectTemplate>> effectTemplates;
  std::vector<std::shared_ptr<ItemTemplate>> itemTemplates;
  std::vector<std::shared_ptr<MobTemplate>> mobTemplates;
  std::vector<std::shared_ptr<NpcTemplate>> npcTemplates;
  std::vector<std::shared_ptr<SkillTemplate>> skillTemplates;
  std::vector<std::shared_ptr<Skill>> skills;
  std::vector<std::shared_ptr<SkillClan>> skillClans;
  std::vector<std::shared_ptr<DataTypeItemBody>> bodyItemTypes;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> clientImageIndex;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> clientImageSizes;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> charImageIndex;
  std::map<int16_t, std::shared_ptr<IconImageInfo>> charImageSizes;
  std::vector<std::shared_ptr<WorldMapNode>> worldMapNodes;
  std::vector<std::vector<uint8_t>> charFrameSequences;
  std::vector<std::shared_ptr<PartLayer>> partLayers;
  std::vector<std::shared_ptr<PartLayerGroup>> partLayerGroups;
  std::vector<std::shared_ptr<AppearanceTable>> appearanceTables;
  std::vector<std::shared_ptr<ProjectileEffectTemplate>> projectileEffectTemplates;
  std::vector<std::shared_ptr<AnimEffectTemplate>> animEffectTemplates;
  std::vector<std::shared_ptr<CompositeEffectTemplate>> compositeEffectTemplates;
  std::map<int16_t, std::shared_ptr<SkillEffectTemplate>> skillEffectTemplates;
  std::vector<std::vector<int16_t>> dataWayPoint;  // rows of 14
  std::map<int16_t, std::vector<std::shared_ptr<SpriteFrame>>> bodyFramesTable;
  std::map<int16_t, std::vector<std::vector<uint8_t>>> bodySequencesTable;
  std::map<int16_t, std::vector<int16_t>> bodySizesTable;
  std::vector<int16_t> mobNpcImageIds;
  std::vector<std::string> iconZipNames;
  std::vector<int32_t> bacKhoaGhepDa;
  std::vector<int32_t> bacKhoaUpgradeVuKhi;
  std::vector<int32_t> bacKhoaUpgradeTrangBi;
  std::vector<int32_t> bacKhoaUpgradePhuKien;
  std::vector<int32_t> ngocKhamUpgrade;
  std::vector<int64_t> pointGhepDa;
  std::vector<int64_t> pointUpgradeVuKhi;
  std::vector<int64_t> pointUpgradeTrangBi;
  std::vector<int64_t> pointUpgradePhuKien;
  std::vector<int64_t> exps;
  std::vector<std::vector<std::u16string>> dataTreoCho;  // two lists
  std::vector<std::vector<int32_t>> dataGiftQuaySo;
  std::vector<std::shared_ptr<SkillClan>> vSkillClan;
  // Built-in cost steps appended to the file's arrays.
  std::vector<int32_t> newBacKhoaUpgradeVuKhi;
  std::vector<int32_t> newBacKhoaUpgradeTrangBi;
  std::vector<int32_t> newBacKhoaUpgradePhuKien;
  std::vector<int32_t> newBacKhoaGhepDa;
  std::vector<int64_t> newPointUpgradeVuKhi;
  std::vector<int64_t> newPointUpgradeTrangBi;
  std::vector<int64_t> newPointUpgradePhuKien;
  std::vector<int64_t> newPointGhepDa;

  static int32_t GetImageZoomIndex(const std::string&) { return 3; }
  bool UsesStandardBatch() const;
  void InvalidateHudCache() { isHudCached = false; }
  std::shared_ptr<MainScreen> GetScreen() const { return currentScreen; }
  // Makes `screen` current; a pre-game screen being replaced gets its OnExit first.
  void SetScreen(std::shared_ptr<MainScreen> screen);
  // Start-up and soft restart: screen and cover size, platform type, a new version-check
  // screen, the tutorial pointer (once) and the initial image loading. `mode` is unused.
  void CreateScreen(int32_t mode, int32_t width, int32_t height);
  void CreateSession();
  // Makes the server current: versions (8386 for a missing one), application key,
  // "arr_server" and the address of the next connection.
  void SetServer(const std::shared_ptr<Server>& server);
  void Logout();
  // Clears the loaded flags and starts loading the game data on the loader that the start-up
  // screens install (nothing is loaded without one).
  void LoadGameDataAsync();
  static void SetGameDataLoader(std::function<void()> loader);
  static bool HasGameDataLoader();
  // The login backgrounds again, and the client icons of packs 0 and 1 that are not loaded yet.
  static void ReloadBaseImages();
  static bool IsDataReady();
  // True while the game screen hides its HUD (then the full data counts as there); installed
  // by the client at load and by the process-wide reset (without it the HUD shows).
  static std::function<bool()> isGameHudHidden;
  static bool HasFullData();
  static bool NeedsFullDataDownload();
  // Never null: a missing id gives a blank template that is not stored.
  std::shared_ptr<EffectTemplate> GetEffectTemplate(int32_t id) const;
  std::shared_ptr<SkillClan> GetSkillVT(int8_t id) const;

  // ---- The game data file ("arr_data_game"), its sections read in file order ----------------
  // Parses the whole file into the tables, then completes them from the supplemental data. False
  // when a section failed: the tables installed before the failure stay.
  bool ReadArrDataGame(std::vector<uint8_t> gameData);
  // Sections 8 to 10, shared with the template update message: each builds a new table.
  static std::vector<std::shared_ptr<ItemOptionTemplate>> ReadItemOptionTemplates(DataReader& reader);
  static std::vector<std::shared_ptr<EffectTemplate>> ReadEffectTemplates(DataReader& reader);
  static std::vector<std::shared_ptr<ItemTemplate>> ReadItemTemplates(DataReader& reader);
  static std::map<int16_t, std::shared_ptr<IconImageInfo>> ReadImageIndexTable(DataReader& reader);
  static std::map<int16_t, std::shared_ptr<IconImageInfo>> ReadImageSizeTable(DataReader& reader);
  // Counted arrays: an int count of 1 to 50000, then elements while bytes are left. Never fail.
  static std::vector<int32_t> ReadArrayInt(DataReader* reader);
  static std::vector<int64_t> ReadArrayLong(DataReader* reader);
  static std::vector<std::u16string> ReadArrayString(DataReader* reader);
  // The height correction of a monster body index.
  static int32_t MobHeightCorrection(int32_t bodyIndex);

  // ---- Effect, frame and waypoint blocks (file, update message, supplemental data) ----------
  // Each reads one block and installs the new table unless it is empty and a table exists.
  void ReadCharFrameSequences(DataReader& reader);
  void ReadProjectileEffects(DataReader& reader);
  void ReadAnimEffects(DataReader& reader);
  void ReadCompositeEffects(DataReader& reader);
  void ReadSkillEffects(DataReader& reader);
  void ReadWayPoints(DataReader& reader);
  // The optional blocks of the update message and the supplemental data, each read while at least
  // two bytes are left: frame sequences, the four effect kinds, waypoints.
  void ReadEffectBlocks(DataReader& reader);
  // Moves exits near a map edge onto it, grows every zone and keeps arrival points inside.
  void NormalizeWayPoints();
  static std::vector<std::vector<int16_t>*> GetWayPointList();

  // ---- Template update message (account message -122 / -113) --------------------------------
  // Replaces the option, status effect and item templates and adds the built-in entries; the
  // message is closed at the end, also on error.
  void ReadArrDataGame2(Message& msg);
  // Extends an option's per-level text with fifteen values growing by a tenth each.
  static std::u16string ExtendOptionText(const std::u16string& text);

  // ---- Supplemental data ---------------------------------------------------------------------
  // Fills the waypoints and the effect, item and animation tables when one is missing: bundled
  // and cached copies at once, downloads on a worker whose results are parsed on the main
  // thread in source order. Never throws.
  void EnsureSupplementalDataLoaded();
  void ReadSupplementalDataSmart(const std::vector<uint8_t>& rawBytes);
  // The waypoints, status effects, items and animated effects all hold entries.
  bool SupplementalTablesComplete() const;
  // The player is told that no game data could be loaded and may try again; the client also
  // tries again by itself after a pause that grows with each failure (1 s doubling up to 30 s).
  static void ReportGameDataUnavailable();
  // Main thread, each tick of the start-up screens: starts the load again once its pause has
  // passed, taking the notice back.
  static void RetryGameDataIfDue();
  // The game data is loaded: the next failure waits the first pause again.
  static void GameDataLoaded();

  // Failed game-data loads in a row and whether a retry waits for its pause.
  RetryBackoff gameDataRetry{1000, 30000};
  bool gameDataRetryPending = false;

 private:
  void StartSupplementalDownload(int32_t source);
  void ContinueWithSecondSource();
  void SupplementalDownloaded(int64_t request, int32_t source, std::optional<std::vector<uint8_t>> bytes);
  void FinishSupplementalData();
  // Every section of the game data file in file order; throws at a damaged checked count.
  void ReadSections(DataReader& reader);
  void ReadBodySprites(DataReader& reader);
  // Identifies the newest supplemental load, so that a late download of an older one is dropped.
  int64_t supplementalRequest = 0;

 private:
  DataCenter();
  static DataCenter& MakeInstance();
  // The instance while it lives (the owner is in DataCenter.cpp).
  inline static std::atomic<DataCenter*> instance{nullptr};
};

}  // namespace Nuvero::Game
