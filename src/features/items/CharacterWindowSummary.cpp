/*
 * Paints the title, beast skill, pet and aura pages of the summary tab and handles their clicks.
 * CreateTabViews lays out the views and CreateTouchRegions gives them action ids; the code here
 * finds each view by its position in those lists. The beast page splits clanSkills into ordinary
 * skills and one special skill, and holds the selection as a row plus a cell. That pair is turned
 * back into a clanSkills position before a request goes to GameService. The selection is rechecked
 * while painting, updating buttons and sending, so it cannot outlive the skill it points at.
 */
#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/SkillClan.h"
#include "features/items/BeastSkillWindows.h"
#include "features/items/CharacterWindow.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t SpecialViThuSkillId = 19;
constexpr int32_t TailedBeastSlot = 10;
// As a signed 32-bit value this is -1, with all colour and alpha bits set.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Parchment = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t CentreAnchor = 3;
constexpr int32_t TopLeftAnchor = 20;
constexpr int32_t BoxIconId = 10;
constexpr int32_t TickIconId = 11;
// Must equal the row height given to the title list in CreateTabViews, otherwise the drawn rows
// drift away from the rows that scrolling and clicks work with.
constexpr int32_t TitleRowHeight = 17;
// Matches the row height of the skill info list built in CreateTabViews, for the same reason.
constexpr int32_t InfoLineHeight = 15;
constexpr int32_t AuraFrameTicks = 5;
// Bounds the loop over both pet columns and over skillIcon, so skillIcon needs at least this many
// entries.
constexpr size_t PetCells = 4;
// Also sizes AuraLabels, so a further cell without its own label would be painted with an empty
// one.
constexpr size_t AuraCells = 3;

const std::u16string NoPetText = u"Bạn chưa có pet";
const std::u16string AuraLabels[AuraCells] = {u"Aura", u"Hiệu Ứng", u"Hồn Hoàn"};

// Returns a reference, so the fallback has to be a static string: a local one would be gone before
// the caller read it.
const std::u16string& LabelAt(const std::vector<std::u16string>& labels, size_t index) {
  static const std::u16string empty;
  return index < labels.size() ? labels[index] : empty;
}

// Treats a position past the end as an empty slot, which lets the painters loop over a fixed
// number of cells however short the item list is.
std::shared_ptr<Item> ItemAt(const std::vector<std::shared_ptr<Item>>& items, size_t index) {
  return index < items.size() ? items[index] : nullptr;
}

// Rejects the -1 used for "nothing selected" before the cast to an unsigned type.
bool InRange(int32_t index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

// Selects the current sub-tab once more. SelectSideTab detaches the controls of all sub-tabs
// first, and this call brings back those of the visible page.
void CharacterWindow::RefreshSummarySubTab() {
  if (subTabBars[1]) subTabBars[1]->SelectTab(subTabBars[1]->tabs->selectedIndex);
}

// Splits clanSkills by id, dropping null entries and keeping the order. Ids 4, 19, 7 give
// viThuSkills {4, 7} and put 19 in specialViThuSkill, so a cell number is not a position in
// clanSkills; GetSelectedViThuSkillIndex converts between them.
void CharacterWindow::LoadViThuSkills() {
  viThuSkills.clear();
  // A reload without the special skill must not leave the old one behind: its cell would show
  // a skill the character no longer has.
  specialViThuSkill = nullptr;
  if (!character) return;
  for (const auto& skill : character->clanSkills) {
    if (!skill) continue;
    if (skill->id == SpecialViThuSkillId) {
      specialViThuSkill = skill;
    } else {
      viThuSkills.push_back(skill);
    }
  }
}

// A missing character counts as wearing no beast, which hides the skill page and its touch
// regions.
bool CharacterWindow::WearsTailedBeast() const {
  const auto item = character ? SlotItem(character->arrItemBody, TailedBeastSlot) : nullptr;
  return item && item->IsTailedBeast();
}

// Resolves the row and cell to the skill in clanSkills, or null when the selection no longer fits.
// The action methods call this first, so a stale selection ends in no request.
std::shared_ptr<SkillClan> CharacterWindow::SelectedViThuSkill() const {
  if (!character || selectedViThuSlot < 0) return nullptr;
  if (selectedViThuRow == 0 && !InRange(selectedViThuSlot, viThuSkills.size())) return nullptr;
  if (selectedViThuRow == 1 && !specialViThuSkill) return nullptr;
  const int32_t index = GetSelectedViThuSkillIndex();
  // The index lookup falls back to the raw cell number when it finds no match, so its result must
  // still be checked against clanSkills.
  if (!InRange(index, character->clanSkills.size())) return nullptr;
  const auto& skill = character->clanSkills[static_cast<size_t>(index)];
  // The special cell stands only for the special skill.
  if (!skill || (selectedViThuRow == 1 && skill->id != SpecialViThuSkillId)) return nullptr;
  return skill;
}

// Drops a selection that has become invalid and tells whether a tailed beast is worn. The result
// is about the beast, not the selection: with a beast on and no skill picked it is still true, and
// the page is painted without info text.
bool CharacterWindow::UpdateViThuSkillSelection() {
  const bool worn = WearsTailedBeast();
  if (worn && selectedViThuSlot != -1 && SelectedViThuSkill()) return true;
  // The info lines belong to the selected skill and have to go with it, or the page would keep
  // describing a skill that is no longer picked.
  if (selectedViThuSlot != -1) {
    selectedViThuSlot = -1;
    viThuSkillInfoLines.clear();
  }
  // Reached only without a valid selection, when the three buttons have nothing to act on.
  for (const auto& button : {upgradeViThuSkillButton, removeViThuSkillButton, expandViThuSkillsButton}) {
    if (button) button->SetHidden(true);
  }
  return worn;
}

// Converts the selected cell to a position in clanSkills, the number that the requests and windows
// take. The special row searches by id; the ordinary row uses the cell number and adds one when
// the special skill sits at or before it.
int32_t CharacterWindow::GetSelectedViThuSkillIndex() const {
  if (!character) return selectedViThuSlot;
  const auto& skills = character->clanSkills;
  if (selectedViThuRow == 1) {
    for (size_t i = 0; i < skills.size(); ++i) {
      if (skills[i] && skills[i]->id == SpecialViThuSkillId) return static_cast<int32_t>(i);
    }
    return selectedViThuSlot;
  }
  // With ids 4, 19, 7, cell 0 stops at i = 0 before the special skill is seen and gives 0. Cell 1
  // stops at i = 1, where id 19 has just been seen, and gives 2, the position of id 7. The flag
  // must therefore be updated before the comparison.
  bool specialBefore = false;
  for (size_t i = 0; i < skills.size(); ++i) {
    specialBefore = specialBefore || (skills[i] && skills[i]->id == SpecialViThuSkillId);
    if (static_cast<int32_t>(i) == selectedViThuSlot)
      return static_cast<int32_t>(i) + (specialBefore ? 1 : 0);
  }
  return selectedViThuSlot;
}

// Rebuilds the wrapped lines that PaintViThuPage draws. Clearing first means a cell without a
// skill leaves no lines, and the painter then skips the info list.
void CharacterWindow::RefreshViThuSkillInfo() {
  viThuSkillInfoLines.clear();
  const std::u16string text = BuildViThuSkillInfoText(selectedViThuSlot);
  if (text.empty()) return;
  for (const auto& line : Utils::Split(text, u"\r\n")) {
    // Wrapping happens once per selection instead of on each paint; a change of width shows only
    // after the next refresh.
    for (auto& piece : GameFont::WrapText(GameFont::regular, line, width - 20))
      viThuSkillInfoLines.push_back(std::move(piece));
  }
}

// Joins the skill's name, detail, level and option texts with the same separator that
// RefreshViThuSkillInfo splits on, so the two must change together. On the special row the index
// is ignored. The c# prefixes stay in the text for DrawRichString to interpret.
std::u16string CharacterWindow::BuildViThuSkillInfoText(int32_t index) const {
  std::shared_ptr<SkillClan> skill;
  if (selectedViThuRow == 1) {
    skill = specialViThuSkill;
  } else if (InRange(index, viThuSkills.size())) {
    skill = viThuSkills[static_cast<size_t>(index)];
  }
  if (!skill) return {};
  std::vector<std::u16string> lines;
  lines.push_back(u"c#moc" + skill->name);
  if (!skill->detail.empty()) lines.push_back(skill->detail);
  lines.push_back(u"c#green" + Caption::autoSupport);
  // The stored level is shown one higher: a levelNeed of 9 is displayed as 10.
  lines.push_back(u"c#yellow" + Caption::skillLevelPrefix + DecimalParser::ToText(skill->levelNeed + 1));
  AddViThuSkillOptions(lines, *skill);
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += u"\r\n";
    text += lines[i];
  }
  return text;
}

void CharacterWindow::AddViThuSkillOptions(std::vector<std::u16string>& lines, const SkillClan& skill) {
  for (const auto& option : skill.GetOptions()) {
    // An option may yield no text or an empty one; skipping both keeps blank lines out of the
    // description.
    auto text = option.GetTextForClass(0);
    if (text && !text->empty()) lines.push_back(std::move(*text));
  }
}

// Needs the sub-tab bar updated first, because the selected page decides whether the selection is
// checked and the buttons are shown. They appear only on the beast page of the player's own
// character with a cell selected.
void CharacterWindow::UpdateViThuButtons() {
  if (!subTabBars[1]) return;
  subTabBars[1]->Update();
  const bool onBeastPage = subTabBars[1]->tabs->selectedIndex == 1;
  // Has to run before selectedViThuSlot is read below, since it may reset the slot to -1.
  if (onBeastPage) UpdateViThuSkillSelection();
  const bool shown = character && character->IsMe() && onBeastPage && selectedViThuSlot >= 0;
  for (const auto& button : {upgradeViThuSkillButton, removeViThuSkillButton, expandViThuSkillsButton}) {
    if (button) button->SetHidden(!shown);
  }
}

// Loops through first..last inclusive, holding each frame for speed ticks. With first 10, last 13,
// speed 5 and tick 27, 27 / 5 is 5 and 5 % 4 is 1, so frame 11 shows. A speed below 1 counts as 1,
// which avoids dividing by zero, and an invalid range gives -1, which PaintPetPicture ignores.
int32_t CharacterWindow::AnimationFrame(int32_t first, int32_t last, int32_t speed, int32_t tick) {
  if (first < 0 || last < first) return -1;
  return first + (tick / std::max(1, speed)) % (last - first + 1);
}

// A start or end of -1 means there is no animation. A backward range such as 8 to 5 is narrowed to
// 8 to 8 and stays on frame 8.
int32_t CharacterWindow::PetFrame() const {
  if (frameStart == -1 || frameEnd == -1) return -1;
  // Frames given backwards show the first one.
  return AnimationFrame(frameStart, std::max(frameStart, frameEnd), tickSpeed,
                        DataCenter::GetInstance().gameTick);
}

// Prefers the frame range in the item's template, read from idMob to idChar, and falls back to the
// window's own frames. Unlike PetFrame, a backward range in the fallback gives -1 and draws
// nothing.
int32_t CharacterWindow::AuraFrame() const {
  const auto aura = character ? ItemAt(character->arrItemHoaQuang, 0) : nullptr;
  if (!aura) return -1;
  const int32_t tick = DataCenter::GetInstance().gameTick;
  const auto templ = aura->GetItemTemplate();
  if (templ && templ->idMob >= 0 && templ->idChar >= templ->idMob)
    return AnimationFrame(templ->idMob, templ->idChar, AuraFrameTicks, tick);
  return AnimationFrame(frameStart, frameEnd, tickSpeed < 1 ? AuraFrameTicks : tickSpeed, tick);
}

std::u16string CharacterWindow::TitleExpiryText(const DanhHieu& title) {
  const int64_t expire = title.expireTime;
  // An expiry of -1 means the title never runs out. Other values are multiplied by 1000 before
  // formatting, in 64 bits, so large times do not overflow a 32-bit integer.
  return Caption::expiryPrefix +
         (expire == -1 ? Caption::permanent : Utils::FormatDateHourMinute(expire * 1000));
}

void CharacterWindow::PaintSummaryTab(Graphics& g) {
  const auto& bar = subTabBars[1];
  // The page painters rely on this check: the title, pet and aura pages read character without
  // testing it again.
  if (!bar || !character) return;
  bar->Paint(g);
  // The page numbers must agree with the sub-tab switch in CreateTouchRegions, or clicks would go
  // to views of another page.
  switch (bar->tabs->selectedIndex) {
    case 0:
      PaintTitlePage(g);
      break;
    case 1:
      PaintViThuPage(g);
      break;
    case 2:
      PaintPetPage(g);
      break;
    case 3:
      PaintAuraPage(g);
      break;
    default:
      break;
  }
}

void CharacterWindow::PaintTitlePage(Graphics& g) {
  const auto& lists = GetListViews(SummarySideTab);
  if (lists.empty() || !lists[0]) return;
  ScrollView& list = *lists[0];
  const int32_t originX = g.translateX, originY = g.translateY;
  BeginScrollView(g, list);
  const auto& titles = character->danhHieuList;
  for (size_t k = 0; k < titles.size(); ++k) {
    // Each title takes two list rows, name then expiry. For k = 1 the row is 2 and y is 17 * 2 + 8
    // = 42, with the expiry line at 59. Visibility is tested on the name row and decides for both
    // lines.
    const int32_t row = 2 * static_cast<int32_t>(k);
    if (!titles[k] || !list.IsItemVisible(row)) continue;
    const int32_t y = TitleRowHeight * row + 8;
    IconManager::DrawClientIcon(g, BoxIconId, 0, 15, y, CentreAnchor);
    if (static_cast<int32_t>(k) == character->selectDanhHieu)
      IconManager::DrawClientIcon(g, TickIconId, 0, 15, y, CentreAnchor);
    GameFont::DrawString(GameFont::regular, g, titles[k]->name, 28, y, 0, Parchment);
    GameFont::DrawString(GameFont::regular, g, TitleExpiryText(*titles[k]), 28, y + TitleRowHeight, 0, White);
  }
  EndScrollView(g);
  // Puts back the translation saved before the list was entered, so later drawing is not shifted
  // by the scroll view.
  TranslateTo(g, originX, originY);
}

void CharacterWindow::PaintViThuPage(Graphics& g) {
  // Painting may change the selection here: the check runs first so that the highlight and info
  // below never refer to a skill that has gone.
  if (!UpdateViThuSkillSelection()) {
    GameFont::DrawShineStringPreset(GameFont::large, g, Caption::noTailedBeast, (width - 8) / 2 + 49,
                                    GetContentTop() + GetContentHeight() / 2, 0, 0, 0, 0, 0);
    return;
  }
  const auto& lists = GetListViews(SummarySideTab);
  const auto& grids = GetSlotGrids(SummarySideTab);
  if (lists.size() > 1 && lists[1] && !viThuSkillInfoLines.empty()) {
    ScrollView& info = *lists[1];
    const int32_t originX = g.translateX, originY = g.translateY;
    BeginScrollView(g, info);
    int32_t color = White;
    for (size_t i = 0; i < viThuSkillInfoLines.size(); ++i) {
      // The returned colour is passed to the next line, so a colour set by one line can carry on
      // across a wrapped continuation.
      color = GameFont::DrawRichString(GameFont::regular, g, viThuSkillInfoLines[i], 8,
                                       InfoLineHeight * static_cast<int32_t>(i) + 5, 0, color, 0);
    }
    EndScrollView(g);
    TranslateTo(g, originX, originY);
  }
  const auto& items = character->arrItemSkillViThu;
  if (!grids.empty() && grids[0]) {
    const GridView& row = *grids[0];
    // Matches the six cells of the grid built in CreateTabViews. The cell is painted before the
    // skill icon, which lies 2 pixels inside it and would otherwise be covered.
    for (int32_t i = 0; i < 6; ++i) {
      const int32_t x = row.cx + slotSize * i;
      SizedEntity::PaintItemSlot(g, x, row.cy, ItemAt(items, static_cast<size_t>(i)),
                                 row.selectedIndex == i && selectedViThuRow == 0,
                                 LabelAt(Caption::lockedSkillSlotHints, static_cast<size_t>(i)));
      if (InRange(i, viThuSkills.size()) && viThuSkills[static_cast<size_t>(i)])
        IconManager::DrawClientIcon(g, viThuSkills[static_cast<size_t>(i)]->idIcon, 0, x + 2, row.cy + 2,
                                    TopLeftAnchor);
    }
  }
  if (specialViThuSkill && grids.size() > 1 && grids[1]) {
    const GridView& cell = *grids[1];
    SizedEntity::PaintItemSlot(g, cell.cx, cell.cy, ItemAt(items, 0),
                               cell.selectedIndex == 0 && selectedViThuRow == 1,
                               LabelAt(Caption::lockedSkillSlotHints, 0));
    IconManager::DrawClientIcon(g, specialViThuSkill->idIcon, 0, cell.cx + 2, cell.cy + 2, TopLeftAnchor);
  }
}

// Positions the picture relative to grid 0, the beast skill row, although that row is not drawn on
// the pet and aura pages. Moving that grid in CreateTabViews moves these pictures too.
void CharacterWindow::PaintPetPicture(Graphics& g, int32_t frame, int32_t dx, int32_t dy) {
  const auto& grids = GetSlotGrids(SummarySideTab);
  if (frame < 0 || grids.empty() || !grids[0]) return;
  IconManager::DrawCharIcon(g, frame, 0, 32 + dx + grids[0]->cx + 65, 32 + dy + grids[0]->cy + 95,
                            CentreAnchor);
}

void CharacterWindow::PaintPetPage(Graphics& g) {
  // The item in slot 0 stands for the pet itself; without it neither picture nor columns are
  // drawn, and CreateTouchRegions adds no pet regions either.
  if (!ItemAt(character->arrItemPet, 0)) {
    GameFont::DrawShineStringPreset(GameFont::large, g, NoPetText, (width - 8) / 2 + 49,
                                    GetContentTop() + GetContentHeight() / 2, 0, 0, 0, 0, 0);
    return;
  }
  PaintPetPicture(g, PetFrame(), dxPet, dyPet);
  const auto& grids = GetSlotGrids(SummarySideTab);
  if (grids.size() < 4 || !grids[2] || !grids[3]) return;
  const GridView& equipment = *grids[2];
  const GridView& petSkills = *grids[3];
  for (size_t i = 0; i < PetCells; ++i) {
    const auto cell = static_cast<int32_t>(i);
    const int32_t step = slotSize * cell;
    SizedEntity::PaintItemSlot(g, equipment.cx, equipment.cy + step, ItemAt(character->arrItemPet, i),
                               equipment.selectedIndex == cell && selectedViThuRow == 0,
                               LabelAt(Caption::petEquipSlotNames, i));
    SizedEntity::PaintItemSlot(g, petSkills.cx, petSkills.cy + step, nullptr,
                               petSkills.selectedIndex == cell && selectedViThuRow == 0,
                               LabelAt(Caption::lockedSkillSlotHints, i));
    // Zero or a negative id means the cell has no icon.
    if (skillIcon[i] > 0)
      IconManager::DrawClientIcon(g, skillIcon[i], 0, petSkills.cx + 2, petSkills.cy + step + 2,
                                  TopLeftAnchor);
  }
}

void CharacterWindow::PaintAuraPage(Graphics& g) {
  const auto& items = character->arrItemHoaQuang;
  if (ItemAt(items, 0)) {
    const auto templ = ItemAt(items, 0)->GetItemTemplate();
    // Repeats the test in AuraFrame and must stay in step with it. Frames from the template are
    // drawn without offset, while the window's own frames need dxPet and dyPet.
    const bool ownFrames = templ && templ->idMob >= 0 && templ->idChar >= templ->idMob;
    PaintPetPicture(g, AuraFrame(), ownFrames ? 0 : dxPet, ownFrames ? 0 : dyPet);
  }
  const auto& grids = GetSlotGrids(SummarySideTab);
  if (grids.size() < 3 || !grids[2]) return;
  const GridView& column = *grids[2];
  for (size_t i = 0; i < AuraCells; ++i) {
    const auto cell = static_cast<int32_t>(i);
    SizedEntity::PaintItemSlot(g, column.cx, column.cy + slotSize * cell, ItemAt(items, i),
                               column.selectedIndex == cell && selectedViThuRow == 0, AuraLabels[i]);
  }
}

// Resolves the selection again, then passes on the position in clanSkills, not the cell number.
// Upgrading opens a window for either kind of skill; removal opens one only for ordinary skills,
// while the special skill's request is sent directly.
void CharacterWindow::OpenBeastSkillWindow(bool upgrade) {
  const auto skill = SelectedViThuSkill();
  MainScreen* owner = Screen();
  if (!skill || !owner) return;
  const int32_t index = GetSelectedViThuSkillIndex();
  if (upgrade) {
    owner->OpenWindow(std::make_shared<BeastSkillUpgradeWindow>(owner, index, skill));
  } else if (skill->id == SpecialViThuSkillId) {
    try {
      GameService::RemoveBeastSkill(index, true);
    } catch (const std::exception& error) {
      Utils::Println(error, "CharacterWindow.RemoveBeastSkill");
    }
  } else {
    owner->OpenWindow(std::make_shared<BeastSkillRemoveWindow>(owner, index));
  }
}

void CharacterWindow::ExpandViThuSkills() {
  // The selection may have gone while the question was open.
  if (!SelectedViThuSkill()) return;
  try {
    GameService::ExpandBeastSkillSlots(GetSelectedViThuSkillIndex());
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.ExpandBeastSkillSlots");
  }
}

// Returns true for action ids that belong to the summary tab, even when nothing could be done, and
// false for others so that the caller can tell them apart.
bool CharacterWindow::OnSummaryClick(const TouchRegion& region, int32_t actionId) {
  const auto& grids = GetSlotGrids(SummarySideTab);
  const auto& lists = GetListViews(SummarySideTab);
  auto grid = [&](size_t i) -> GridView* { return i < grids.size() ? grids[i].get() : nullptr; };
  switch (actionId) {
    case SummarySubTabAction:
      if (subTabBars[1] && subTabBars[1]->tabStrip && subTabBars[1]->tabStrip->selectedIndex >= 0) {
        subTabBars[1]->SelectTab(subTabBars[1]->tabStrip->selectedIndex);
        RefreshSummarySubTab();
      }
      return true;
    case TitleListAction: {
      const int32_t row = !lists.empty() && lists[0] ? lists[0]->selectedIndex : -1;
      // Odd rows hold a title's expiry line, so only a tap on the name row sends a request.
      if (row < 0 || row % 2 != 0) return true;
      try {
        GameService::SelectTitle(row / 2 - 1);
      } catch (const std::exception& error) {
        Utils::Println(error, "CharacterWindow.SelectTitle");
      }
      return true;
    }
    case ViThuRowAction: {
      // The row has to be set before RefreshViThuSkillInfo, which uses it to choose between the
      // ordinary list and the special skill.
      selectedViThuRow = 0;
      viThuSkillInfoLines.clear();
      const int32_t cell = grid(0) ? grid(0)->selectedIndex : -1;
      // Tapping a cell beyond the known skills clears the selection, which also hides the buttons
      // at the next update.
      if (InRange(cell, viThuSkills.size())) {
        selectedViThuSlot = cell;
        RefreshViThuSkillInfo();
      } else {
        selectedViThuSlot = -1;
      }
      return true;
    }
    case SpecialViThuAction: {
      selectedViThuRow = 1;
      viThuSkillInfoLines.clear();
      const int32_t cell = grid(1) ? grid(1)->selectedIndex : -1;
      selectedViThuSlot = cell >= 0 ? cell : -1;
      if (cell >= 0) RefreshViThuSkillInfo();
      return true;
    }
    case UpgradeViThuAction:
    case RemoveViThuAction:
      if (selectedViThuSlot >= 0) OpenBeastSkillWindow(actionId == UpgradeViThuAction);
      return true;
    case ExpandViThuAction:
      if (selectedViThuSlot >= 0) {
        // Only asks the question; the request is sent when the confirmation comes back as
        // ExpandViThuConfirmAction.
        if (MainScreen* owner = Screen())
          owner->ShowConfirmDialog(Caption::confirmExpandTailedBeastSkills, ExpandViThuConfirmAction, this);
      }
      return true;
    case ExpandViThuConfirmAction:
      ExpandViThuSkills();
      return true;
    case PetItemsAction:
    case AuraColumnAction: {
      GridView* column = grid(2);
      if (!column || !character) return true;
      const int32_t cell = column->selectedIndex;
      SelectSlot(*column, cell);
      // Both pages share grid 2, so the action id decides which item list the cell refers to. The
      // cell may lie past the end of that list, hence the range check.
      const auto& items = actionId == PetItemsAction ? character->arrItemPet : character->arrItemHoaQuang;
      if (InRange(cell, items.size())) ShowSlotItem(region, items[static_cast<size_t>(cell)]);
      return true;
    }
    case PetSkillsAction:
      if (GridView* column = grid(3)) SelectSlot(*column, column->selectedIndex);
      return true;
    case PetPageAction:
    case ViThuInfoAction:
      return true;
    default:
      return false;
  }
}

}  // namespace Nuvero::Game
