/*
 * Shows the pieces put into the equipment exchange, the instruction for the window's mode and what
 * the exchange gives back. A refresh runs in a fixed order: the list yields the x shared by the
 * text lines, the totals are summed from the same items, then the mode text and the gains are
 * shown. The totals are kept in members, so RefreshExchangeText relies on SumExchangeValues having
 * run for the current items. BuildPage must come before any refresh, since it creates the labels
 * and the icon.
 */
#include "features/crafting/views/UguiEquipExchangePage.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/ItemTemplate.h"
#include "ui/ScrollView.h"
#include "views/UguiCurrencyIcon.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiEquipExchangePage::UguiEquipExchangePage()
    : UguiCraftingAListPage<EquipExchangeWindow>("equipExchange") {}
UguiEquipExchangePage::~UguiEquipExchangePage() = default;

// A total of 1500 gives "- 1.500 ", with a trailing space. RefreshExchangeText hands the shown
// text on to the icon.
std::u16string UguiEquipExchangePage::CrystalText(const int64_t& total) {
  return u"- " + Utils::NumberFormat(total) + u" ";
}

// Reads the tuple by position: amount, name, suffix. An empty name still keeps both spaces around
// it, so amount 2 gives "- 2", two spaces, then the suffix.
std::u16string UguiEquipExchangePage::GemText(const GemAmount& key) {
  std::u16string text = u"- " + Utils::NumberFormat(std::get<0>(key)) + u" ";
  text += std::get<1>(key);
  text += u" ";
  text += std::get<2>(key);
  return text;
}

// Overwrites all five totals instead of adding to them, so it can be called on every refresh. The
// token order 0 to 3 has to match TokenTemplateIds, which supplies the names later.
void UguiEquipExchangePage::SumExchangeValues(const std::vector<std::shared_ptr<Item>>& items) {
  const auto totals = EquipExchangeWindow::Sum(items);
  crystalTotal = totals.crystals;
  myobokuGems = totals.tokens[0];
  sharinganGems = totals.tokens[1];
  byakuganGems = totals.tokens[2];
  rinneganGems = totals.tokens[3];
}

void UguiEquipExchangePage::BuildPage(Node* page) {
  BuildList(page, "items");
  functionLine = &Label(Info(), "function");
  goldLine = &Label(Info(), "gold");
  elementLine = &Label(Info(), "element");
  exchangeLine = &Label(Info(), "exchange");
  crystalLine = &Label(Info(), "crystal");
  crystalIcon = UguiCurrencyIcon::Create(Info(), "crystalIcon");
  crystalIcon->SetVisible(false);
  // Same order as the gem totals: the position here is the kind that RefreshExchangeText uses to
  // pick a line.
  const char* names[] = {"myoboku", "sharingan", "byakugan", "rinnegan"};
  for (size_t kind = 0; kind < gemLines.size(); ++kind) gemLines[kind] = &Label(Info(), names[kind]);
}

void UguiEquipExchangePage::RefreshPage(EquipExchangeWindow& window) {
  // The marker stays hidden when the refresh fails before it is placed.
  crystalIcon->SetVisible(false);
  const int32_t x = RefreshList(window, window.itemGrid, window.exchangeItems);
  SumExchangeValues(window.exchangeItems);
  RefreshFunctionText(window.functionId, x);
  // The crystal total decides for the gems too: with zero crystals no gem line is shown, whatever
  // the gem totals are.
  if (crystalTotal > 0) RefreshExchangeText(x);
}

// Token and crystal modes show one line, while element modes also show a gold price and a second
// instruction. An id outside the nine cases shows nothing.
void UguiEquipExchangePage::RefreshFunctionText(int8_t functionId, int32_t textX) {
  switch (functionId) {
    case SageTokenFunction:
      functionLine->Show(Caption::chooseSageGearForToken, textX, FunctionY, WhiteColor);
      break;
    case KazekageTokenFunction:
      functionLine->Show(Caption::chooseKazekageGearForToken, textX, FunctionY, WhiteColor);
      break;
    case MizukageTokenFunction:
      functionLine->Show(Caption::chooseMizukageGearForToken, textX, FunctionY, WhiteColor);
      break;
    case TsuchikageTokenFunction:
      functionLine->Show(Caption::chooseTsuchikageGearForToken, textX, FunctionY, WhiteColor);
      break;
    case SageElementFunction:
      ShowElementText(Caption::chooseSageGearForElement, SageElementGold, textX);
      break;
    case KazekageElementFunction:
      ShowElementText(Caption::chooseKazekageGearForElement, KageElementGold, textX);
      break;
    case TsuchikageElementFunction:
      ShowElementText(Caption::chooseTsuchikageGearForElement, KageElementGold, textX);
      break;
    case MizukageElementFunction:
      ShowElementText(Caption::chooseMizukageGearForElement, KageElementGold, textX);
      break;
    case CrystalFunction:
      functionLine->Show(Caption::chooseCrystalExchangeableGear, textX, FunctionY, WhiteColor);
      break;
    default:
      break;
  }
}

void UguiEquipExchangePage::ShowElementText(const std::u16string& gearText, std::u16string_view gold,
                                            int32_t textX) {
  functionLine->Show(gearText, textX, FunctionY, WhiteColor);
  goldLine->Show(TemplateValue{Caption::needGoldFormat, gold}, &TemplateText, textX, GoldY, WhiteColor);
  elementLine->Show(Caption::chooseElementToChange, textX, ElementY, WhiteColor);
}

void UguiEquipExchangePage::RefreshExchangeText(int32_t textX) {
  exchangeLine->Show(Caption::exchangePrefix, textX, ExchangeY, WhiteColor);
  crystalLine->Show(crystalTotal, &CrystalText, textX, CrystalY, WhiteColor);
  // Has to follow crystalLine->Show, because the icon is set from the text that line now holds.
  crystalIcon->Set(textX, CrystalY, crystalLine->Text(), LockedCrystalCurrency);
  crystalIcon->SetVisible(true);
  const std::array<int64_t, 4> gems = {myobokuGems, sharinganGems, byakuganGems, rinneganGems};
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  int32_t y = MyobokuY;
  for (size_t kind = 0; kind < gems.size(); ++kind) {
    // Kinds without gems are skipped before y advances, so the shown lines leave no gap. With 3
    // myoboku, 0 sharingan and 2 byakugan, the lines stand at y 55 and 70.
    if (gems[kind] < 1) continue;
    const auto templ = GameTable::Find(templates, EquipExchangeWindow::TokenTemplateIds[kind]);
    // A view into templ, which stays in scope until after Show. A template that isn't found gives
    // an empty name, and the amount is still shown.
    const std::u16string_view name = templ ? std::u16string_view(templ->name) : std::u16string_view();
    gemLines[kind]->Show(GemAmount{gems[kind], name, Caption::lockedSuffix}, &GemText, textX, y, WhiteColor);
    y += LineSpacing;
  }
}

}  // namespace Nuvero::Game
