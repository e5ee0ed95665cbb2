#include "features/items/CharacterWindow.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t EquipSetButtonStyle = -27;
constexpr int32_t SmallButtonStyle = 7;
constexpr int32_t MinusButtonStyle = 58;
constexpr int32_t PlusButtonStyle = 57;
constexpr int32_t Plus10ButtonStyle = 244;
constexpr int32_t NumericInput = 2;
constexpr int32_t NoticeRed = static_cast<int32_t>(0xFFFF0000u);

// A button with its size, whatever its style fixes.
std::shared_ptr<Button> SizedButton(UiContainer* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                                    const std::u16string& label, int32_t actionId, int32_t style) {
  auto button = owner->AddButton(x, y, label, owner, actionId, style);
  button->SetSize(w, h);
  return button;
}

}  // namespace

CharacterWindow::CharacterWindow(MainScreen* screen, std::shared_ptr<Character> shown,
                                 std::vector<std::shared_ptr<Skill>> shownSkills)
    : CharacterWindow(screen, std::move(shown), std::move(shownSkills), nullptr) {}

CharacterWindow::CharacterWindow(MainScreen* screen, std::shared_ptr<Character> shown,
                                 std::vector<std::shared_ptr<Skill>> shownSkills,
                                 std::shared_ptr<TabTroThu> deTuXem)
    : BagTabWindow(screen, TenTabTren(shown, deTuXem)),
      character(std::move(shown)),
      skills(std::move(shownSkills)),
      tabDeTuXem(std::move(deTuXem)) {}

void CharacterWindow::Init() {
  BagTabWindow::Init();
  instance = std::static_pointer_cast<CharacterWindow>(shared_from_this());
  try {
    hasFooterBar = false;
    SetWindowSize(Width, Height);
    const int32_t w = width;
    const int32_t h = height;
    if (sortButton) sortButton->SetXY(w - 70, h - 33);
    if (securityButton) securityButton->SetXY(w - 132, h - 33);

    const int32_t top = GetContentTop();
    const int32_t contentHeight = GetContentHeight();
    sideTabBar = std::make_shared<VerticalTabBar>(
        std::make_shared<OptionList>(SideTabAction, Caption::characterInfoTabs), w, 1, top - 3,
        SideTabBarWidth, contentHeight + 6, VerticalTabBar::TabSize, this);
    CreateTabViews();
    const int32_t right = sideTabBar->GetRight();
    const int32_t s = slotSize;

    for (int32_t i = 0; i < static_cast<int32_t>(equipSetButtons.size()); ++i) {
      const auto& names = Caption::equipmentSetNames;
      const std::u16string label =
          i < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(i)] : u"";
      auto& button = equipSetButtons[static_cast<size_t>(i)];
      button = SizedButton(this, right + s + 9, top + contentHeight - 154 + 20 * i, 30, 18, label,
                           FirstEquipSetAction + i, EquipSetButtonStyle);
      sideTabBar->AddTabControl(button, BackupSideTab);
    }

    if (character && character->IsMe()) RequestNoiTai();

    // The potential page: "Cộng", "Hủy", "Ẩn" and the four point rows.
    std::vector<std::shared_ptr<UiControl>> pointControls;
    addStatPointsButton =
        SizedButton(this, w - 53, h - 33, 40, 20, Caption::addPoints, AddPointsAction, SmallButtonStyle);
    cancelStatPointsButton = SizedButton(this, w - 53 - 43, h - 33, 40, 20, Caption::cancelPoints,
                                         CancelPointsAction, SmallButtonStyle);
    hideInfoCheckBox =
        AddCheckBox(right + 108, top + contentHeight - 23, Caption::hide, this, HideInfoAction);
    pointControls.insert(pointControls.end(),
                         {addStatPointsButton, cancelStatPointsButton, hideInfoCheckBox});
    static constexpr int32_t MinusActions[4] = {StrengthMinusAction, ChakraMinusAction, MpMinusAction,
                                                HpMinusAction};
    static constexpr int32_t PlusActions[4] = {StrengthPlusAction, ChakraPlusAction, MpPlusAction,
                                               HpPlusAction};
    static constexpr int32_t Plus10Actions[4] = {StrengthPlus10Action, ChakraPlus10Action, MpPlus10Action,
                                                 HpPlus10Action};
    for (size_t i = 0; i < statTextBoxes.size(); ++i) {
      const int32_t y = top + 38 + 25 * static_cast<int32_t>(i);
      statTextBoxes[i] = AddTextBox(right + 62, y, 102, u"", this, NumericInput);
      auto minus = AddButton(right + 170, y + 3, u"", this, MinusActions[i], MinusButtonStyle);
      auto plus = AddButton(right + 190, y + 3, u"", this, PlusActions[i], PlusButtonStyle);
      auto plus10 = AddButton(right + 210, y + 3, u"", this, Plus10Actions[i], Plus10ButtonStyle);
      if (i == 0) {
        strengthMinusButton = minus;
        strengthPlusButton = plus;
        strengthPlus10Button = plus10;
      }
      pointControls.insert(pointControls.end(), {statTextBoxes[i], minus, plus, plus10});
    }

    subTabBars[0] = std::make_shared<TabBar>(
        std::make_shared<OptionList>(PotentialSubTabAction, Caption::pointAttackDefenseTabs), right + 5,
        top + 7, w - right - 13, 23, (w - right - 17) / 3, this);
    subTabBars[1] = std::make_shared<TabBar>(
        std::make_shared<OptionList>(SummarySubTabAction, Caption::titleBeastPetAuraTabs), right + 5, top + 7,
        w - right - 13, 23, (w - right - 17) / 4, this);
    sideTabBar->AddTabControls(pointControls, PotentialSideTab);
    subTabBars[0]->AddControlsToFirstTab(pointControls, 0);

    addSkillPointButton =
        SizedButton(this, w - 53, h - 33, 40, 20, Caption::addPoints, AddSkillPointAction, SmallButtonStyle);
    chooseSkillButton =
        SizedButton(this, w - 53 - 43, h - 33, 40, 20, Caption::choose, ChooseSkillAction, SmallButtonStyle);
    sideTabBar->AddTabControl(chooseSkillButton, SkillSideTab);
    sideTabBar->AddTabControl(addSkillPointButton, SkillSideTab);

    if (!IsOwnCharacter()) sideTabBar->hiddenTabs[DisplaySideTab] = true;
    if (tabDeTuXem) {
      if (discipleHooks.setOwner) discipleHooks.setOwner(*tabDeTuXem, this);
      if (!IsOwnCharacter()) {
        const int32_t last = GetLastTabIndex();
        if (last >= 0 && static_cast<size_t>(last) < hiddenTabs.size())
          hiddenTabs[static_cast<size_t>(last)] = true;
      }
    }

    upgradeViThuSkillButton =
        SizedButton(this, w - 63, h - 68, 50, 20, Caption::upgrade, UpgradeViThuAction, SmallButtonStyle);
    removeViThuSkillButton = SizedButton(this, w - 118, h - 68, 50, 20, Caption::removeSkillButton,
                                         RemoveViThuAction, SmallButtonStyle);
    expandViThuSkillsButton =
        SizedButton(this, w - 173, h - 68, 50, 20, Caption::expand, ExpandViThuAction, SmallButtonStyle);
    sideTabBar->AddTabControls({upgradeViThuSkillButton, removeViThuSkillButton, expandViThuSkillsButton},
                               SummarySideTab);

    if (!IsOwnCharacter()) {
      sideTabBar->SetTabControlsHidden(true);
      subTabBars[0]->SetTabControlsHidden(true);
    }

    sideTabBar->SelectTab(EquipmentSideTab);
    BuildSkillInfoText(0);
    const bool onBag = character && character->IsMe() && GameScreen::GetInstance()->charWindowOnBagTab;
    SelectTab(onBag ? GetLastTabIndex() : 0);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow");
  }
  if (IsOwnCharacter()) {
    const auto game = GameScreen::GetInstance();
    remainingPotentialPoints = game->diemTiemNang;
    skillPoints = game->diemKyNang;
  }
}

std::shared_ptr<CharacterWindow> CharacterWindow::CreateForOwnCharacter(MainScreen* screen) {
  return MakeBagTabWindow<CharacterWindow>(screen, Character::GetInstance(),
                                           GameScreen::GetInstance()->skills);
}

std::shared_ptr<CharacterWindow> CharacterWindow::MoTuTabDeTu(int32_t x, int32_t y, int32_t tabConNhanVat,
                                                              int32_t tabConDeTu) {
  const auto game = GameScreen::GetInstance();
  auto window = CreateForOwnCharacter(game.get());
  window->tabConDeTu = tabConDeTu;
  window->SelectSideTab(tabConNhanVat);
  window->SelectTab(0);
  window->SetXY(x, y);
  game->OpenWindow(window);
  return window;
}

void CharacterWindow::ResetForTests() {
  instance.reset();
  pendingHideMask = -1;
  lastHideSelectIndex = 0;
}

// ---- Disciple hooks ---------------------------------------------------------------------------

std::vector<std::u16string> CharacterWindow::TenTabTren(const std::shared_ptr<Character>& nhanVat,
                                                        const std::shared_ptr<TabTroThu>& deTuXem) {
  auto tenTab = [](const std::u16string& owner, const std::u16string& disciple) {
    return discipleHooks.tenTab ? discipleHooks.tenTab(owner, disciple)
                                : std::vector<std::u16string>{owner, disciple};
  };
  const std::u16string ownerName = nhanVat ? nhanVat->name : u"";
  if (deTuXem)
    return tenTab(ownerName, discipleHooks.discipleName ? discipleHooks.discipleName(*deTuXem) : u"");
  if (nhanVat && nhanVat->IsMe() && nhanVat->deTu) return tenTab(ownerName, nhanVat->deTu->name);
  return {Caption::info};
}

bool CharacterWindow::CoTabDeTu() const {
  return tabs && tabs->labels.size() > 2;
}

void CharacterWindow::MoTabDeTu() {
  if (tabDeTuXem) {
    if (discipleHooks.hienTu) discipleHooks.hienTu(*tabDeTuXem, *this);
    return;
  }
  const auto me = Character::GetInstance();
  if (me && me->deTu) {
    if (discipleHooks.moTuNhanVat) discipleHooks.moTuNhanVat(cx, cy, GetSelectedSideTab(), tabConDeTu);
    return;
  }
  if (MainScreen* owner = Screen()) owner->ShowMessage(discipleHooks.noTroThuYet, NoticeRed);
}

// ---- State ------------------------------------------------------------------------------------

bool CharacterWindow::IsOwnCharacter() const {
  const auto me = Character::GetInstance();
  return character && me && character->name == me->name;
}

bool CharacterWindow::CoThanhTab() const {
  return IsOwnCharacter() || tabDeTuXem != nullptr;
}

int32_t CharacterWindow::GetSelectedSideTab() const {
  return sideTabBar && sideTabBar->tabs ? sideTabBar->tabs->selectedIndex : 0;
}

int32_t CharacterWindow::DisplayHiddenMask() const {
  const auto me = Character::GetInstance();
  const auto& shown = IsOwnCharacter() ? me : character;
  return shown ? shown->selectCaiTrang & 0x7FF : 0;
}

void CharacterWindow::RunFrameLogic() {
  if (GetSelectedTab() != 0) return;
  const int32_t sideTab = GetSelectedSideTab();
  if (sideTab == NoiTaiSideTab && character && character->IsMe()) NoiTaiSlot();
  if (sideTab == SummarySideTab && subTabBars[1] && subTabBars[1]->tabs->selectedIndex == 1)
    UpdateViThuSkillSelection();
}

// ---- Input ------------------------------------------------------------------------------------

void CharacterWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  const int32_t id = region.actionId;
  try {
    if (!isInfoLoaded && character) {
      try {
        GameService::RequestCharStats(character->name);
      } catch (const std::exception& error) {
        Utils::Println(error, "CharacterWindow.RequestCharStats");
      }
    }
    bool passToBase = true;
    if (id == TabStripAction && tabStrip && tabs) {
      const int32_t pressed = tabStrip->selectedIndex;
      if (pressed == 1 && CoTabDeTu()) {
        MoTabDeTu();
        passToBase = false;
      } else if (pressed >= 0 && static_cast<size_t>(pressed) < hiddenTabs.size() &&
                 hiddenTabs[static_cast<size_t>(pressed)]) {
        passToBase = false;
      }
    }
    if (passToBase) BagTabWindow::OnClick(region, x, y);
    if (id != TabStripAction) {
      const bool onSheet = GetSelectedTab() == 0;
      if (id == SideTabAction) {
        if (onSheet && sideTabBar) {
          const int32_t pressed = sideTabBar->tabStrip->selectedIndex;
          if (pressed >= 0) SelectSideTab(pressed);
        }
      } else if (onSheet && !OnEquipmentClick(region, id) && !OnPotentialClick(region, id) &&
                 !OnSkillClick(region, id) && !OnNoiTaiClick(region, id) && !OnSummaryClick(region, id)) {
        OnDisplayOptionClick(region, id);
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.OnClick");
  }
  if (!IsOwnCharacter() && popup) {
    if (auto* bar = dynamic_cast<ItemQuickActionPopup*>(popup.get())) {
      if (bar->infoPopup) bar->infoPopup->SetViewOnly();
    } else if (auto* info = dynamic_cast<ItemInfoPopup*>(popup.get())) {
      info->SetViewOnly();
    }
  }
}

void CharacterWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  BagTabWindow::OnAction(actionId, std::move(data), sender);
  if (actionId != HideInfoAction || !hideInfoCheckBox) return;
  try {
    GameService::SetCharInfoHidden(hideInfoCheckBox->isChecked);
  } catch (const std::exception&) {
    // The box keeps its state; the server tells the truth on the next stats message.
  }
}

void CharacterWindow::OnClose() {
  UiWindow::OnClose();
  GameScreen::GetInstance()->charWindowOnBagTab = GetSelectedTab() == GetLastTabIndex();
}

void CharacterWindow::OnKeyboardOpen(TextBox* textBox) {
  for (const auto& box : statTextBoxes) {
    if (box.get() == textBox) box->maxValue = box->GetIntValue() + remainingPotentialPoints;
  }
}

void CharacterWindow::OnKeyboardClose(TextBox* textBox) {
  bool isPointBox = false;
  for (const auto& box : statTextBoxes) isPointBox = isPointBox || box.get() == textBox;
  if (!isPointBox) return;
  const int32_t value = textBox->GetIntValue();
  if (value > textBox->maxValue) textBox->SetText(textBox->maxValue);
  if (value < textBox->minValue) textBox->SetText(textBox->minValue);
  int32_t spent = 0;
  for (const auto& box : statTextBoxes) spent += box ? box->GetIntValue() : 0;
  remainingPotentialPoints = availablePotentialPoints + baseStrength + baseChakra + baseMp + baseHp - spent;
}

// ---- Update -----------------------------------------------------------------------------------

void CharacterWindow::Update() {
  BagTabWindow::Update();
  UpdateCombatBookItem();
  const bool own = IsOwnCharacter();
  if (hideInfoCheckBox && !own) hideInfoCheckBox->SetHidden(true);
  if (own && !IsStrengthClass()) {
    for (const auto& button : {strengthMinusButton, strengthPlusButton, strengthPlus10Button}) {
      if (button) button->SetHidden(true);
    }
    if (statTextBoxes[0]) statTextBoxes[0]->SetDisabled(true);
  }
  if (GetSelectedTab() == 0 && sideTabBar) {
    sideTabBar->Update();
    for (const auto& cell : {bookCell, auraCell, hopTheCell, hieuUngCell}) {
      if (cell) cell->UpdateScroll();
    }
    for (const auto& grids : slotGrids) {
      for (const auto& grid : grids) {
        if (grid) grid->UpdateScroll();
      }
    }
    for (const auto& lists : listViews) {
      for (const auto& list : lists) {
        if (list) list->UpdateScroll();
      }
    }
  }
  UpdateTabButtons();
  UpdateTutorialPointer();
  if (own && sideTabBar && character) {
    const bool hasClass = character->idClass != 0;
    sideTabBar->tabBadges[PotentialSideTab] = hasClass && remainingPotentialPoints >= 1;
    sideTabBar->tabBadges[SkillSideTab] = hasClass && skillPoints >= 1;
  }
  for (const auto& box : statTextBoxes) {
    if (box) box->SetDisabled(true);
  }
}

void CharacterWindow::UpdateTabButtons() {
  for (const auto& button : {upgradeViThuSkillButton, removeViThuSkillButton, expandViThuSkillsButton}) {
    if (button) button->SetHidden(true);
  }
  if (GetSelectedTab() != 0) return;
  switch (GetSelectedSideTab()) {
    case PotentialSideTab:
      UpdateStatPointButtons();
      break;
    case SkillSideTab:
      UpdateSkillButtons();
      break;
    case SummarySideTab:
      UpdateViThuButtons();
      break;
    default:
      break;
  }
}

// The hand of the main quest's early steps: the bag tab first, then the bag cell of the item the
// step asks for, or the control the step is about.
void CharacterWindow::UpdateTutorialPointer() {
  const auto game = GameScreen::GetInstanceOrNull();
  const auto pointer = DataCenter::GetInstance().tutorialPointer;
  if (!game || !pointer) return;
  const int32_t x = cx;
  const int32_t y = cy;
  const bool onBag = IsBagTabSelected();
  const bool noPopup = popup == nullptr;
  auto pointAt = [&](int32_t px, int32_t py) {
    pointer->PointTo(px, py);
    pointer->isVisible = true;
  };
  auto pointAtBagTab = [&] { pointAt(x + 80 * GetLastTabIndex() + 55, y + 10); };
  auto cellOf = [&](int32_t itemId) -> bool {
    const auto offset = character ? character->FindBagCellOffset(itemId) : std::nullopt;
    if (!offset) return false;
    pointAt(x + (*offset)[0] + 15, y + (*offset)[1] + 40);
    return true;
  };
  auto bodySlotEmpty = [&](size_t slot) {
    return !character || SlotItem(character->arrItemBody, static_cast<int32_t>(slot)) == nullptr;
  };
  const auto me = Character::GetInstance();
  auto standsOnStep = [&] {
    const auto step = game->GetCurrentStep();
    return step && me && me->cx == step->x && me->cy == step->y;
  };
  auto bagThenItem = [&](int32_t itemId) {
    if (!onBag) {
      pointAtBagTab();
    } else if (noPopup && bodySlotEmpty(1)) {
      cellOf(itemId);
    }
  };
  auto bagThenRequiredItem = [&] {
    if (!onBag) {
      pointAtBagTab();
    } else if (const auto step = game->GetCurrentStep(); step && noPopup) {
      cellOf(step->GetRequiredItemId());
    }
  };
  const int32_t step = game->idStep;
  switch (game->taskId) {
    case 0:
      if (step != 0) break;
      if (!onBag) {
        pointAtBagTab();
      } else if (noPopup && bodySlotEmpty(1) && !cellOf(28)) {
        cellOf(188);
      }
      break;
    case 3:
      if (step == 1) bagThenRequiredItem();
      if (step == 2) pointAt(x + width - 5, y + 5);
      break;
    case 6:
      if (step >= 0 && standsOnStep()) bagThenRequiredItem();
      break;
    case 8:
      if (step == 9) {
        if (!onBag) {
          pointAtBagTab();
        } else if (noPopup && character) {
          if (const auto offset = character->FindBestWeaponCellOffset())
            pointAt(x + (*offset)[0] + 20, y + (*offset)[1] + 45);
        }
      } else if (step == 10) {
        if (GetSelectedTab() != 0) {
          pointAt(x + 60, y + 10);
          break;
        }
        if (GetSelectedSideTab() != PotentialSideTab) {
          pointAt(x + 70, y + 120);
        } else if (addStatPointsButton && addStatPointsButton->isDisabled) {
          pointAt(x + 286, y + 100);
        } else {
          pointAt(x + 297, y + 223);
        }
        if (!noPopup) pointer->isVisible = false;
      } else if (step == 11) {
        if (GetSelectedTab() != 0) {
          pointAt(x + 60, y + 10);
          break;
        }
        if (GetSelectedSideTab() == SkillSideTab) {
          const bool disabled = addSkillPointButton && addSkillPointButton->isDisabled;
          pointAt(x + 280, disabled ? y + 80 : y + 223);
        } else {
          pointAt(x + 70, y + 150);
        }
        if (!noPopup) pointer->isVisible = false;
      }
      break;
    case 11:
    case 15:
      if (step >= 0 && step <= 3 && standsOnStep()) bagThenItem(game->taskId == 11 ? 383 : 205);
      break;
    default:
      break;
  }
}

}  // namespace Nuvero::Game
