#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/CraftingWindows.h"
#include "features/crafting/HeldItems.h"

namespace Nuvero::Game {

class CompositeEffect;
class GridView;
class Item;

// A crafting window on the bag whose rules all come from the server when it opens: the player
// places items, the server previews the result of the main item, and one request does the work.
// The base keeps what both such windows share: the awaited preview, the guide, the reused
// information line buffers, the grids of the work page, the held items and the result effect.
class ServerPreviewWindow : public BagCraftingWindow {
 public:
  static constexpr int32_t ArrowIconId = 95;
  static constexpr int32_t ResultEffectId = 114;
  static constexpr int32_t ColorHint = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t ColorSuccess = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t ColorCost = static_cast<int32_t>(0xFFFF8700u);
  static constexpr int32_t ColorError = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t ColorNeutral = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t ColorBorder = static_cast<int32_t>(0xFF000000u);
  static const std::u16string NO_GUIDE;
  static const std::u16string AskToContinue;

  ServerPreviewWindow(MainScreen* screen, const std::u16string& tabName, std::u16string guide,
                      size_t infoLineCapacity);
  ~ServerPreviewWindow() override;

  // Not placed yet and of a kind the window takes; the item popup asks before offering "Chọn".
  virtual bool CoTheChon(const Item* item) const = 0;
  virtual void Chon(std::shared_ptr<Item> item) = 0;
  virtual void LayRa(const std::shared_ptr<Item>& item) = 0;
  // Fills `texts` and `colors` (of the capacity's size) and returns the number of lines; the
  // window's painting and its view read the same lines.
  virtual int32_t ComposeInfoLines(std::vector<std::u16string>& texts,
                                   std::vector<int32_t>& colors) const = 0;

  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnClose() override;

  // The guide over the window, or the toast that the server sent none.
  void ShowGuide();
  // The question before the work: `head`, each non-empty note after a blank, then the question.
  static std::u16string ComposeConfirmation(std::u16string head,
                                            std::initializer_list<const std::u16string*> notes);
  // The lines of the last composition, refreshed by PaintInfoLines.
  std::span<const std::u16string> InfoTexts() const;
  std::span<const int32_t> InfoColors() const;
  int32_t RefreshInfoLines();
  std::span<const std::shared_ptr<GridView>> Grids() const { return grids; }

  std::u16string guide;
  // The server's preview, or after the work a copy of what it gave; null while none.
  std::shared_ptr<Item> previewItem;
  // The bag index whose preview is awaited; -1 when none.
  int32_t indexDangXem = -1;
  // 0 after pressing a placed item, 1 after pressing the result slot.
  int32_t selectedSlotKind = -1;
  std::shared_ptr<CompositeEffect> resultEffect;
  HeldItems heldItems;

 protected:
  // The grid of the work page and the touch action of its region; regions exist on tab 0 only.
  std::shared_ptr<GridView> AddGrid(int8_t orientation, int32_t x, int32_t y, int32_t side, int32_t cell,
                                    int32_t rows, int32_t columns, int32_t action);
  void SelectCell(GridView& grid, int32_t index);
  // A preview answer counts only for the placed main item whose index is awaited.
  bool IsAwaited(const Item* main, int32_t bagIndex) const;
  // Asks for the preview of `main` (none: nothing is awaited) through `send`.
  void RequestPreview(const Item* main, void (*send)(int containerType, int index));
  // Takes a chosen bag item out of its bag cell (container 0).
  static void TakeFromBag(const std::shared_ptr<Item>& item);
  // After the server's answer: the item goes back into its own bag cell only when that cell is
  // still empty, else it is let go; the slot empties either way.
  static void ReturnIfCellEmpty(std::shared_ptr<Item>& slot);
  void Toast(const std::u16string& text, int32_t color) const;
  // After the work: a copy of what the server gave shows in the result slot, nothing is awaited,
  // the result effect plays over `cell` and the bag list is rebuilt.
  void ShowWorkResult(const std::shared_ptr<Item>& resultItem, const GridView& cell);
  // The result slot pressed: the preview's info next to it, else the hint.
  void OnResultSlot(const TouchRegion& region, GridView& cell, const std::u16string& hint);

  // Fills the line buffers of ComposeInfoLines, up to their size.
  class InfoLineWriter {
   public:
    InfoLineWriter(std::vector<std::u16string>& texts, std::vector<int32_t>& colors)
        : texts(texts), colors(colors) {}
    void operator()(std::u16string text, int32_t color);
    int32_t Count() const { return count; }

   private:
    std::vector<std::u16string>& texts;
    std::vector<int32_t>& colors;
    int32_t count = 0;
  };
  void StartResultEffect(const GridView& cell);
  void PaintSlotGrid(Graphics& g, GridView& grid, std::span<const std::shared_ptr<Item>> items,
                     std::span<const std::u16string> emptyLabels);
  void PaintArrow(Graphics& g, int32_t baseX, int32_t y) const;
  void PaintHint(Graphics& g, const std::u16string& hint) const;
  void PaintInfoLines(Graphics& g, int32_t x, int32_t y, int32_t spacing);
  void PaintResultEffect(Graphics& g) const;
  // The work page's buttons: a control of tab 0.
  std::shared_ptr<Button> AddPageButton(int32_t x, int32_t y, const std::u16string& label, int32_t action);
  // Clears what the window shows of a preview or result when it closes.
  virtual void ForgetPreview();

 private:
  std::vector<std::shared_ptr<GridView>> grids;
  std::vector<int32_t> gridActions;
  std::vector<std::u16string> infoTexts;
  std::vector<int32_t> infoColors;
  int32_t infoLineCount = 0;
};

}  // namespace Nuvero::Game
