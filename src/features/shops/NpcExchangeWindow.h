#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shops/NpcExchangeDb.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class Graphics;
class Item;
class ScrollView;

// The layout both exchange counters share, in window coordinates (360 x 255, layer 2, no footer):
// a strip of tabs 72 wide centred at the top, the title, a list of recipe rows 49 apart at
// (8, content top + 34), 344 x 150, and the note at (22, height - 31). A row reads: up to four
// inputs 53 apart from x 16 with "+" between them, "=" and the reward, then the exchange button
// at width - 73; each item shows "(n)" under it, n being how many the player has.
//
// Region action ids: 7700 + tab, 7800 + row (exchange button), 7900 + 10 row + slot (input slot),
// 8000 + row (reward slot), -9999 the drag bar. Row regions carry a RowTarget tag naming their row
// and slot, so rows past the ids' room still reach their own; they are clipped to the list, so a
// row scrolled out of sight cannot be tapped.
template <typename TDb>
class NpcExchangeWindow : public FeatureWindow {
 public:
  using Recipe = typename TDb::Recipe;

  static constexpr int32_t WindowWidth = 360;
  static constexpr int32_t WindowHeight = 255;
  static constexpr int32_t TabWidth = 72;
  static constexpr int32_t TabImageHeight = 19;
  static constexpr int32_t TabIconId = 76;
  static constexpr int32_t SelectedTabIconId = 78;
  static constexpr int32_t ItemPitch = 53;
  static constexpr int32_t FirstTabAction = 7700;
  static constexpr int32_t FirstButtonAction = 7800;
  static constexpr int32_t FirstInputAction = 7900;
  static constexpr int32_t FirstRewardAction = 8000;
  // The list's own region: outside every range above.
  static constexpr int32_t ListAction = 7600;
  static constexpr int32_t DrawnInputs = 4;
  // A recipe index travels in one signed byte.
  static constexpr int32_t MaxSentIndex = 127;
  static constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t Cyan = static_cast<int32_t>(0xFF00FFFFu);
  static constexpr std::u16string_view ExchangingText = u"Dang doi vat pham...";
  static constexpr std::u16string_view NotEnoughText = u"Khong du nguyen lieu";
  static constexpr std::u16string_view RowFailedText = u"Dong loi";
  static constexpr std::u16string_view LockedText = u"(Khoa)";

  // Row coordinates of a row's parts: input i, the "+" after it, and with `count` inputs drawn
  // the "=" and the reward.
  static constexpr int32_t InputX(int32_t i) { return 16 + ItemPitch * i; }
  static constexpr int32_t PlusX(int32_t i) { return 55 + ItemPitch * i; }
  static constexpr int32_t EqualsX(int32_t count) { return ItemPitch * count + 9; }
  static constexpr int32_t RewardX(int32_t count) { return ItemPitch * count + 27; }

  // What a row region stands for.
  struct RowTarget {
    enum class Kind { Button, Input, Reward } kind = Kind::Button;
    int32_t row = 0;
    int32_t slot = 0;
  };

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  void DrawTabs(Graphics& g);
  void DrawRecipe(Graphics& g, int32_t index, int32_t x, int32_t y);
  void DrawButton(Graphics& g, int32_t x, int32_t y, int32_t w, const std::u16string& text);
  // Every input (not only the four drawn) in its amount, by the live bag count.
  bool HasEnough(const Recipe& recipe) const;
  // The recipe's place in the whole database (over all tabs); -1 when it is not there.
  int32_t FindGlobalRecipeIndex(const Recipe& recipe) const;
  void CreateScrollView();
  // Where the first tab starts.
  int32_t FirstTabX() const;
  int32_t ListTop() const { return GetContentTop() + 34; }
  // The inputs a row draws (and has regions for).
  int32_t DrawnInputCount(const Recipe& recipe) const;

  const TDb& Db() const { return db; }
  const std::shared_ptr<ScrollView>& RecipeScroll() const { return scroll; }
  const std::vector<std::shared_ptr<Recipe>>& TabRecipes() const { return tabRecipes; }
  int32_t SelectedTabIndex() const { return tabIndex; }
  int32_t ButtonWidth() const { return buttonW; }

  TDb db;
  std::shared_ptr<ScrollView> scroll;
  std::vector<std::shared_ptr<Recipe>> tabRecipes;
  int32_t tabIndex = 0;
  int32_t tabHeight = 25;
  int32_t rowHeight = 49;
  int32_t buttonW = 50;

 protected:
  NpcExchangeWindow(MainScreen* screen, TDb database, int32_t tab);
  // The rows of the selected tab, the window's size and its list.
  void Setup();

  // What sets the two counters apart.
  virtual int32_t InputCount(const Recipe& recipe) const;
  // The item drawn for input i, and how many of it the player is shown to have.
  virtual std::shared_ptr<Item> InputItem(const Recipe& recipe, int32_t i) const;
  virtual int32_t InputHave(const Recipe& recipe, int32_t i) const;
  virtual std::shared_ptr<Item> RewardItem(const Recipe& recipe) const;
  virtual int32_t RewardHave(const Recipe& recipe) const;
  virtual void DrawItemIcon(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item);
  // Slot regions of the inputs and the reward.
  virtual bool HasSlotRegions() const { return false; }
  virtual void OnTabTapped(int32_t tab) = 0;
  virtual void OnSlotTapped(const TouchRegion&, const RowTarget&) {}
  // False for a row the counter cannot exchange at all (nothing sent, nothing shown).
  virtual bool CanExchange(const Recipe&) const { return true; }
  virtual void SendExchange(int32_t recipeIndex) = 0;

  void DrawItem(Graphics& g, int32_t x, int32_t y, const std::shared_ptr<Item>& item, int32_t have,
                bool reward);
  static void ShowToast(std::u16string_view text, int32_t color);
  // The region's row target: its tag, else its action id.
  static RowTarget TargetOf(const TouchRegion& region);

 private:
  void OnExchangeTapped(int32_t row);
  void AddRowRegion(std::vector<TouchRegion>& regions, int32_t action, int32_t x, int32_t top, int32_t w,
                    int32_t h, RowTarget target);

  std::shared_ptr<Button> rowButton;
};

extern template class NpcExchangeWindow<Npc9ExchangeDb>;
extern template class NpcExchangeWindow<Npc77ClientDb>;

}  // namespace Nuvero::Game
