/*
 * Previews the removal of gems from a piece and asks the server for it, for all gems or for the
 * one chosen in a combo box. RefreshGemFilter fills the box from the piece's options, and
 * SelectedGemFilter turns the chosen row back into a gem id. On tab 0 each update uses that id to
 * rebuild the stripped copy, the returned gems and the gold cost, until isSplitDone is set. The
 * request sends the same filter with the piece's place, but not the cost.
 */
#include "features/crafting/TachNgocKhamWindow.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t LinesX = 149;
constexpr int32_t FilterWidth = 100;
constexpr int32_t UpwardDrop = 1;
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Cost = static_cast<int32_t>(0xFFFF8700u);

// An option of the gem kind; an option without a template is none.
bool IsGemKind(const ItemOption& option) {
  const auto& templates = DataCenter::GetInstance().itemOptionTemplates;
  const int32_t id = option.GetId();
  // Option ids index the template table directly, so the range is checked before the entry is
  // read.
  if (id < 0 || static_cast<size_t>(id) >= templates.size() || !templates[static_cast<size_t>(id)])
    return false;
  return templates[static_cast<size_t>(id)]->type == ItemOptionTemplate::TypeGem;
}

// The gems invested up to a gem level: entries 0 to `level` of the upgrade table, those that exist.
int64_t GemsUpToLevel(int32_t level) {
  const auto& table = DataCenter::GetInstance().ngocKhamUpgrade;
  int64_t total = 0;
  // Entry 0 counts here: with a table of 1, 2 and 4, level 0 gives 1 and level 2 gives 7. A
  // negative level gives 0.
  for (int32_t k = 0; k <= level && static_cast<size_t>(k) < table.size(); ++k)
    total += table[static_cast<size_t>(k)];
  return total;
}

std::u16string TemplateName(int32_t id) {
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  if (id < 0 || static_cast<size_t>(id) >= templates.size() || !templates[static_cast<size_t>(id)]) return {};
  return templates[static_cast<size_t>(id)]->name;
}

}  // namespace

TachNgocKhamWindow::TachNgocKhamWindow(MainScreen* screen, const std::u16string& title)
    : RemovalWindow(screen, title, Caption::chooseItemToRemoveGems) {}

void TachNgocKhamWindow::Init() {
  RemovalWindow::Init();
  const int32_t top = GetContentTop();
  gemFilterCombo = AddComboBox(
      LinesX, top + 125, FilterWidth, 1,
      std::make_shared<OptionList>(GemFilterAction, std::vector<std::u16string>{u""}), this, UpwardDrop);
  gemFilterCombo->SetSelectedIndex(0);
  // Hidden until RefreshGemFilter finds a piece in the equip slot.
  gemFilterCombo->SetHidden(true);
  AddTabControl(gemFilterCombo, 0);
}

void TachNgocKhamWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.HasGemOption(); });
}

// Paint calls this, so on the other tabs the bag list is rebuilt with each paint and not in
// Update.
void TachNgocKhamWindow::RunFrameLogic() {
  if (GetSelectedTab() != 0) RefreshBagItems();
}

// Puts the choice back on the first row, so running it every tick would discard what the player
// picked.
void TachNgocKhamWindow::RefreshGemFilter() {
  if (!gemFilterCombo) return;
  const auto& piece = equipItems[EquipSlot];
  if (!piece) {
    gemFilterCombo->SetHidden(true);
    return;
  }
  // gemFilterIds and labels must grow together, since a row number of the box is used as an index
  // into gemFilterIds. Row 0 stands for all gems.
  gemFilterIds = {AllGems};
  std::vector<std::u16string> labels = {Caption::splitAll};
  for (const auto& option : piece->GetOptions()) {
    if (!IsGemKind(option)) continue;
    const int32_t gemId = option.GetGemItemId();
    gemFilterIds.push_back(gemId);
    labels.push_back(TemplateName(gemId));
  }
  // The row count is taken before the labels are moved into the option list, as the move may leave
  // them empty.
  const auto rows = std::min(static_cast<int32_t>(labels.size()), MaxFilterRows);
  gemFilterCombo->SetOptions(std::make_shared<OptionList>(GemFilterAction, std::move(labels)), rows);
  gemFilterCombo->SetSelectedIndex(0);
  gemFilterCombo->SetHidden(false);
}

int32_t TachNgocKhamWindow::SelectedGemFilter() const {
  const int32_t selected =
      gemFilterCombo && gemFilterCombo->options ? gemFilterCombo->options->selectedIndex : 0;
  // A selection without an entry in gemFilterIds falls back to all gems.
  if (selected < 0 || static_cast<size_t>(selected) >= gemFilterIds.size()) return AllGems;
  return gemFilterIds[static_cast<size_t>(selected)];
}

void TachNgocKhamWindow::Update() {
  try {
    BagTabWindow::Update();
    if (GetSelectedTab() == 0) {
      if (!isSplitDone) RefreshPreview();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "TachNgocKhamWindow.Update");
  }
}

void TachNgocKhamWindow::RefreshPreview() {
  std::fill(gemItems.begin(), gemItems.end(), nullptr);
  goldCost = 0;
  const auto& piece = equipItems[EquipSlot];
  if (!piece) {
    equipItems[PreviewSlot].reset();
    return;
  }
  auto copy = piece->Copy();
  equipItems[PreviewSlot] = copy;
  if (!copy) return;
  const int32_t filter = SelectedGemFilter();
  std::vector<ItemOption> kept;
  std::vector<std::shared_ptr<Item>> returned;
  // Position in kept of the option that holds the gem count. An index stays valid when kept grows
  // and reallocates, unlike a pointer.
  std::optional<size_t> gemCount;
  int32_t gemsLeft = 0;
  for (const auto& option : copy->GetOptions()) {
    const int32_t gemId = option.GetGemItemId();
    // An option stays if it names no gem or if the filter asks for another one. The filter
    // compares gem ids, so two equal gems come out together.
    if (gemId < 0 || (filter != AllGems && gemId != filter)) {
      if (option.GetId() == GemCountOption) gemCount = kept.size();
      if (IsGemKind(option)) ++gemsLeft;
      kept.push_back(option);
      continue;
    }
    auto gem = std::make_shared<Item>(gemId, true);
    gem->amount = static_cast<int32_t>(std::min<int64_t>(GemsUpToLevel(option.GetGemLevel()), INT32_MAX));
    returned.push_back(std::move(gem));
  }
  // Without a gem to take out or a count to correct, the copy keeps its option text and the cost
  // stays 0.
  if (returned.empty() && !gemCount) return;
  // Written after the loop because gemsLeft is final only then: taking one of three gems out
  // leaves a count of 2.
  if (gemCount) kept[*gemCount].SetValue(gemsLeft);
  copy->strOptions = Item::JoinOptions(kept);
  int64_t total = 0;
  for (size_t i = 0; i < returned.size(); ++i) {
    // The cost counts each returned gem, even one that has no cell left to be shown in.
    total += returned[i]->amount;
    if (i < gemItems.size()) gemItems[i] = returned[i];
  }
  // Taking out one kind costs 30 percent more, rounded down: 7 gems cost 7 gold when all are
  // removed, but 91 / 10 = 9 with a filter.
  if (filter != AllGems) total = total * 13 / 10;
  goldCost = static_cast<int32_t>(std::min<int64_t>(total, MaxGoldCost));
}

void TachNgocKhamWindow::SendSplit(bool askConfirm) {
  try {
    if (!screen) return;
    if (isSplitDone) {
      screen->ShowMessage(Caption::gemRemovalDone, White);
      return;
    }
    const auto& piece = equipItems[EquipSlot];
    if (!piece) {
      screen->ShowMessage(Caption::placeEquipmentToRemoveGems, Red);
      return;
    }
    if (askConfirm) {
      // The price shown comes from the last RefreshPreview. Nothing is sent until a call with
      // askConfirm false.
      screen->ShowConfirmDialog(
          TextUtils::ReplaceAll(Caption::confirmRemoveGemsCost, u"#", DecimalParser::ToText(goldCost)),
          ConfirmSplitAction, this);
      return;
    }
    GameService::RemoveGems(piece->containerType, piece->index, SelectedGemFilter());
  } catch (const std::exception& error) {
    Utils::Println(error, "TachNgocKhamWindow.SendSplit");
  }
}

void TachNgocKhamWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    // Runs before the tab check because it has work only on the tabs where painting ends at the
    // next line.
    RunFrameLogic();
    if (GetSelectedTab() != 0) return;
    PaintSlots(g, Caption::placeEquipmentToRemoveGems);
    const int32_t top = GetContentTop();
    if (equipItems[EquipSlot])
      GameFont::DrawString(GameFont::regular, g,
                           Caption::consumePrefix + DecimalParser::ToText(goldCost) + Caption::goldSuffix,
                           LinesX, top + 108, 0, Cost);
    PaintReturnedGrid(g, true);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "TachNgocKhamWindow.Paint");
  }
}

}  // namespace Nuvero::Game
