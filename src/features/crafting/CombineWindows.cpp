/*
 * Runs the windows that combine several pieces of gear into one, each driven by a CombineMember
 * row that supplies its command, action ids, bag filter and preview rule. Update keeps
 * mainItems[0] in step with materialItems, and SetMainItem rebuilds previewItem by the standard or
 * the tanto rule. The combine button reaches SendCombine, which asks for confirmation; the confirm
 * action comes back through OnClick and sends the materials. OnCombineDone then puts the server's
 * item in the preview, where it stays until a tab is selected.
 */
#include "features/crafting/CombineWindows.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingColors.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

// The largest int8_t value. Preview levels are cast to that type, so capping here keeps a high
// level from wrapping to a negative one.
constexpr int32_t HighestLevel = 127;

// Indexes into CombineWindow::Members(); the order here and the order of the rows there must
// change together.
enum MemberRow : size_t { Wings, Eyes, Pets, Fashion, Tanto, Costume, Aura };

// Gives -1 both for no item and for an item without a template, so callers can compare types
// without a null test.
int32_t TemplateType(const Item* item) {
  if (item == nullptr) return -1;
  const auto templ = item->GetItemTemplate();
  return templ ? templ->type : -1;
}

// Gear that was never upgraded, never expires and whose level the player has reached.
bool IsPlainGear(const Item& item) {
  const auto templ = item.GetItemTemplate();
  return templ && item.expiry == -1 && item.level == 0 &&
         Character::GetInstance()->Level() >= templ->levelNeed;
}

// Makes name comparisons ignore case and outer spaces.
std::u16string Normalized(std::u16string_view name) {
  return TextUtils::ToLower(TextUtils::Trim(name));
}

// Adds each option to the first entry of the same id, or appends it.
void MergeOptions(std::vector<ItemOption>& merged, const std::vector<ItemOption>& options) {
  for (const auto& option : options) {
    // The search also covers entries appended during this call, so an id repeated within one
    // item's options ends up in a single entry.
    const auto same = std::find_if(merged.begin(), merged.end(), [&option](const ItemOption& entry) {
      return entry.GetId() == option.GetId();
    });
    if (same != merged.end()) {
      same->AddValue(option.GetValue());
    } else {
      merged.push_back(option);
    }
  }
}

// The option template named like the material, as "id,0,0".
std::optional<ItemOption> NamedOption(const Item& material) {
  const auto templ = material.GetItemTemplate();
  if (!templ) return std::nullopt;
  const auto name = Normalized(templ->name);
  // The first match in table order wins when several options share a normalized name; null table
  // entries are skipped.
  for (const auto& option : DataCenter::GetInstance().itemOptionTemplates) {
    if (option && Normalized(option->name) == name)
      return ItemOption(DecimalParser::ToText(option->id) + u",0,0");
  }
  return std::nullopt;
}

CombineTexts FixedTexts(const std::u16string& title, const std::u16string& instruction,
                        const std::u16string& noMain, const std::u16string& confirm,
                        const std::u16string& chooseHint, const std::u16string& buttonHint,
                        const std::u16string& duplicate) {
  // The fields are filled by position, so this order has to follow the declaration of
  // CombineTexts.
  return {title, instruction, noMain, confirm, chooseHint, buttonHint, duplicate};
}

const std::u16string& CostumeTitle() {
  // The function returns a reference, so the fallback for a caption list shorter than eight
  // entries must outlive the call.
  static const std::u16string none;
  const auto& names = Caption::blacksmithFunctions;
  return names.size() > 7 ? names[7] : none;
}

CombineTexts AuraTexts(int32_t type) {
  const auto name = GhepHaoQuangWindow::TypeName(type);
  const auto title = u"Ghep " + name;
  return {title,
          title,
          u"Chua co " + name + u" de ghep",
          u"Ban co muon ghep " + name + u" khong?",
          u"Chon " + name + u" cung loai",
          u"de cong chi so",
          u"đã có trong danh sách ghép"};
}

}  // namespace

const std::array<CombineMember, 7>& CombineWindow::Members() {
  using R = CombinePreviewRule;
  using F = CombineFilter;
  // Built once, on the first call. The window constructors pick their row by MemberRow, so a row
  // out of order would give a window another one's command, filter and action ids.
  static const std::array<CombineMember, 7> members = {{
      {"Nuvero.Game.GhepCanhWindow",
       GhepCanhWindow::TargetType,
       -66,
       {-66, 113},
       1500,
       2501,
       R::Standard,
       F::OfItemType},
      {nullptr, GhepMatWindow::TargetType, -63, {-63, 112}, 1500, 2501, R::Standard, F::OfItemType},
      {"Nuvero.Game.GhepPetWindow",
       GhepPetWindow::TargetType,
       -55,
       {-55, 0},
       4000,
       2701,
       R::Standard,
       F::OfItemType},
      {nullptr, GhepThoiTrangWindow::TargetType, -54, {-54, 0}, 1600, 2601, R::Standard, F::OfItemType},
      {"Nuvero.Game.GhepTantoWindow",
       GhepTantoWindow::TantoType,
       -53,
       {-53, 106},
       1500,
       2501,
       R::Tanto,
       F::Tanto},
      {nullptr, -1, -50, {94, 0}, 1000, 2001, R::Costume, F::Costume},
      // 119 and 120 open it on one type each (the open-function handler).
      {nullptr, -1, -72, {-72, 118}, 1500, 2501, R::Standard, F::Aura},
  }};
  return members;
}

// The base class reads texts.title before the member initializer moves texts away, because bases
// are initialized first.
CombineWindow::CombineWindow(MainScreen* screen, const CombineMember& member, CombineTexts texts)
    : EquipBagTabWindow(screen, texts.title),
      mainItems(1),
      materialItems(MaterialSlotCount),
      member(member),
      texts(std::move(texts)) {
  heldItems.Hold(materialItems);
}

void CombineWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  // Update, Paint and OnClick dereference these grids without a null test, so Init has to run
  // before them.
  slotGrids[0] = std::make_shared<GridView>(1, 202, top + 20, 30, 30, 30, 1, 1);
  slotGrids[1] = std::make_shared<GridView>(1, 242, top + 20, 30, 30, 30, 1, 1);
  slotGrids[2] = std::make_shared<GridView>(0, 14, top + 20, 128, 160, 32, 5, MaterialColumns);
  combineButton = AddButton(width - 70, height - 33, Caption::combine, this, CombineAction, -8);
  AddTabControl(combineButton, 0);
}

bool CombineWindow::AcceptsBagItem(const Item& item) const {
  switch (member.filter) {
    case CombineFilter::OfItemType:
      return TemplateType(&item) == member.itemType && IsPlainGear(item);
    case CombineFilter::Costume:
      return item.IsCombinableCaiTrang();
    case CombineFilter::Tanto:
      // Unlike IsPlainGear, this test does not look at the item's own level, so an already
      // upgraded tanto is accepted.
      return GhepTantoWindow::CanUseMaterial(&item);
    case CombineFilter::Aura:
      // Only the derived aura window knows which type it was opened for, hence the cast; any other
      // class with this filter accepts nothing.
      if (const auto* aura = dynamic_cast<const GhepHaoQuangWindow*>(this))
        return aura->IsTargetType(&item) && IsPlainGear(item);
      return false;
  }
  return false;
}

void CombineWindow::RefreshBagItems() {
  PackBagItems([this](const Item& item) { return AcceptsBagItem(item); });
}

// Sets the main item and rebuilds the preview from it and the current materials. Passing null
// clears both.
void CombineWindow::SetMainItem(std::shared_ptr<Item> item) {
  mainItems[0] = std::move(item);
  const auto& main = mainItems[0];
  if (!main) {
    previewItem.reset();
    return;
  }
  if (member.rule == CombinePreviewRule::Tanto) {
    BuildTantoPreview(main);
  } else {
    BuildStandardPreview(main);
  }
  // Either builder can leave the preview null when the main item yields no copy.
  if (previewItem) previewItem->isLock = true;
}

// Previews the main item with the merged options of all materials and a level of one less than
// their number: three materials give level 2, and a single one gives level 0, which SendCombine
// refuses. The main item is itself one of the materials, so its options are not added separately.
void CombineWindow::BuildStandardPreview(const std::shared_ptr<Item>& main) {
  previewItem = main->Copy();
  if (!previewItem) return;
  std::vector<ItemOption> merged;
  std::vector<ItemOption> named;
  int32_t filled = 0;
  for (const auto& material : materialItems) {
    if (!material) continue;
    ++filled;
    const auto options = material->GetOptions();
    MergeOptions(merged, options);
    // For costumes, a material other than the main one raises the level only if it has options and
    // an option template bears its name. With two such candidates and one matching name, the level
    // is 1.
    if (member.rule == CombinePreviewRule::Costume && !options.empty() && material != main) {
      if (auto option = NamedOption(*material)) named.push_back(std::move(*option));
    }
  }
  int32_t level = filled > 0 ? filled - 1 : 0;
  if (member.rule == CombinePreviewRule::Costume) {
    level = static_cast<int32_t>(named.size());
    // Appended after the merge, so a named option stays a separate entry even when its id is
    // already in the list.
    merged.insert(merged.end(), named.begin(), named.end());
  }
  previewItem->level = static_cast<int8_t>(std::min(level, HighestLevel));
  previewItem->strOptions = Item::JoinOptionList(merged);
}

// Gives the fragments needed and the template forged for a base tanto, with -1 for no base. The
// results chain: 348 is forged first, then serves as base for 570, then 237, then 703. An unknown
// base asks for 999999 fragments, so a smaller total leads BuildTantoPreview to its level 0 copy.
GhepTantoWindow::Forging GhepTantoWindow::ForgingFor(int32_t baseTemplateId) {
  switch (baseTemplateId) {
    case -1:
      return {100, 348};
    case 348:
      return {150, 570};
    case 570:
      return {200, 237};
    case 237:
      return {300, 703};
    default:
      return {999999, 348};
  }
}

// Works in two modes. Without fragments, whole tantos are combined and raise the main one's level;
// with fragments, a new tanto is forged from them and an optional base. Two stacks of 60 and 50
// without a base make 110, which covers the 100 needed for template 348.
void CombineWindow::BuildTantoPreview(const std::shared_ptr<Item>& main) {
  int64_t fragments = 0;
  int32_t baseTanto = -1;
  for (const auto& material : materialItems) {
    if (!material) continue;
    if (GhepTantoWindow::IsManhTanto(material.get())) {
      // A stack that reports an amount below 1 still counts as one fragment, so a total of 0 means
      // that no fragment was placed.
      fragments += std::max(1, material->GetAmount());
    } else if (baseTanto < 0 && TemplateType(material.get()) == GhepTantoWindow::TantoType) {
      baseTanto = material->id;
    }
  }
  if (fragments == 0) {
    previewItem = main->Copy();
    if (!previewItem) return;
    const auto others = std::count_if(materialItems.begin(), materialItems.end(),
                                      [&main](const auto& m) { return m && m != main; });
    // Each other tanto adds one level: a main item at level 2 with two others gives 4. Alone it
    // gives 0 whatever its own level, so SendCombine refuses it.
    const int32_t level =
        others == 0 ? 0 : std::min<int32_t>(main->level + static_cast<int32_t>(others), HighestLevel);
    previewItem->level = static_cast<int8_t>(level);
    std::vector<ItemOption> merged;
    for (const auto& material : materialItems) {
      if (material) MergeOptions(merged, material->GetOptions());
    }
    previewItem->strOptions = Item::JoinOptionList(merged);
    return;
  }
  const auto forging = GhepTantoWindow::ForgingFor(baseTanto);
  if (fragments < forging.fragments) {
    previewItem = main->Copy();
    // Level 0 marks the preview as not ready, which SendCombine answers with the instruction text.
    if (previewItem) previewItem->level = 0;
    return;
  }
  previewItem = std::make_shared<Item>(forging.templateId, true);
  previewItem->level = 1;
}

// Clears the main item once it is no longer among the materials; the first remaining material
// takes over on the next call, not in this one. Items are matched by pointer, and a main item that
// is still placed leaves the preview as it is.
void CombineWindow::ReconcileMainItem() {
  const auto& main = mainItems[0];
  if (main) {
    if (std::find(materialItems.begin(), materialItems.end(), main) == materialItems.end())
      SetMainItem(nullptr);
    return;
  }
  const auto first =
      std::find_if(materialItems.begin(), materialItems.end(), [](const auto& m) { return m != nullptr; });
  if (first != materialItems.end()) SetMainItem(*first);
}

void CombineWindow::Update() {
  try {
    // The call names BagTabWindow, not the direct base, so an Update defined in EquipBagTabWindow
    // would not run here.
    BagTabWindow::Update();
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      // After a finished combine the main item is the server's result and not one of the
      // materials, so reconciling would wipe it from the preview at once.
      if (!isCombineDone) ReconcileMainItem();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "CombineWindow.Update");
  }
}

// Runs twice for one combine: the button calls it with true and only opens the dialog, the confirm
// action calls it with false and sends.
void CombineWindow::SendCombine(bool askConfirm) {
  try {
    if (member.sendLogName != nullptr)
      Utils::Println(std::string("GHEP UI = ") + member.sendLogName +
                     " PACKET=" + std::to_string(member.command));
    // Checked on both passes, since the materials may have changed while the dialog was open.
    if (!previewItem || previewItem->level <= 0) {
      if (screen) screen->ShowMessage(texts.instruction, Red);
      return;
    }
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(texts.confirm, member.confirmAction, this);
      return;
    }
    GameService::RequestGearCombine(member.command, materialItems, previewItem->id);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void CombineWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, texts.instruction, 14, top + 9, 0, Hint);
    if (isCombineDone) {
      // Blinks the success text: it shows for ticks 13 to 19 of every 20.
      if (DataCenter::GetInstance().gameTick % 20 > 12)
        GameFont::DrawString(font, g, Caption::combinedSuccessfully, 149, top + 108, 0, Yellow);
    } else if (previewItem) {
      const auto fee =
          Utils::ReplaceAll(Caption::feeGoldFormat, DecimalParser::ToText(previewItem->level * FeePerLevel));
      GameFont::DrawString(font, g, fee, 149, top + 108, 0, Orange);
      GameFont::DrawString(font, g, texts.chooseHint, 149, top + 124, 0, Hint);
      GameFont::DrawString(font, g, texts.buttonHint, 149, top + 140, 0, Hint);
    }
    const auto& preview = *slotGrids[PreviewGrid];
    SizedEntity::PaintItemSlot(g, preview.cx, preview.cy, previewItem, preview.selectedIndex >= 0,
                               Caption::preview);
    auto& grid = *slotGrids[MaterialGrid];
    // From here on cells are placed relative to the grid, not to the window.
    grid.BeginPaint(g, cx, cy, grid.width, grid.height);
    for (size_t i = 0; i < materialItems.size(); ++i) {
      const auto cell = static_cast<int32_t>(i);
      SizedEntity::PaintItemSlot(g, (cell % MaterialColumns) * grid.cellSize,
                                 (cell / MaterialColumns) * grid.cellSize, materialItems[i],
                                 grid.selectedIndex == cell, std::u16string());
    }
    g.ResetClip();
    // Undoes the whole accumulated translation and moves back to the window's origin, so the
    // result effect is drawn in window coordinates.
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(cx, cy);
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "CombineWindow.Paint");
  }
}

void CombineWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  // The offsets 1 and 3 from actionBase are the ids OnClick tests for; both places must agree.
  regions.push_back(slotGrids[PreviewGrid]->CreateRegion(member.actionBase + 1, this));
  regions.push_back(slotGrids[MaterialGrid]->CreateRegion(member.actionBase + 3, this));
}

void CombineWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  // Tested after the base class has handled the click, so a tab change made there is already
  // visible here.
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  if (id == CombineAction || id == member.confirmAction) {
    SendCombine(id == CombineAction);
    return;
  }
  if (id == member.actionBase + 1) {
    auto& grid = *slotGrids[PreviewGrid];
    // With no main item there is nothing to preview, so the click leads to the last tab and shows
    // the noMain text.
    if (!mainItems[0]) {
      SelectTab(GetLastTabIndex());
      if (screen) screen->ShowMessage(texts.noMain, White);
      return;
    }
    selectedSlotType = 1;
    SelectGridCell(grid, 0);
    if (auto info = SizedEntity::ShowItemInfo(this, grid.cx + 32, grid.cy, 0, previewItem)) SetPopup(info);
    return;
  }
  if (id != member.actionBase + 3) return;
  auto& grid = *slotGrids[MaterialGrid];
  const int32_t cell = grid.selectedIndex;
  selectedSlotType = 0;
  SelectGridCell(grid, cell);
  // The selected index can be negative or lie past the material slots, and a slot in range can
  // still be empty.
  if (cell < 0 || cell >= static_cast<int32_t>(materialItems.size())) return;
  const auto& material = materialItems[static_cast<size_t>(cell)];
  if (!material) return;
  const int32_t cellX = grid.cx + (cell % MaterialColumns) * grid.cellSize - grid.scrollOffset;
  const int32_t cellY = grid.cy + (cell / MaterialColumns) * grid.cellSize;
  if (auto info = SizedEntity::ShowItemInfo(this, cellX + 32, cellY, 0, material)) SetPopup(info);
}

void CombineWindow::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

void CombineWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  // Lets the next Update on the first tab reconcile again, which drops the shown result because it
  // is not among the materials.
  isCombineDone = false;
}

void CombineWindow::OnClose() {
  EquipBagTabWindow::OnClose();
}

void CombineWindow::OnCombineDone(const std::shared_ptr<Item>& item) {
  isCombineDone = true;
  const auto& preview = *slotGrids[PreviewGrid];
  StartResultEffect(preview.cx + preview.cellSize / 2, preview.cy + preview.cellSize / 2);
  // The server used the materials up.
  heldItems.Forget();
  // Main and preview share the server's item from here on, so the preview shows the real result in
  // place of the computed one.
  mainItems.assign(mainItems.size(), nullptr);
  mainItems[0] = item;
  previewItem = item;
}

// The row decides what the window accepts and sends, while the texts only supply its wording, so
// both must name the same kind of gear.
GhepCanhWindow::GhepCanhWindow(MainScreen* screen)
    : CombineWindow(screen, Members()[Wings],
                    FixedTexts(Caption::combineWingsTitle, Caption::placeTwoDifferentWings,
                               Caption::chooseWingsToCombine, Caption::confirmCombineWingsWillLock,
                               Caption::chooseWingsThenButton, Caption::defaultButtonForWings,
                               Caption::wingsAlreadyInSlot)) {}

GhepMatWindow::GhepMatWindow(MainScreen* screen)
    : CombineWindow(
          screen, Members()[Eyes],
          FixedTexts(Caption::combineEyesTitle, Caption::placeTwoDifferentEyes, Caption::chooseEyesToCombine,
                     Caption::confirmCombineEyesWillLock, Caption::chooseEyesThenButton,
                     Caption::defaultButtonForEyes, Caption::eyesAlreadyInSlot)) {}

GhepPetWindow::GhepPetWindow(MainScreen* screen)
    : CombineWindow(
          screen, Members()[Pets],
          FixedTexts(Caption::combinePetTitle, Caption::placeTwoDifferentPets, Caption::choosePetToCombine,
                     Caption::confirmCombinePetWillLock, Caption::choosePetThenButton,
                     Caption::defaultButtonForPet, Caption::petAlreadyInSlot)) {}

GhepThoiTrangWindow::GhepThoiTrangWindow(MainScreen* screen)
    : CombineWindow(screen, Members()[Fashion],
                    FixedTexts(Caption::combineFashionTitle, Caption::placeTwoDifferentFashions,
                               Caption::chooseFashionToCombine, Caption::confirmCombineFashionWillLock,
                               Caption::chooseFashionThenButton, Caption::defaultButtonForFashion,
                               Caption::fashionAlreadyInSlot)) {}

GhepTantoWindow::GhepTantoWindow(MainScreen* screen)
    : CombineWindow(screen, Members()[Tanto],
                    FixedTexts(Caption::combineTantoTitle, Caption::placeTwoDifferentTantos,
                               Caption::chooseTantoToCombine, Caption::confirmCombineTantoWillLock,
                               Caption::chooseTantoThenButton, Caption::defaultButtonForTanto,
                               Caption::tantoAlreadyInSlot)) {}

GhepCaiTrangWindow::GhepCaiTrangWindow(MainScreen* screen)
    : CombineWindow(
          screen, Members()[Costume],
          FixedTexts(CostumeTitle(), Caption::placeTwoDifferentCostumes, Caption::chooseCostumeToCombine,
                     Caption::confirmCombineCostumeWillLock, Caption::chooseCostumeThenButton,
                     Caption::defaultButtonForCostume, Caption::costumeAlreadyInSlot)) {}

// A type of -1 accepts any of the three aura types and takes the default name in TypeName.
GhepHaoQuangWindow::GhepHaoQuangWindow(MainScreen* screen) : GhepHaoQuangWindow(screen, -1) {}

// The base is complete before the members are initialized, so Texts() already holds the wording
// made by AuraTexts.
GhepHaoQuangWindow::GhepHaoQuangWindow(MainScreen* screen, int32_t type)
    : CombineWindow(screen, Members()[Aura], AuraTexts(type)), targetType(type), title(Texts().title) {}

std::u16string GhepHaoQuangWindow::TypeName(int32_t type) {
  switch (type) {
    case Item::TypeAura:
      return u"Aura";
    case Item::TypeHieuUng:
      return u"Hieu Ung";
    case Item::TypeHonHoan:
      return u"Hon Hoan";
    default:
      return u"Hao Quang";
  }
}

// Recognizes a fragment by its fixed id, or by isXepChong together with a name holding "mảnh" and
// one of three weapon words. "Mảnh Tanto" passes by name only when that flag is set, and an item
// without a template never passes.
bool GhepTantoWindow::IsManhTanto(const Item* item) {
  if (item == nullptr) return false;
  auto templ = item->GetItemTemplate();
  if (!templ) return false;
  if (item->id == FragmentId) return true;
  if (!templ->isXepChong) return false;
  const std::u16string name = Normalized(templ->name);
  const auto has = [&name](std::u16string_view part) { return name.find(part) != std::u16string::npos; };
  return has(u"mảnh") && (has(u"tanto") || has(u"đoản kiếm") || has(u"thanh đao"));
}

bool GhepTantoWindow::CanUseMaterial(const Item* item) {
  if (item == nullptr) return false;
  auto templ = item->GetItemTemplate();
  if (!templ) return false;
  // Fragments are let in before the expiry and player level tests, which apply to whole tantos
  // only.
  if (IsManhTanto(item)) return true;
  return templ->type == TantoType && item->expiry == -1 &&
         Character::GetInstance()->Level() >= templ->levelNeed;
}

bool GhepHaoQuangWindow::IsHaoQuangType(const Item* item) {
  const int32_t type = TemplateType(item);
  return type == Item::TypeAura || type == Item::TypeHieuUng || type == Item::TypeHonHoan;
}

bool GhepHaoQuangWindow::IsOfTargetType(int32_t targetType, const Item* item) {
  if (item == nullptr) return false;
  return targetType < 0 ? IsHaoQuangType(item) : TemplateType(item) == targetType;
}

// In a window opened for any type, the first item placed fixes the type: once the main item is a
// TypeAura, a TypeHonHoan is refused.
bool GhepHaoQuangWindow::CanUseMaterial(const Item* item) const {
  if (!IsTargetType(item)) return false;
  // Mixing nullptr with a shared_ptr makes the conditional yield a temporary, whose life the const
  // reference extends to the end of the function.
  const auto& main = mainItems.empty() ? nullptr : mainItems[0];
  return !main || TemplateType(main.get()) == TemplateType(item);
}

}  // namespace Nuvero::Game
