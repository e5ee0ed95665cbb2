#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ItemInfoLine.h"
#include "ui/Popup.h"

namespace Nuvero::Game {

class BagTabWindow;
class Item;
class ItemQuickActionPopup;
class MarketListing;
class ScrollView;
class UiContainer;

// The detail popup of one item: its name, upgrade stars, description lines in a scrolling text
// view and a row of action buttons that depend on the window it was opened from (its parent)
// and on the item. The popup never acts on its buttons itself: their ids reach the parent.
//
// Built in two steps (construct, then Init) so that the overrides run while it is built; use
// MakeItemInfoPopup. The data, the view-only form and the text view are defined here; the game
// rules live with the item features, in the folder of what they call:
// features/items/ItemInfoPopupButtons.cpp (construction and action buttons),
// features/items/ItemInfoPopupWindowRows.cpp (the buttons of the feature windows) and
// features/items/ItemInfoPopupLines.cpp (the description lines),
// features/items/ItemInfoPopupClick.cpp (what the buttons and the questions' answers do) and
// features/items/ItemInfoPopupMoves.cpp (the moves into the slots of feature windows).
class ItemInfoPopup : public Popup {
 public:
  static constexpr int32_t NoHighlight = -1;
  // The action id every item popup carries, whatever its opener passes.
  static constexpr int32_t PopupActionId = 1044;
  static constexpr int32_t CloseActionId = 100;
  static constexpr int32_t ActionButtonStyle = 15;
  static constexpr int32_t CloseButtonStyle = 52;
  static constexpr int32_t FullWidth = 250;
  static constexpr int32_t FullHeight = 142;
  static constexpr int32_t NarrowWidth = 220;
  static constexpr int32_t ShortHeight = 120;
  // More buttons than this (close button included) drop the shortcut button.
  static constexpr size_t MaxButtonsWithShortcut = 6;
  static constexpr int32_t ButtonWidth = 42;
  static constexpr int32_t ButtonHeight = 22;
  static constexpr int32_t ButtonSpacing = 47;
  // Line colours.
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t Cyan = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr int32_t Grey = static_cast<int32_t>(0xFF8B8C8Cu);
  static constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t HeaderBorder = static_cast<int32_t>(0xFF555555u);
  static constexpr int32_t CrystalGold = static_cast<int32_t>(0xFFB8A821u);
  static constexpr int32_t GemColor = static_cast<int32_t>(0xFF8FFCF3u);
  static constexpr int32_t NumberedBlue = static_cast<int32_t>(0xFF0088FFu);
  static constexpr int32_t Green = static_cast<int32_t>(0xFF88CC22u);
  static constexpr int32_t Teal = static_cast<int32_t>(0xFF5AB9B4u);

  // The colour of an item's name at an upgrade level.
  static int32_t GetLevelColor(int32_t level);

  // An empty popup (the retained views' tests fill one by hand).
  ItemInfoPopup() = default;
  // The popup of an item or of a market listing's item; Init builds it.
  ItemInfoPopup(int32_t x, int32_t y, int32_t actionId, UiContainer* parent, std::shared_ptr<Item> item);
  ItemInfoPopup(int32_t x, int32_t y, int32_t actionId, UiContainer* parent,
                std::shared_ptr<MarketListing> listing);

  // The second step: Init with the constructor's position and parent, the action id 1044.
  void Init();
  // Builds the buttons, the size, the lines and the text view. Nothing for a null item. A
  // failure is logged and what was built stays.
  virtual void Init(int32_t x, int32_t y, int32_t actionId, UiContainer* parent, std::shared_ptr<Item> item);

  // Appends the buttons of the bag tab of a bag-tab window.
  void AddBagTabButtons(std::vector<std::shared_ptr<Button>>& buttons, UiContainer* parent,
                        const BagTabWindow& bagWindow);
  // The crafting windows, in which equipment from the bag is offered to the craft, not used.
  static bool IsCheDo(const UiContainer* parent);
  // The player's disciple may wear the item.
  static bool DeTuCoTheMac(const Item& item);
  // Only the close button stays; the popup shrinks to 250 x 120 (220 x 120 for type 100).
  void SetViewOnly();
  // The first button reading "Mặc định", "Tách", "Triệu hồi" or "Susano"; null when none.
  std::shared_ptr<Button> GetSecondaryActionButton() const;
  // What follows "Kích ẩn: " for an equipment type and an element; empty when unknown.
  static std::u16string GetHiddenActivationText(int32_t itemType, int32_t element);

  // The frame, the name, the upgrade stars, the visible lines and the buttons.
  void Paint(Graphics& g) override;
  // The item's name line at (x, y) in the seagull font, in its level colour and shine.
  void PaintItemName(Graphics& g, int32_t x, int32_t y);
  // View-only hiding, button presses, text scrolling and the star highlight.
  void Update() override;
  // The buttons (the close button only when view-only), then the text area 1010 and the body 1011.
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;

  // Every action on the item: a button of the popup (100 to 178, 5000) or the answer of a question
  // the popup asked (2000 to 2008). Closes the popup, then sends a request, opens a window, asks,
  // or moves the item. x and y are not read.
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Removes the popup, and the quick-action bar wrapping it, from their window.
  void ClosePopup();
  // Asks first when auto-pickup is on (dropping switches it off); else drops at once.
  void DiscardItem();
  // Drops the item; auto-pickup goes off once the request is on its way.
  void SendDiscardItem();
  void SendEquipToBackupSet();

  using MoveMethod = void (ItemInfoPopup::*)();
  // The move an action id performs into or out of a feature window's slots; null for any other id.
  static MoveMethod MoveMethodFor(int32_t actionId);

  // Moves into feature windows (ItemInfoPopupMoves.cpp).
  void ChooseGhepDaItem();
  void TakeOutGhepDaItem();
  void ChooseEnhanceItem();
  void TakeOutEnhanceItem();
  void ChooseSplitEnhanceItem();
  void TakeOutSplitEnhanceItem();
  void ChooseTransferItem();
  void TakeOutTransferItem();
  void ChooseTagUpgradeItem();
  void TakeOutTagUpgradeItem();
  void ChooseMarketSellItem();
  void TakeOutMarketSellItem();
  void AttachMailItem();
  void DetachMailItem();
  void ChooseTradeItem();
  void TakeOutTradeItem();
  void ChooseDeliverItem();
  void TakeOutDeliverItem();
  void ChooseGearExchangeItem();
  void TakeOutGearExchangeItem();
  void ChooseBiKipForgeItem();
  void TakeOutBiKipForgeItem();
  void ChooseBiKipFragment();
  void TakeOutBiKipFragment();
  void ChooseSageItem();
  void TakeOutSageItem();
  void ChooseGemInlayItem();
  void TakeOutGemInlayItem();
  void ChooseGemRemovalItem();
  void TakeOutGemRemovalItem();
  void ChooseCombineMaterial();
  void TakeOutCombineMaterial();
  void ChooseCostumeSplitItem();
  void TakeOutCostumeSplitItem();
  void ChoosePill();
  void TakeOutPill();
  void ChooseSharinganItem();
  void TakeOutSharinganItem();
  void ChooseByakuganItem();
  void TakeOutByakuganItem();
  void ChooseRinneganItem();
  void TakeOutRinneganItem();
  void ChooseTagExchangeItem();
  void TakeOutTagExchangeItem();
  void ChooseRefineItem();
  void TakeOutRefineItem();
  void ChooseLucDaoItem();
  void TakeOutLucDaoItem();

  const std::shared_ptr<ScrollView>& TextView() const { return textView; }
  const std::vector<ItemInfoLine>& Lines() const { return lines; }
  const std::shared_ptr<MarketListing>& GetMarketListing() const { return marketListing; }
  int32_t HighlightedStarIndex() const { return highlightedStarIndex; }

  int32_t actionId = PopupActionId;
  // Element 0 is the close button, then the action buttons in the order they were added.
  std::vector<std::shared_ptr<Button>> actionButtons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> textView;
  // The caller's item, not a copy.
  std::shared_ptr<Item> item;
  // Set when opened from a chat item link.
  std::shared_ptr<MarketListing> marketListing;
  std::vector<ItemInfoLine> lines;
  bool isViewOnly = false;
  int32_t highlightedStarIndex = NoHighlight;
  // The "Phím tắt" button when the bag tab added one, kept even when the row had no room for it.
  std::shared_ptr<Button> shortcutButton;
  // The quick-action bar wrapping the popup; the bar sets it.
  ItemQuickActionPopup* quickActionPopup = nullptr;
  // The window under the popup when it last asked a question, held weakly: the answer may come
  // after that window has gone.
  std::weak_ptr<UiComponent> askedParent;
  bool hasAsked = false;

 private:
  std::shared_ptr<Button> MakeButton(const std::u16string& text, int32_t id, UiContainer* parent) const;
  // The buttons the parent window adds; for each feature window the first matching row group.
  void AddWindowButtons(std::vector<std::shared_ptr<Button>>& buttons, UiContainer* parent);
  void LayOutButtons(std::vector<std::shared_ptr<Button>> buttons, UiContainer* parent);
  void BuildLines(UiContainer* parent);
  void AddOptionLines(UiContainer* parent);
  // A vertical list of the lines at (4, 4), as wide as the popup allows.
  std::shared_ptr<ScrollView> MakeTextView() const;
  void PaintStars(Graphics& g) const;
  // The rows of the router (features/items/ItemInfoPopupClick.cpp).
  void Ask(const std::u16string& text, int32_t yesId);
  void Ask(const std::u16string& text, int32_t yesId, int32_t noId);
  void Ask(const std::u16string& text, const std::u16string& title, int32_t yesId, int32_t noId);
  void RememberAskedParent();
  // The parent, unless a question was asked and its window has gone since.
  UiContainer* LiveParent() const;
  // The item is still in its cell as it was when the question was asked.
  bool IsStillAsked() const;
  void Use();
  void Sell();
  void Discard();
  void EquipToBackupSet();
  void BindShortcut();
  void ShowCombatBookMenu();
  void ShowCloneLimitQuestion();
  void OpenBuyWindow();
  void BuyMarketListing(bool advertise);
  void DistributeClanItem();
  void SetCombineMainItem();
  void ChooseOrTakeOutSlotItem(bool choose, bool exchange);
  void Move(MoveMethod move);

  // The name line, rebuilt when the level or the name changes.
  int32_t namedLevel = 0;
  std::u16string namedTemplate;
  std::u16string nameText;

  // What the constructor was given, for Init.
  int32_t initX = 0;
  int32_t initY = 0;
  UiContainer* initParent = nullptr;
  std::shared_ptr<Item> initItem;
};

// Constructs a popup and runs its second step.
template <class TPopup = ItemInfoPopup, class... Args>
std::shared_ptr<TPopup> MakeItemInfoPopup(Args&&... args) {
  auto popup = std::make_shared<TPopup>(std::forward<Args>(args)...);
  popup->Init();
  return popup;
}

}  // namespace Nuvero::Game
