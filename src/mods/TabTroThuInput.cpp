/*
 * Turns taps and button actions of the disciple window into page changes, popups and server
 * requests, and keeps its buttons' visibility current. CreateTouchRegions tags the controls of the
 * shown page with action ids; a tap returns through OnClick, which passes the id to
 * HandleDiscipleAction or HandleBeastAction by the selected tab. Buttons arrive through OnAction
 * instead, without a region. Selections live in fields such as selectedSkillIndex, index_sk and
 * numAction, which the painters and later actions read. Requests that carry the disciple id are
 * dropped when RequestId gives none.
 */
#include <exception>
#include <string>

#include "core/Utils.h"
#include "data/Item.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/items/BeastSkillWindows.h"
#include "features/items/CharacterWindow.h"
#include "features/items/PotentialPointBoxes.h"
#include "game/GameScreen.h"
#include "mods/DiscipleTexts.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "mods/TabTroThu.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t NoticeRed = DiscipleTexts::Red;
constexpr int32_t ShownBehaviourTab = 0;
constexpr int32_t HiddenBehaviourTab = 1;
constexpr int32_t AttackSubTab = 1;
constexpr int32_t FirstLeftSkillRow = 0;
// The right column continues the left one: its row 2 is entry 5 + 2 = 7 of the skill list.
constexpr int32_t FirstRightSkillRow = 5;
constexpr int32_t PotentialRows = 4;

// Null entries are skipped, so callers may pass buttons that were never created.
void Hide(std::initializer_list<std::shared_ptr<Button>> controls) {
  for (const auto& control : controls) {
    if (control) control->SetHidden(true);
  }
}

// Gives -1 when the bar or its strip is missing. Callers test for 0 or more before they use the
// bar, so that test also proves the bar is not null.
int32_t TappedTab(const std::shared_ptr<TabBar>& bar) {
  return bar && bar->tabStrip ? bar->tabStrip->selectedIndex : -1;
}

}  // namespace

// The master tab and hidden tabs are dealt with before the base class sees the tap, because
// returning early is what stops it from selecting them. All other taps go to the base class first,
// then to the part that owns the selected tab.
void TabTroThu::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  try {
    if (region.actionId == StandardActionId::TabStrip && tabStrip) {
      const int32_t pressed = tabStrip->selectedIndex;
      if (pressed == TAB_CHU) {
        BackToMaster();
        return;
      }
      // The bounds test must come first: a strip index beyond hiddenTabs counts as not hidden.
      if (pressed >= 0 && static_cast<size_t>(pressed) < hiddenTabs.size() &&
          hiddenTabs[static_cast<size_t>(pressed)])
        return;
    }
    BagTabWindow::OnClick(region, x, y);
    // Read after the base class has run, so a tab change made there already decides which branch
    // takes the tap.
    if (GetSelectedTab() == TAB_DE_TU) {
      HandleDiscipleAction(region.actionId, &region);
      return;
    }
    if (ShowsBeastPages()) HandleBeastAction(region.actionId);
    if (IsBagTabSelected() || ShowsBeastPages()) {
      // Moves the disciple tab's controls out of the way: the potential bar leaves sub-tab 0,
      // where the point rows are, and the behaviour controls go to their hidden tab.
      // HandleDiscipleAction brings the behaviour ones back.
      if (buttonSub[0]) buttonSub[0]->SelectTab(AttackSubTab);
      if (tabTT) tabTT->SelectTab(HiddenBehaviourTab);
      if (updateAction) updateAction->SetHidden(true);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.OnClick");
  }
}

// The base class call stands outside the try block, so an exception from it reaches the caller,
// while one from the window's own handling is logged.
void TabTroThu::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  BagTabWindow::OnAction(actionId, std::move(data), sender);
  try {
    // The answer to the dialog of AskFusionUpgrade. It is tested before the tabs, so it is sent
    // whichever tab is selected by then.
    if (actionId == CMD_XAC_NHAN_NANG_CAP) {
      HopTheInfo::GuiNangCap();
    } else if (GetSelectedTab() == TAB_DE_TU) {
      HandleDiscipleAction(actionId, nullptr);
    } else if (ShowsBeastPages() &&
               (actionId == UpgradeBeastSkillAction || actionId == RemoveBeastSkillAction)) {
      HandleBeastAction(actionId);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.OnAction");
  }
}

// `region` is null when the action comes from OnAction. The branches that open an item popup need
// the region to place it and then do nothing, yet still report the action as handled.
bool TabTroThu::HandleDiscipleAction(int32_t actionId, const TouchRegion* region) {
  if (actionId == PageBarAction) {
    if (const int32_t page = TappedTab(navBar1); page >= 0) ChonTabCon(page);
    return true;
  }
  if (actionId == StandardActionId::TabStrip) {
    // Choosing the disciple tab selects its current page again, so the data of that page is
    // requested afresh.
    ChonTabCon(GetSubTab());
    return true;
  }
  // Ids 1010 to 1028 are the 19 worn slots, so 1013 is slot 3. The book's 1030 lies just past this
  // range.
  if (actionId >= FirstEquipAction && actionId < FirstEquipAction + BodySlots) {
    const auto slot = static_cast<size_t>(actionId - FirstEquipAction);
    auto& cell = buttonsItem[slot];
    if (!region || !cell || cell->selectedIndex != 0) return true;
    std::shared_ptr<Item> item;
    // The worn list may be shorter than the slot grid. The item then stays null, and OpenCellItem
    // marks the cell without opening a popup.
    if (_char && slot < _char->arrItemBody.size()) item = _char->arrItemBody[slot];
    OpenCellItem(*region, *cell, item);
    return true;
  }
  if (actionId == BookAction) {
    if (region && sachKiNang) OpenCellItem(*region, *sachKiNang, sach);
    return true;
  }
  // Minus and plus ids alternate row by row from 2001 to 2008. Id 2006 gives k = 5, which is row 2
  // and one point added; 2005 gives k = 4, the same row and one point back.
  if (actionId >= FirstMinusAction && actionId < FirstMinusAction + 2 * PotentialRows) {
    const int32_t k = actionId - FirstMinusAction;
    StepPotential(static_cast<size_t>(k / 2), k % 2 == 0 ? -1 : 1);
    return true;
  }
  // The plus-ten ids advance by two as well: 2012, 2014, 2016 and 2018 are rows 0 to 3. Odd
  // offsets are no button and fall through to the switch.
  if (actionId >= FirstPlusTenAction && actionId < FirstPlusTenAction + 2 * PotentialRows &&
      (actionId - FirstPlusTenAction) % 2 == 0) {
    StepPotential(static_cast<size_t>((actionId - FirstPlusTenAction) / 2), 10);
    return true;
  }
  switch (actionId) {
    case InfoListAction:
    case SkillInfoAction:
      return true;
    case LeftSkillsAction:
    case RightSkillsAction: {
      const auto& list = actionId == LeftSkillsAction ? tabIconSkills1 : tabIconSkills2;
      // Without a selected row the previous skill stays chosen.
      if (list && list->selectedIndex >= 0)
        selectedSkillIndex =
            list->selectedIndex + (actionId == LeftSkillsAction ? FirstLeftSkillRow : FirstRightSkillRow);
      return true;
    }
    case PotentialSubTabAction:
      if (const int32_t sub = TappedTab(buttonSub[0]); sub >= 0) buttonSub[0]->SelectTab(sub);
      return true;
    case CancelPointsAction:
      CancelPotential();
      return true;
    case AddPointsAction:
      SendPotential();
      return true;
    case ChooseSkillAction:
      SelectSkill();
      return true;
    case AddSkillPointAction:
      UpSkill();
      return true;
    case ChangeBehaviourAction:
      // Caught here rather than in the caller, so a failed request still counts as handled.
      // numAction is the radio choice copied by the last Update.
      try {
        if (const auto id = RequestId()) GameService::ChangeDiscipleBehavior(*id, numAction);
      } catch (const std::exception& error) {
        Utils::Println(error, "TabTroThu.ChangeDiscipleBehavior");
      }
      return true;
    case CMD_HOP_THE:
    case CMD_TACH_HOP_THE:
      HopTheInfo::GuiBatTat(actionId == CMD_HOP_THE);
      return true;
    case CMD_NANG_CAP_HOP_THE:
      AskFusionUpgrade();
      return true;
    default:
      break;
  }
  // Reached only for ids not handled above. On the behaviour page it restores the controls that
  // OnClick put away while the bag or beast tab was open.
  if (GetSubTab() == PageBehaviour) {
    if (tabTT) tabTT->SelectTab(ShownBehaviourTab);
    if (updateAction) updateAction->SetHidden(false);
  }
  return false;
}

bool TabTroThu::ShowsBeastPages() const {
  return GetSelectedTab() == TAB_DE_TU + 1 && !IsBagTabSelected();
}

void TabTroThu::HandleBeastAction(int32_t actionId) {
  // A failed request is logged on its own, so the tapped action below still runs.
  try {
    if (const auto id = RequestId()) GameService::RequestDiscipleBeastSkills(*id);
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.RequestDiscipleBeastSkills");
  }
  MainScreen* owner = screen != nullptr ? screen : Screen();
  switch (actionId) {
    case BeastPageBarAction:
      if (const int32_t page = TappedTab(navBar2); page >= 0) navBar2->SelectTab(page);
      // -1 means that no skill is picked; the page then shows the beast itself instead of a skill.
      index_sk = -1;
      break;
    case LeftSkillsAction:
      if (tabIconSkillVT && tabIconSkillVT->selectedIndex >= 0) index_sk = tabIconSkillVT->selectedIndex;
      break;
    case UpgradeBeastSkillAction:
      if (owner != nullptr) owner->OpenWindow(std::make_shared<UpSkillVT>(owner, index_sk, _char));
      break;
    case RemoveBeastSkillAction:
      if (owner != nullptr) owner->OpenWindow(std::make_shared<DelSkillVT>(owner, index_sk, _char));
      break;
    default:
      break;
  }
}

void TabTroThu::OpenCellItem(const TouchRegion& region, GridView& cell, const std::shared_ptr<Item>& item) {
  // The cell is marked even when it is empty; the popup depends on the item.
  SelectGridCell(cell, 0);
  if (!item) return;
  SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, item));
  // Two popup kinds can come back: a quick action bar that holds an info popup, or the info popup
  // alone. Each has to be switched to view-only in its own way when the disciple is not the
  // player's.
  if (xem || !IsOwnDisciple()) {
    if (auto* bar = dynamic_cast<ItemQuickActionPopup*>(popup.get())) {
      if (bar->infoPopup) bar->infoPopup->SetViewOnly();
    } else if (auto* info = dynamic_cast<ItemInfoPopup*>(popup.get())) {
      info->SetViewOnly();
    }
  }
}

void TabTroThu::StepPotential(size_t row, int32_t step) {
  PotentialPointBoxes::Step(textBoxes, row, step, pointTiemNang);
}

void TabTroThu::CancelPotential() {
  PotentialPointBoxes::Cancel(textBoxes, {pointSucManh, pointChakra, pointMp, pointHp}, pointTiemNang);
}

void TabTroThu::SendPotential() {
  const auto totals = PotentialPointBoxes::SentTotals(textBoxes);
  // No value means there is nothing to send, and the request is left out.
  if (!totals) return;
  try {
    if (const auto id = RequestId())
      GameService::AddDisciplePotentialPoints(*id, (*totals)[0], (*totals)[1], (*totals)[2], (*totals)[3]);
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.AddDisciplePotentialPoints");
  }
}

// The checks run in order and the first that fails gives the one message shown: locked, at the top
// level, then missing requirements. Nothing is sent here; the confirmation returns to OnAction as
// CMD_XAC_NHAN_NANG_CAP.
void TabTroThu::AskFusionUpgrade() {
  MainScreen* owner = screen != nullptr ? screen : Screen();
  if (owner == nullptr) return;
  if (!HopTheInfo::moKhoa) {
    owner->ShowMessage(ModTexts::hopTheLocked, NoticeRed);
  } else if (HopTheInfo::cap >= HopTheInfo::capToiDa) {
    owner->ShowMessage(ModTexts::hopTheMaxLevel, NoticeRed);
  } else if (const auto missing = HopTheInfo::MoTaThieu()) {
    owner->ShowMessage(*missing, NoticeRed);
  } else {
    owner->ShowConfirmDialog(DiscipleTexts::FusionUpgradeQuestion(), CMD_XAC_NHAN_NANG_CAP, this);
  }
}

void TabTroThu::OnClose() {
  // Gives up this window's share of the viewed player's window, which is destroyed here if nobody
  // else holds it.
  heldOwnerWindow.reset();
}

// The ids given here must match the ranges in HandleDiscipleAction and HandleBeastAction.
// LeftSkillsAction serves both the skills page and the beast page; the selected tab tells them
// apart.
void TabTroThu::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (ShowsBeastPages() && navBar2) {
    regions.push_back(navBar2->CreateTouchRegion());
    if (navBar2->tabs && navBar2->tabs->selectedIndex == 0 && tabIconSkillVT)
      regions.push_back(tabIconSkillVT->CreateRegion(LeftSkillsAction, this));
    return;
  }
  if (GetSelectedTab() != TAB_DE_TU || !navBar1) return;
  regions.push_back(navBar1->CreateTouchRegion());
  switch (GetSubTab()) {
    case PageEquipment:
      for (int32_t k = 0; k < BodySlots; ++k) {
        if (const auto& cell = buttonsItem[static_cast<size_t>(k)])
          regions.push_back(cell->CreateRegion(FirstEquipAction + k, this));
      }
      if (sachKiNang) regions.push_back(sachKiNang->CreateRegion(BookAction, this));
      break;
    case PageInfo:
      if (tabInfo) regions.push_back(tabInfo->CreateRegion(InfoListAction, this));
      break;
    case PagePotential:
      if (buttonSub[0]) {
        const int32_t sub = buttonSub[0]->tabs ? buttonSub[0]->tabs->selectedIndex : 0;
        // Shares its id with the information list, since neither list reacts to a tapped row: the
        // handler just reports it as handled.
        if (const auto& list = GetPotentialList(sub))
          regions.push_back(list->CreateRegion(InfoListAction, this));
        regions.push_back(buttonSub[0]->CreateTouchRegion());
      }
      break;
    case PageSkills:
      if (tabIconSkills1) regions.push_back(tabIconSkills1->CreateRegion(LeftSkillsAction, this));
      if (tabIconSkills2) regions.push_back(tabIconSkills2->CreateRegion(RightSkillsAction, this));
      if (tabInfoSkills) regions.push_back(tabInfoSkills->CreateRegion(SkillInfoAction, this));
      break;
    default:
      break;
  }
}

void TabTroThu::AnNutTabDeTu() {
  Hide({submit_Skill, select_Skill, btnHopThe, btnTachHopThe, btnNangCapHopThe});
}

// Fusing and separating exclude each other through `bat`, and all three buttons need the fusion
// page and `daNhan`. With `bat` set and `cap` equal to `capToiDa`, separating is offered and
// upgrading is visible but disabled. The lock never disables separating.
void TabTroThu::CapNhatNutHopThe() {
  if (!btnHopThe || !btnTachHopThe || !btnNangCapHopThe) return;
  const bool shown = GetSubTab() == TAB_HOP_THE && HopTheInfo::daNhan;
  btnHopThe->SetHidden(!shown || HopTheInfo::bat);
  btnTachHopThe->SetHidden(!shown || !HopTheInfo::bat);
  btnNangCapHopThe->SetHidden(!shown);
  btnHopThe->SetDisabled(!HopTheInfo::moKhoa);
  btnNangCapHopThe->SetDisabled(!HopTheInfo::moKhoa || HopTheInfo::cap >= HopTheInfo::capToiDa);
}

void TabTroThu::UpdateButtonSkill() {
  if (!submit_Skill || !select_Skill) return;
  if (!_char || _char->idClass == 0 || !IsOwnDisciple()) {
    Hide({submit_Skill, select_Skill});
    return;
  }
  submit_Skill->SetHidden(false);
  select_Skill->SetHidden(false);
  // With no valid selection the buttons stay visible but disabled, unlike the case above, which
  // hides them.
  if (selectedSkillIndex < 0 || static_cast<size_t>(selectedSkillIndex) >= skills.size()) {
    submit_Skill->SetDisabled(true);
    select_Skill->SetDisabled(true);
    return;
  }
  const Skill& skill = *skills[static_cast<size_t>(selectedSkillIndex)];
  // A skill can be chosen once it has a level, is an active one and is not the current choice
  // already.
  select_Skill->SetDisabled(!(skill.level > 0 && skill.IsActiveSkill() && skill.id != idSelect));
  const auto templ = skill.GetSkillTemplate();
  const auto next = GetNextSkill(skill.idTemplate, skill.level + 1);
  // A level 3 skill needs a free point, a template maximum above 3 and a disciple level that meets
  // the level 4 entry. When the template or the next entry is not found, that condition is left
  // out.
  submit_Skill->SetDisabled(pointSkill < 1 || (templ && skill.level >= templ->levelMax) ||
                            (next && _char->Level() < next->levelNeed));
}

void TabTroThu::Update() {
  BagTabWindow::Update();
  try {
    if (GetSelectedTab() != TAB_DE_TU) {
      // The early return skips the rest of the refresh, so these buttons must be hidden before it.
      AnNutTabDeTu();
      return;
    }
    for (const auto& list : {tabInfo, tabInfoSkills}) {
      if (list) list->UpdateScroll();
    }
    if (buttonSub[0] && buttonSub[0]->tabs) {
      if (const auto& list = GetPotentialList(buttonSub[0]->tabs->selectedIndex)) list->UpdateScroll();
    }
    for (auto& box : textBoxes) {
      // Repeated on every update, leaving the minus and plus buttons to change the values.
      if (box) box->SetDisabled(true);
    }
    // Copied before the comparison below, which disables the button while the radio choice equals
    // the disciple's present behaviour.
    if (buttonTrangThai) numAction = static_cast<int8_t>(buttonTrangThai->GetSelectedIndex());
    if (updateAction && _char && _char->infoPhanThan)
      updateAction->SetDisabled(numAction == _char->infoPhanThan->type);
    // The skill buttons show on the skills page once a skill is chosen.
    if (GetSubTab() == PageSkills && selectedSkillIndex >= 0) {
      UpdateButtonSkill();
    } else {
      Hide({submit_Skill, select_Skill});
    }
    if (navBar1) navBar1->Update();
    CapNhatNutHopThe();
    // These belong to the beast page, which is a different window tab.
    Hide({btn_upVT, btn_delVT});
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.Update");
  }
}

}  // namespace Nuvero::Game
