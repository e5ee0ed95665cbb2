#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Button;
class Item;
class Message;

// One card of the card-flip board.
class BoxItem {
 public:
  int32_t range2 = 0;
  int32_t x = 0;
  int32_t y = 0;
  // The target on each axis; 0 means none.
  int32_t x2 = 0;
  int32_t y2 = 0;
  // The distance to the target when the move began; -1 until measured.
  int32_t countX = -1;
  int32_t countY = -1;
  std::shared_ptr<Item> item;
  int32_t xMain = 0;
  int32_t yMain = 0;
  // A free move (the shuffle): one pixel a frame.
  bool move = false;
  // The template revealed on this card; -1 before the reveal.
  int32_t idTemp = -1;
  // The card spins before a fresh board is dealt.
  bool isChange = false;
  int32_t tick = 0;
};

enum class KieuVe : int8_t { O = 0, NenToi = 1, Icon = 2 };

// One draw command of a frame of the board.
struct LenhVe {
  KieuVe kieu = KieuVe::O;
  int32_t x = 0;
  int32_t y = 0;
  std::shared_ptr<Item> item;
  bool chon = false;
  int32_t idIcon = 0;
  int32_t xoay = 0;
  bool sang = false;
  float doSang = 0;
};

// The event card flip: twelve face-down cards; a player with a lucky ticket picks one, the cards
// gather onto it, and once the server's answer is in and the board stands still the picked card
// shows the prize while the others fly home showing what they held. The board runs once per
// painted frame (RunFrameLogic), which fills the draw commands that PaintBoard replays.
class LatHinh : public TitledFeatureWindow {
 public:
  static constexpr int32_t CardCount = 12;
  static constexpr int32_t AnswerIdCount = 40;
  static constexpr int32_t CellSize = 35;
  static constexpr int32_t FirstCardAction = 2907;
  static constexpr int32_t RandomPickAction = 9999;
  static constexpr int32_t ShuffleAction = 10000;
  static constexpr int32_t NewBoardAction = 10001;
  static constexpr int32_t FaceDownTemplate = 788;
  static constexpr int32_t SpinTemplate = 774;
  static constexpr int32_t LuckyTicketTemplate = 932;
  static constexpr int32_t BackdropIcon = -5;
  static constexpr int32_t BackdropSize = 25;
  static constexpr int64_t RevealDelayMillis = 200;
  static constexpr int64_t NewBoardDelayMillis = 100;
  static constexpr int32_t PhatSang = 5;
  static constexpr int32_t ChuKySang = 40;
  static constexpr float DoTuongPhan = 1.2f;
  static constexpr float DoSangThe = 0.1f;
  static constexpr float DoSangTheChinh = 0.5f;
  static constexpr int32_t ErrorColor = static_cast<int32_t>(0xFFFF0000u);
  static inline const std::u16string TieuDe = u"Thử May Mắn Sự Kiện";
  static inline const std::u16string NoTicketText = u"Bạn không có vé may mắn để tham gia";

  explicit LatHinh(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // The server's answer to a pick: the template ids of the cards.
  void Read(Message& msg);
  static int32_t PercentOf(int32_t total, int32_t percent) { return total * percent / 100; }
  static bool CheckVeMayMan();
  static void SelectCard(int32_t index);
  void RunFrameLogic();
  void PaintBoard(Graphics& g) const;
  void GhiO(int32_t x, int32_t y, std::shared_ptr<Item> item, bool chon, bool sang, float doSang);
  void GhiNenToi(int32_t x, int32_t y);
  void GhiIcon(int32_t idIcon, int32_t xoay, int32_t x, int32_t y, bool sang);

  // A pick of card `index`: touched, or drawn at random by "Lật Hình".
  void Pick(int32_t index);
  void Shuffle();
  void NewBoard();
  // The home cell of card `index` in the board's grid.
  int32_t HomeX(int32_t index) const;
  int32_t HomeY(int32_t index) const;
  bool IsPicked() const { return selectItem != nullptr; }

  std::array<std::shared_ptr<Item>, CardCount> arrayI{};
  std::array<std::shared_ptr<BoxItem>, CardCount> arrayBoxItem{};
  int32_t selectedCardIndex = 0;
  int64_t delayOpen = 0;
  int32_t tick = 0;
  std::shared_ptr<BoxItem> selectItem;
  bool ran = false;
  std::shared_ptr<Button> btn_TuLat;
  std::shared_ptr<Button> btn_ThuLai;
  std::shared_ptr<Button> btn_ThayDoi;
  int64_t delayOpen2 = 0;
  std::optional<std::array<int16_t, AnswerIdCount>> idItem;
  bool isReadItem = false;
  std::vector<LenhVe> lenhVe;

 private:
  // The icon of an item template; none (logged once for each id) when the table lacks it.
  std::optional<int32_t> TemplateIcon(int32_t templateId);
  void AddIconOf(int32_t templateId, int32_t xoay, const BoxItem& card, bool sang);
  void StepCard(BoxItem& card, int32_t& budget, bool& moved, int64_t now);
  std::set<int32_t> missingTemplates;
};

}  // namespace Nuvero::Game
