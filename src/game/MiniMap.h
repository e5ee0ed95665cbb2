#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/UiControl.h"

namespace Nuvero::Game {

class GameImage;

// The mini-map of the HUD's mini-map panel: the current map's reduced picture stretched over an
// 84 x 50 box, with dots for the exits, the NPCs, party members on this map and the player.
// The picture comes from the cache ("mapscale_" + map id), else from the image server
// ("mapscale/" + map id + ".png"); taps on the corner are the game screen's.
class MiniMap : public UiControl {
 public:
  static constexpr int32_t Width = 84;
  static constexpr int32_t Height = 50;
  // Settings byte: the mini-map is hidden while it is set (read raw: ReadByte answers 0 for it).
  static constexpr int32_t HiddenSetting = 18;
  // A picture download that failed is not asked for again for this long.
  static constexpr int64_t FailedDownloadPauseMillis = 30000;
  static constexpr int32_t DotSize = 4;
  static constexpr int32_t WayPointColor = 0xFF0000;
  static constexpr int32_t NpcColor = 0xFFF600;
  static constexpr int32_t PartyColor = 0x00FFFF;
  static constexpr int32_t PlayerColor = 0xFFFFFF;
  static constexpr int32_t PlayerBlinkColor = 0x0088FF;

  // Only y is taken: the control stands at (0, y), 84 x 50.
  MiniMap(int32_t unusedX, int32_t y, int32_t unusedWidth, int32_t unusedHeight, UiContainer* owner);

  static void SetMap(const std::shared_ptr<MiniMap>& miniMap, int32_t mapId) {
    if (miniMap) miniMap->SetMap(mapId);
  }
  // Takes the map and drops the picture; the next paint loads it again.
  void SetMap(int32_t mapId);
  void Paint(Graphics& g) override;

  struct Point {
    int32_t x;
    int32_t y;
  };
  // The centre of the dot of a map point in a w x h box over a map of maxX x maxY: scaled, kept
  // 2 units inside the box.
  static Point DotCentre(int32_t px, int32_t py, int32_t maxX, int32_t maxY, int32_t w, int32_t h);
  static std::string PictureKey(int32_t mapId);

  // One dot of the frame: its centre, colour and the name written above it (party members).
  struct Dot {
    Point centre;
    int32_t color;
    const std::u16string* name;
  };
  // The dots of this frame in painting order: exits, NPCs, party members on this map, the player.
  // The list is kept from frame to frame.
  const std::vector<Dot>& CollectDots();

  // Tests: no picture, no download remembered.
  static void ResetForTests();
  // The time (Utils::Time) until which the picture of the key is not asked for again: set when a
  // paint sees a download end without a picture; 0 before any did.
  static int64_t PictureAskedAgainAt(const std::string& key);

  static inline std::shared_ptr<GameImage> mapImage;
  int32_t pendingMapId = -1;

 private:
  // The picture from the cache, else one download at a time per key, paused after a failure.
  void LoadPicture(int32_t mapId);
  void PaintDots(Graphics& g);

  std::vector<Dot> dots;
  // The cache key of the map last painted, made once per map rather than every frame.
  std::string pictureKey;
  int32_t pictureKeyMapId = -1;

  struct DownloadState {
    bool inFlight = false;
    int64_t pausedUntil = 0;
  };
  static inline std::map<std::string, DownloadState> downloads;
};

}  // namespace Nuvero::Game
