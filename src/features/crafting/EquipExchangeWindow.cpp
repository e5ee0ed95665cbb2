/*
 * Drives the exchange page from a table of mode rows. Methods look functionId up when they need
 * it, and the row decides which gear the slots take, how they fill, which request goes out and
 * which header is painted. Init adds a combo box for element modes, and SendRequest reads it back
 * through SelectedElement. The totals are summed from exchangeItems at every paint, so no cached
 * figure needs refreshing when a slot changes. An id without a row accepts no item and sends
 * nothing.
 */
#include "features/crafting/EquipExchangeWindow.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t HeaderY = 10;
constexpr int32_t GoldY = 22;
constexpr int32_t ElementLineY = 34;
constexpr int32_t ExchangePrefixY = 25;
constexpr int32_t FirstTotalY = 40;
// The crystal line sits at 40 and the token lines follow at 55, 70, 85 and 100 when all four kinds
// are present.
constexpr int32_t TotalGap = 15;
constexpr int32_t ComboX = 142;
constexpr int32_t ComboY = 72;
constexpr int32_t ComboWidth = 100;
constexpr int32_t ComboRows = 5;
constexpr int32_t DropDown = 0;

}  // namespace

// Rows are found by id, so their order is free, but ids and gear do not run in step: 62 is
// Byakugan and 63 Rinnegan, while 70 is Rinnegan and 71 Byakugan. The static array keeps the
// pointers from FindMode valid, and a row holds the caption's address, so its text is read when
// painted.
const std::array<EquipExchangeWindow::ModeRow, 9>& EquipExchangeWindow::Modes() {
  static const std::array<ModeRow, 9> modes = {{
      {60, Kind::Tokens, Accepted::HienNhan, &Caption::chooseSageGearForToken, 0},
      {61, Kind::Tokens, Accepted::Sharingan, &Caption::chooseKazekageGearForToken, 0},
      {62, Kind::Tokens, Accepted::Byakugan, &Caption::chooseMizukageGearForToken, 0},
      {63, Kind::Tokens, Accepted::Rinnegan, &Caption::chooseTsuchikageGearForToken, 0},
      {68, Kind::Element, Accepted::HienNhan, &Caption::chooseSageGearForElement, 350},
      {69, Kind::Element, Accepted::Sharingan, &Caption::chooseKazekageGearForElement, 200},
      {70, Kind::Element, Accepted::Rinnegan, &Caption::chooseTsuchikageGearForElement, 200},
      {71, Kind::Element, Accepted::Byakugan, &Caption::chooseMizukageGearForElement, 200},
      {ForCrystals, Kind::Crystals, Accepted::CrystalValue, &Caption::chooseCrystalExchangeableGear, 0},
  }};
  return modes;
}

const EquipExchangeWindow::ModeRow* EquipExchangeWindow::FindMode(int8_t functionId) {
  for (const auto& mode : Modes()) {
    if (mode.functionId == functionId) return &mode;
  }
  return nullptr;
}

bool EquipExchangeWindow::IsAccepted(Accepted accepted, const Item& item) {
  switch (accepted) {
    case Accepted::HienNhan:
      return item.HasHienNhanMarker();
    case Accepted::Sharingan:
      return item.HasSharinganMarker();
    case Accepted::Byakugan:
      return item.HasByakuganMarker();
    case Accepted::Rinnegan:
      return item.HasRinneganMarker();
    case Accepted::CrystalValue:
      return item.GetTinhThachValue() > 0;
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return false;
}

int64_t EquipExchangeWindow::TokenValue(const Item& item) {
  const bool lucDao = item.HasLucDaoMarker();
  if (!lucDao && !item.HasAdvancedTierMarker()) return 0;
  const auto templ = item.GetItemTemplate();
  const int32_t levelNeed = templ ? templ->levelNeed : 0;
  // Level need 45 gives 4 * 100 - 100 = 300, and 10 to 19 gives 0. The band 60 to 69 is lifted
  // from 500 to 600, the same as 70 to 79. Below 10, or without a template, the result is -100.
  // The Luc Dao marker doubles whatever comes out, so level need 60 gives 1200.
  const int64_t value = levelNeed >= 60 && levelNeed <= 69 ? 600 : (levelNeed / 10) * 100 - 100;
  return lucDao ? value * 2 : value;
}

EquipExchangeWindow::Totals EquipExchangeWindow::Sum(const std::vector<std::shared_ptr<Item>>& items) {
  Totals totals;
  for (const auto& item : items) {
    if (!item) continue;
    // Crystals are added before the token checks, so an unmarked piece or one without a template
    // still counts here.
    totals.crystals += item->GetTinhThachValue();
    const int64_t tokens = TokenValue(*item);
    // A piece without its template is of no kind.
    if (tokens == 0 || !item->GetItemTemplate()) continue;
    // A piece of several kinds counts for each of them.
    if (item->IsWeapon()) totals.tokens[0] += tokens;
    // The positions in totals.tokens must match TokenTemplateIds, because TotalLines names total i
    // after template i.
    if (item->IsSharinganType()) totals.tokens[1] += tokens;
    if (item->IsByakuganType()) totals.tokens[2] += tokens;
    if (item->IsRinneganType()) totals.tokens[3] += tokens;
  }
  return totals;
}

std::vector<std::u16string> EquipExchangeWindow::TotalLines(const Totals& totals) {
  std::vector<std::u16string> lines;
  if (totals.crystals < 1) return lines;
  lines.push_back(u"- " + Utils::NumberFormat(totals.crystals) + u" ");
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  for (size_t i = 0; i < totals.tokens.size(); ++i) {
    // A negative total (pieces below level need 10) gives nothing.
    if (totals.tokens[i] < 1) continue;
    // An unknown template id still gives a line with the amount, just without a name.
    const auto templ = GameTable::Find(templates, TokenTemplateIds[i]);
    lines.push_back(u"- " + Utils::NumberFormat(totals.tokens[i]) + u" " + (templ ? templ->name : u"") +
                    u" " + Caption::lockedSuffix);
  }
  return lines;
}

EquipExchangeWindow::EquipExchangeWindow(MainScreen* screen, const std::u16string& title, int8_t function)
    : ListExchangeWindow(screen, title), functionId(function) {}

void EquipExchangeWindow::Init() {
  ListExchangeWindow::Init();
  const auto* mode = FindMode(functionId);
  // Other modes leave elementCombo null, which SelectedElement answers with 0.
  if (!mode || mode->kind != Kind::Element) return;
  elementCombo =
      AddComboBox(ComboX, ComboY, ComboWidth, ComboRows,
                  std::make_shared<OptionList>(ElementListAction, Caption::elementNames), this, DropDown);
  elementCombo->SetSelectedIndex(0);
  AddTabControl(elementCombo, 0);
}

bool EquipExchangeWindow::Accepts(const Item& item) const {
  const auto* mode = FindMode(functionId);
  return mode != nullptr && IsAccepted(mode->accepted, item);
}

EquipExchangeWindow::SlotMode EquipExchangeWindow::Mode() const {
  const auto* mode = FindMode(functionId);
  // An element change works on one piece, so a new piece replaces the first slot instead of
  // filling the next. An unknown id gets FirstFree, but Accepts refuses its items anyway.
  return mode && mode->kind == Kind::Element ? SlotMode::ReplaceFirst : SlotMode::FirstFree;
}

int32_t EquipExchangeWindow::SelectedElement() const {
  return elementCombo && elementCombo->options ? elementCombo->options->selectedIndex : 0;
}

void EquipExchangeWindow::SendRequest() {
  const auto* mode = FindMode(functionId);
  if (!mode) return;
  switch (mode->kind) {
    case Kind::Tokens:
      GameService::ExchangeEquipment(functionId, exchangeItems);
      return;
    case Kind::Element:
      GameService::ChangeEquipmentElement(functionId, exchangeItems, SelectedElement());
      return;
    case Kind::Crystals:
      // No function id is passed, as only one row has this kind.
      GameService::ExchangeEquipmentForCrystals(exchangeItems);
      return;
  }
}

void EquipExchangeWindow::PaintInfo(Graphics& g) {
  const int32_t x = InfoX();
  const auto* mode = FindMode(functionId);
  if (mode) {
    DrawInfoLine(g, *mode->header, x, HeaderY, White);
    if (mode->kind == Kind::Element) {
      DrawInfoLine(g, Utils::ReplaceAll(Caption::needGoldFormat, Utils::NumberFormat(mode->gold)), x, GoldY,
                   White);
      DrawInfoLine(g, Caption::chooseElementToChange, x, ElementLineY, White);
    }
  }
  const auto lines = TotalLines(Sum(exchangeItems));
  if (lines.empty()) return;
  DrawInfoLine(g, Caption::exchangePrefix, x, ExchangePrefixY, White);
  int32_t y = FirstTotalY;
  for (size_t i = 0; i < lines.size(); ++i, y += TotalGap) {
    DrawInfoLine(g, lines[i], x, y, White);
    // Only the first line is an amount of crystals, so only it gets the currency icon.
    if (i == 0)
      SizedEntity::PaintCurrencyIcon(g, InfoLeft + x, GetContentTop() + y, lines[i], LockedCrystalCurrency);
  }
}

}  // namespace Nuvero::Game
