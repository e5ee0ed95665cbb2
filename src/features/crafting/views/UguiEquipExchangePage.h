/*
 * Declares the page that turns an EquipExchangeWindow's mode and items into text lines, an icon
 * and up to four gem lines. The constants fix the layout and the mode ids, the public totals carry
 * the result of SumExchangeValues to the exchange text, and the accessors expose the built
 * elements. Accessors may be used only after BuildPage, because the pointers behind them start out
 * null.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "features/crafting/EquipExchangeWindow.h"
#include "features/crafting/views/UguiCraftingAListPage.h"

namespace Nuvero::Game {

class UguiCurrencyIcon;

// The equipment exchange tab: the pieces put in, the line of the window's mode and, when the
// pieces are worth crystals, what the exchange gives: the locked crystals with their marker,
// then each kind of gem.
class UguiEquipExchangePage : public UguiCraftingAListPage<EquipExchangeWindow> {
 public:
  static constexpr int32_t FunctionY = 10;
  static constexpr int32_t GoldY = 22;
  static constexpr int32_t ElementY = 34;
  // The exchange block steps by LineSpacing: 25 for the heading, 40 for the crystals, 55 for the
  // first gem line. With all four kinds shown the last one is at 100.
  static constexpr int32_t ExchangeY = 25;
  static constexpr int32_t CrystalY = 40;
  static constexpr int32_t MyobokuY = 55;
  static constexpr int32_t LineSpacing = 15;
  // These ids are compared with the window's functionId in RefreshFunctionText; a new mode needs a
  // case there as well as a constant.
  static constexpr int8_t CrystalFunction = 78;
  static constexpr int8_t SageTokenFunction = 60;
  static constexpr int8_t KazekageTokenFunction = 61;
  static constexpr int8_t MizukageTokenFunction = 62;
  static constexpr int8_t TsuchikageTokenFunction = 63;
  static constexpr int8_t SageElementFunction = 68;
  static constexpr int8_t KazekageElementFunction = 69;
  static constexpr int8_t TsuchikageElementFunction = 70;
  static constexpr int8_t MizukageElementFunction = 71;
  // Kept as text because it is put into the gold caption as it stands, with no number formatting.
  static constexpr std::u16string_view KageElementGold = u"200";
  static constexpr std::u16string_view SageElementGold = u"350";
  // Named forms of the window's ids, in the order that also indexes the gem totals and gemLines.
  static constexpr int32_t MyobokuGemTemplateId = EquipExchangeWindow::TokenTemplateIds[0];
  static constexpr int32_t SharinganGemTemplateId = EquipExchangeWindow::TokenTemplateIds[1];
  static constexpr int32_t ByakuganGemTemplateId = EquipExchangeWindow::TokenTemplateIds[2];
  static constexpr int32_t RinneganGemTemplateId = EquipExchangeWindow::TokenTemplateIds[3];
  static constexpr int32_t LockedCrystalCurrency = EquipExchangeWindow::LockedCrystalCurrency;

  using GemAmount = std::tuple<int64_t, std::u16string_view, std::u16string_view>;

  UguiEquipExchangePage();
  // Defined in the .cpp, where UguiCurrencyIcon is complete; the unique_ptr to it can't be
  // destroyed with the forward declaration alone.
  ~UguiEquipExchangePage() override;

  // "- total " with "." separators.
  static std::u16string CrystalText(const int64_t& total);
  // "- amount name suffix" with "." separators.
  static std::u16string GemText(const GemAmount& key);

  // The five totals of the pieces put in, the same as the window paints.
  void SumExchangeValues(const std::vector<std::shared_ptr<Item>>& items);

  // Zero until the first SumExchangeValues, then the values of the latest call.
  int64_t crystalTotal = 0;
  int64_t myobokuGems = 0;
  int64_t sharinganGems = 0;
  int64_t byakuganGems = 0;
  int64_t rinneganGems = 0;

  UguiCraftingAText& FunctionLine() const { return *functionLine; }
  UguiCraftingAText& GoldLine() const { return *goldLine; }
  UguiCraftingAText& ElementLine() const { return *elementLine; }
  UguiCraftingAText& ExchangeLine() const { return *exchangeLine; }
  UguiCraftingAText& CrystalLine() const { return *crystalLine; }
  UguiCurrencyIcon& CrystalIcon() const { return *crystalIcon; }
  // Myoboku, Sharingan, Byakugan, Rinnegan.
  UguiCraftingAText& GemLine(size_t kind) const { return *gemLines.at(kind); }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(EquipExchangeWindow& window) override;
  void RefreshFunctionText(int8_t functionId, int32_t textX);
  void RefreshExchangeText(int32_t textX);
  void ShowElementText(const std::u16string& gearText, std::u16string_view gold, int32_t textX);

 private:
  // Non-owning: BuildPage stores the addresses of labels made under Info(), and this class doesn't
  // delete them.
  UguiCraftingAText* functionLine = nullptr;
  UguiCraftingAText* goldLine = nullptr;
  UguiCraftingAText* elementLine = nullptr;
  UguiCraftingAText* exchangeLine = nullptr;
  UguiCraftingAText* crystalLine = nullptr;
  std::unique_ptr<UguiCurrencyIcon> crystalIcon;
  // Indexed by gem kind. Its size bounds the loop in BuildPage, so the list of names there needs
  // an entry for each element.
  std::array<UguiCraftingAText*, 4> gemLines{};
};

}  // namespace Nuvero::Game
