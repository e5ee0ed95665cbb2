#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/HeldItems.h"
#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Button;
class CompositeEffect;
class GridView;
class Item;

using ItemSlots = std::vector<std::shared_ptr<Item>>;

// Enchants ("làm phép") a refined piece of gear with refine stones. Up to 25 materials, refinable
// pieces and refine stones, are held in a grid; the first refinable piece is the main item, shown
// as a locked copy. "Làm phép" asks, then sends the main item first and every other material after
// it. Tabs "Tinh luyện" and the bag; "Hướng dẫn" shows the guide the server opened the window with.
class TinhLuyenWindow : public BagTabWindow {
 public:
  static constexpr int32_t PACKET_LAM_PHEP = -16;
  static constexpr int32_t ID_DA_TINH_LUYEN = 658;
  static constexpr int32_t LEVEL_TOI_THIEU = 14;
  static constexpr int32_t KQ_THANH_CONG = 1;
  static constexpr int32_t KQ_THAT_BAI = 2;
  static constexpr int32_t KQ_THAT_BAI_GIAM_CAP = 3;
  static constexpr int32_t CMD_LAM_PHEP = 0;
  static constexpr int32_t CMD_SLOT = 1601;
  static constexpr int32_t CMD_GRID = 1603;
  static constexpr int32_t CMD_HUONG_DAN = 1610;
  static constexpr int32_t CMD_CONFIRM = 2601;
  static constexpr size_t MaterialSlotCount = 25;
  static constexpr int32_t MaterialColumns = 5;
  static constexpr int32_t MainGrid = 0;
  static constexpr int32_t MaterialGrid = 2;
  static constexpr int32_t ResultEffectId = 114;
  // The old name of the refine stone's id, kept for the item moves.
  static constexpr int32_t RefineStoneId = ID_DA_TINH_LUYEN;

  static inline const std::u16string TAB_NAME = u"Tinh luyện";
  static inline const std::u16string HINT = u"Chọn vật phẩm làm phép trong túi đồ";
  static inline const std::u16string CONFIRM =
      u"Vật phẩm sẽ bị khóa sau khi làm phép, bạn có muốn tiếp tục không?";
  static inline const std::u16string NO_GUIDE = u"Máy chủ chưa gửi nội dung hướng dẫn.";
  static inline const std::u16string NEED_STONE = u"Cần đặt vào Đá tinh luyện.";
  static inline const std::u16string EnchantFailedText = u"- Làm phép thất bại.";
  static inline const std::u16string EnchantSucceededText = u"- Làm phép thành công.";
  static inline const std::u16string PreviewLevelPrefix = u"- Trang bị +";
  static inline const std::u16string StoneReadyText = u"- Đã đủ Đá tinh luyện";
  static inline const std::u16string StoneMissingText = u"- Thiếu Đá tinh luyện";
  // What follows a material's name when one of its id is held already.
  static inline const std::u16string AlreadyHeldText = u"đã có trong ô làm phép";

  TinhLuyenWindow(MainScreen* screen, std::u16string guideText);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void SelectTab(int32_t tabIndex) override;
  // Every held material goes back.
  void OnClose() override;
  // The bag tab lists the refinable pieces and the refine stones first.
  void RefreshBagItems() override;

  // A refinable piece or a refine stone.
  static bool IsMaterial(const Item* item);
  static bool IsTrangBi(const Item* item);
  static bool IsDaTinhLuyen(const Item* item);
  bool HasDaTinhLuyen() const;
  bool HasRefineStone() const { return HasDaTinhLuyen(); }
  const std::u16string& HintText() const { return HINT; }
  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  // Choices come from the bag (containerType 0 on the bag tab).
  ItemSlots& GetActiveItemArray(Item& item);
  // A held refinable material becomes the main item with a locked copy as its preview; anything
  // else clears both.
  void SetMainItem(std::shared_ptr<Item> item);
  // Refuses without a refinable main item or a refine stone; with `askConfirm` asks first.
  void SendEnchant(bool askConfirm);
  // The server's result: 1 success, 2 failure, 3 failure with the enhancement lowered.
  void ApplyResult(int32_t resultCode, const std::shared_ptr<Item>& resultItem);
  // The materials are gone (their cells were already updated); the new item is shown.
  void ApplyResultItem(const std::shared_ptr<Item>& item);
  void SelectGridCell(GridView& grid, int32_t index);
  // Asks the server to open this window.
  static void RequestOpen();
  void SetGuide(std::u16string guideText) { guide = std::move(guideText); }

  ItemSlots mainItems = ItemSlots(1);
  ItemSlots materialItems = ItemSlots(MaterialSlotCount);
  // 0 the main slot, 1 a second slot never shown nor touched, 2 the material grid.
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> enchantButton;
  std::shared_ptr<Button> btnHuongDan;
  std::u16string guide;
  // 1 after the main slot was touched, 0 after a material cell.
  int32_t selectedSlotKind = -1;
  std::shared_ptr<CompositeEffect> resultEffect;
  std::shared_ptr<Item> previewItem;
  bool isEnchantDone = false;
  int32_t ketQua = 0;
  HeldItems heldItems;

 private:
  // Keeps the main item among the materials, or chooses the first refinable one.
  void ReconcileMainItem();
  void OnMainSlotClick();
  void OnMaterialClick();
  void ShowGuide();
};

}  // namespace Nuvero::Game
