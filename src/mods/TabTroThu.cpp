/*
 * Builds the disciple window and fills it either from the player's own disciple or, through
 * DocXem, from a server message about someone else's. Init creates the controls in Setup and, when
 * xem is set, ChiXem then takes the editing controls away. ChonTabCon is the central page switch:
 * it shows the controls of the chosen page and, for the own disciple, asks the server for that
 * page's data. DocChiSo and ReadSkills store stats and skills in fields and text boxes, so they
 * belong after Init. InstallCharacterWindowHooks connects all this to the character window, and
 * BackToMaster leads back there.
 */
#include "mods/TabTroThu.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/DecimalParser.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/MobTemplate.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillTemplate.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "game/GameScreen.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "net/GameService.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t TextButtonStyle = 7;
constexpr int32_t MinusButtonStyle = 58;
constexpr int32_t PlusButtonStyle = 57;
constexpr int32_t PlusTenButtonStyle = 244;
constexpr int32_t NumericInput = 2;
constexpr int32_t ContentTop = 29;
constexpr int32_t BarHeight = 23;
constexpr int32_t BarWidth = 322;
constexpr int32_t BeastTabWidth = 57;
constexpr int32_t CellSide = 30;
constexpr int32_t WideCellSide = 32;
constexpr int32_t ShownBehaviourTab = 0;
constexpr int32_t HiddenBehaviourTab = 1;
constexpr int32_t PointsSubTab = 0;
constexpr int32_t AttackSubTab = 1;
constexpr int32_t StartSubTab = 2;
const std::u16string ChangeText = u"Thay đổi";

// The owner is both the parent of the button and the receiver of its action.
std::shared_ptr<Button> SizedButton(UiContainer* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                                    const std::u16string& label, int32_t actionId, int32_t style) {
  auto button = owner->AddButton(x, y, label, owner, actionId, style);
  button->SetSize(w, h);
  return button;
}

// Equipment slots are grids of one cell, so each has its own selectedIndex, which SelectGridCell
// relies on.
std::shared_ptr<GridView> Cell(int32_t x, int32_t y, int32_t side) {
  return std::make_shared<GridView>(1, x, y, side, side, side, 1, 1);
}

// Every visible control of `window` that is one of `controls` leaves the window.
void Remove(UiContainer& window, std::initializer_list<std::shared_ptr<Button>> controls) {
  for (const auto& control : controls) {
    if (control) window.RemoveControl(control.get());
  }
}

void Hide(std::initializer_list<std::shared_ptr<Button>> controls) {
  for (const auto& control : controls) {
    if (control) control->SetHidden(true);
  }
}

}  // namespace

// The player has to exist before this runs, as the pointer is used unchecked. A missing disciple
// is allowed and gives an empty name and a null _char.
TabTroThu::TabTroThu(MainScreen* screen)
    : TabTroThu(screen,
                TenTab(Character::GetInstance()->name,
                       Character::GetInstance()->deTu ? Character::GetInstance()->deTu->name : u""),
                Character::GetInstance()->deTu, false) {}

TabTroThu::TabTroThu(MainScreen* screen, std::vector<std::u16string> tenTab, std::shared_ptr<Character> deTu,
                     bool viewOnly)
    : BagTabWindow(screen, std::move(tenTab)), _char(std::move(deTu)), xem(viewOnly) {
  subTabLabels = ModTexts::troThuSubTabs;
  // View-only windows keep just the first SO_TAB_CON_XEM page labels; Init takes the page count,
  // and so the width of each page tab, from what is left.
  if (xem) subTabLabels.resize(SO_TAB_CON_XEM);
}

void TabTroThu::Init() {
  BagTabWindow::Init();
  // The size is set before anything is placed, since button positions are counted from width and
  // height.
  SetWindowSize(WindowW, WindowH);
  if (sortButton) sortButton->SetXY(width - 70, height - 33);
  if (securityButton) securityButton->SetXY(width - 132, height - 33);
  const int32_t pages = static_cast<int32_t>(subTabLabels.size());
  navBar1 = std::make_shared<TabBar>(std::make_shared<OptionList>(PageBarAction, subTabLabels), 4, ContentTop,
                                     BarWidth, BarHeight, (WindowW - 12) / pages, this);
  navBar2 =
      std::make_shared<TabBar>(std::make_shared<OptionList>(BeastPageBarAction, ModTexts::tailedBeastTabs), 4,
                               ContentTop, BarWidth, BarHeight, BeastTabWidth, this);
  // ChiXem uses some of the controls without a null check, so it shares the try block: if Setup
  // throws, it is skipped, and the window still goes on to select its tab.
  try {
    Setup();
    if (xem) ChiXem();
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.Setup");
  }
  SelectTab(TAB_DE_TU);
}

void TabTroThu::Setup() {
  const int32_t w = width;
  const int32_t h = height;
  for (int32_t slot = 0; slot < BodySlots; ++slot) {
    auto& cell = buttonsItem[static_cast<size_t>(slot)];
    // Slots 0 to 9 form two columns, even ones at x 40 and odd ones at x 255: slot 7 is on the
    // right, three rows down. Slots 10 to 15 run along the row at y 200, starting one slot width
    // right of x 40.
    if (slot < 10) {
      cell = Cell(slot % 2 == 0 ? 40 : 255, 50 + slotSize * (slot / 2), CellSide);
    } else if (slot < 16) {
      cell = Cell(40 + slotSize * (slot - 9), 200, CellSide);
    } else {
      // Slots from 16 on take hand-set places. The tables have three entries, so BodySlots must
      // not exceed 19 without extending them.
      static constexpr int32_t LastX[] = {232, 72, 232};
      static constexpr int32_t LastY[] = {146, 114, 114};
      cell = Cell(LastX[slot - 16], LastY[slot - 16], WideCellSide);
    }
  }
  sachKiNang = Cell(55, 153, CellSide);
  tabInfo = std::make_shared<ScrollView>(1, 10, 66, 230, 155, 12, 17);
  tabIconSkills1 = std::make_shared<ScrollView>(1, 28, 63, 40, 150, 30, 5);
  tabIconSkills2 = std::make_shared<ScrollView>(1, 265, 63, 80, 150, 30, 5);
  tabInfoSkills = std::make_shared<ScrollView>(1, 65, 63, 180, 132, 25, 0);
  tabInfoSkillVT = std::make_shared<ScrollView>(1, 65, 63, 240, 125, 25, 0);
  tabIconSkillVT = std::make_shared<ScrollView>(1, 12, 58, 40, 180, 27, BeastSkillSlots);

  submit_Skill =
      SizedButton(this, w / 2 + 50, h - 43, 40, 20, Caption::addPoints, AddSkillPointAction, TextButtonStyle);
  select_Skill =
      SizedButton(this, w / 2 + 50 - 43, h - 43, 40, 20, Caption::choose, ChooseSkillAction, TextButtonStyle);
  SetupPotential();
  updateAction =
      SizedButton(this, w / 2 - 20, h - 40, 50, 18, ChangeText, ChangeBehaviourAction, TextButtonStyle);
  // Starts hidden and disabled; ChonTabCon unhides it on the behaviour page but does not enable
  // it.
  updateAction->SetHidden(true);
  updateAction->SetDisabled(true);

  const int8_t behaviour = _char && _char->infoPhanThan ? _char->infoPhanThan->type : 0;
  buttonTrangThai = std::make_shared<RadioGroup>(BehaviourGroupId, behaviour);
  // This bar has no size and blank labels: it serves as a visibility switch. The radio buttons
  // belong to its first tab, so selecting the second one, which has no controls, hides them.
  tabTT = std::make_shared<TabBar>(std::make_shared<OptionList>(0, std::vector<std::u16string>{u"", u""}), 0,
                                   0, 0, 0, 0, this);
  for (int32_t k = 0; k < 4; ++k) {
    const auto kk = static_cast<size_t>(k);
    auto radio = AddRadioButton(45, 95 + 25 * k,
                                ModTexts::troThuStatusNames[kk] + u": " + ModTexts::troThuStatusDetails[kk],
                                this, buttonTrangThai);
    tabTT->AddTabControl(radio, ShownBehaviourTab);
  }
  tabTT->SelectTab(HiddenBehaviourTab);

  btn_upVT =
      SizedButton(this, 65, h - 45, 50, 20, Caption::upgrade, UpgradeBeastSkillAction, TextButtonStyle);
  btn_delVT = SizedButton(this, 130, h - 45, 50, 20, Caption::removeSkillButton, RemoveBeastSkillAction,
                          TextButtonStyle);
  // The fuse and split buttons share one position, so at most one of them should be visible at a
  // time. All three fusion buttons start hidden.
  btnHopThe = SizedButton(this, w / 2 - 60, h - 43, 55, 20, ModTexts::hopThe, CMD_HOP_THE, TextButtonStyle);
  btnTachHopThe =
      SizedButton(this, w / 2 - 60, h - 43, 55, 20, ModTexts::hopTheSplit, CMD_TACH_HOP_THE, TextButtonStyle);
  btnNangCapHopThe = SizedButton(this, w / 2 + 5, h - 43, 55, 20, ModTexts::hopTheUpgrade,
                                 CMD_NANG_CAP_HOP_THE, TextButtonStyle);
  Hide({btnHopThe, btnTachHopThe, btnNangCapHopThe});

  SetupBook();
  SetupBeast();
}

void TabTroThu::SetupPotential() {
  const int32_t w = width;
  const int32_t h = height;
  tabTiemNang[0] = std::make_shared<ScrollView>(1, 10, 174, 40, 12, 24, 4);
  // One row count for each list after the first, read with i - 1; the table and tabTiemNang have
  // to grow together.
  static constexpr int32_t Rows[] = {17, 18, 28};
  for (size_t i = 1; i < tabTiemNang.size(); ++i)
    tabTiemNang[i] = std::make_shared<ScrollView>(1, 10, 88, w - 38, 130, 13, Rows[i - 1]);
  buttonSub[0] = std::make_shared<TabBar>(
      std::make_shared<OptionList>(PotentialSubTabAction, Caption::pointAttackDefenseTabs), 13, 55, 304,
      BarHeight, 100, this);

  std::vector<std::shared_ptr<UiControl>> pointControls;
  // Classes 3 and 4 get the text box of the first row but no minus, plus or plus-ten button beside
  // it.
  const bool noStrengthButtons = _char && (_char->idClass == 3 || _char->idClass == 4);
  for (int32_t r = 0; r < 4; ++r) {
    auto& box = textBoxes[static_cast<size_t>(r)];
    box = AddTextBox(90, ContentTop + 55 + 25 * r, 90, u"", this, NumericInput);
    pointControls.push_back(box);
    if (r == 0 && noStrengthButtons) continue;
    const int32_t y = ContentTop + 58 + 25 * r;
    // Action ids advance by 2 per row, so row 2 uses FirstMinusAction + 4 and FirstPlusAction + 4.
    // Code that turns an id back into a row has to halve the difference.
    auto minus = AddButton(190, y, u"", this, FirstMinusAction + 2 * r, MinusButtonStyle);
    auto plus = AddButton(215, y, u"", this, FirstPlusAction + 2 * r, PlusButtonStyle);
    auto plusTen = AddButton(240, y, u"", this, FirstPlusTenAction + 2 * r, PlusTenButtonStyle);
    // Kept in a second list because ChiXem hides these buttons but leaves the text boxes showing
    // the values.
    pointButtons.insert(pointButtons.end(), {minus, plus, plusTen});
    pointControls.insert(pointControls.end(), {minus, plus, plusTen});
  }
  submit_TN = SizedButton(this, w - 65, h - 40, 40, 20, Caption::addPoints, AddPointsAction, TextButtonStyle);
  cancel_TN = SizedButton(this, w - 65 - 45, h - 40, 40, 20, Caption::cancelPoints, CancelPointsAction,
                          TextButtonStyle);
  pointControls.insert(pointControls.end(), {submit_TN, cancel_TN});
  // The controls are attached before a sub-tab is selected, so that selection already applies to
  // them.
  buttonSub[0]->AddControlsToFirstTab(pointControls, PointsSubTab);
  buttonSub[0]->SelectTab(StartSubTab);
}

// Makes a display item for the book when sachChienDau is above 0; otherwise sach stays as it was.
// Options are triples joined by semicolons. Up to level 16 there are two, level 17 adds 311 with
// 150, and higher levels add 311 with 300 plus 336 and 337. Level 18 with lvPhanThan 3,
// lvPhanThanMax 10 and expPhanThan 250 ends in "336,3,10;337,250,-1".
void TabTroThu::SetupBook() {
  if (!_char || _char->sachChienDau <= 0) return;
  const int32_t level = _char->sachChienDau;
  try {
    auto book = std::make_shared<Item>(BookTemplateId);
    book->SetLevel(level);
    std::u16string options = u"207,0,-1;208,0,-1";
    if (level == 17) {
      options += u";311,150,-1";
    } else if (level > 17) {
      options += u";311,300,-1;336," + DecimalParser::ToText(_char->lvPhanThan) + u"," +
                 DecimalParser::ToText(_char->lvPhanThanMax) + u";337," +
                 DecimalParser::ToText(_char->expPhanThan) + u",-1";
    }
    book->strOptions = options;
    // Stored last, so a failure while building the book leaves no half-filled item behind.
    sach = std::move(book);
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.sach");
  }
}

void TabTroThu::SetupBeast() {
  // Checked before indexing, because the body list can be shorter than the beast slot.
  if (!_char || _char->arrItemBody.size() <= static_cast<size_t>(BeastSlot)) return;
  const auto& beast = _char->arrItemBody[BeastSlot];
  if (!beast || beast->id < FirstBeastTemplate || beast->id > LastBeastTemplate) return;
  const auto& mobs = DataCenter::GetInstance().mobTemplates;
  // An id below BeastMobOffset would turn into a huge unsigned index, so the single size check
  // below covers both ends.
  const size_t index = static_cast<size_t>(beast->id - BeastMobOffset);
  if (index >= mobs.size()) {
    Utils::Println("TabTroThu: tailed beast " + std::to_string(beast->id) + " has no monster template");
    return;
  }
  mob = mobs[index];
}

// Strips the window for viewing and has to follow Setup, since the point buttons, submit_TN and
// cancel_TN must already exist. The last tab, the bag, is flagged as hidden if its index lies
// within hiddenTabs.
void TabTroThu::ChiXem() {
  Remove(*this, {submit_Skill, select_Skill, updateAction, btnHopThe, btnTachHopThe, btnNangCapHopThe,
                 btn_upVT, btn_delVT});
  for (const auto& button : pointButtons) button->SetHidden(true);
  submit_TN->SetHidden(true);
  cancel_TN->SetHidden(true);
  const int32_t bag = GetLastTabIndex();
  if (bag >= 0 && static_cast<size_t>(bag) < hiddenTabs.size()) hiddenTabs[static_cast<size_t>(bag)] = true;
}

// ---- Names and opening ------------------------------------------------------------------------

std::vector<std::u16string> TabTroThu::TenTab(const std::u16string& tenChu, const std::u16string& tenDe) {
  return {tenChu, ModTexts::discipleTabPrefix + tenDe};
}

void TabTroThu::HienTu(const std::shared_ptr<TabTroThu>& tab, CharacterWindow& window) {
  const auto game = GameScreen::GetInstance();
  if (!tab || !game) return;
  // Holding the character window here keeps it alive while this one is shown, so BackToMaster can
  // open the same object again.
  tab->heldOwnerWindow = std::static_pointer_cast<UiContainer>(window.shared_from_this());
  tab->SetXY(window.cx, window.cy);
  game->OpenWindow(tab);
}

// Opens the own disciple at a given place and page. The character window's sub-tab is remembered
// so that BackToMaster can restore it; without a screen, player or disciple nothing opens.
void TabTroThu::MoTuNhanVat(int32_t x, int32_t y, int32_t tabConNhanVat, int32_t tabConDeTu) {
  const auto game = GameScreen::GetInstance();
  const auto me = Character::GetInstance();
  if (!game || !me || !me->deTu) return;
  auto tab = MakeBagTabWindow<TabTroThu>(game.get());
  tab->tabConNhanVat = tabConNhanVat;
  tab->ChonTabCon(tabConDeTu);
  tab->SetXY(x, y);
  game->OpenWindow(tab);
}

void TabTroThu::MoTuHud() {
  const auto game = GameScreen::GetInstance();
  const auto me = Character::GetInstance();
  if (!game || !me || !me->deTu) return;
  game->OpenWindow(MakeBagTabWindow<TabTroThu>(game.get()));
}

// Fills static tables through which the character window and the item messages reach this class,
// so it has to run before either of them needs a disciple window.
void TabTroThu::InstallCharacterWindowHooks() {
  auto& hooks = CharacterWindow::discipleHooks;
  hooks.tenTab = TenTab;
  hooks.discipleName = [](const TabTroThu& tab) { return tab._char ? tab._char->name : std::u16string(); };
  hooks.setOwner = [](TabTroThu& tab, CharacterWindow* window) { tab.GanCuaSoChu(window); };
  hooks.hienTu = [](TabTroThu& tab, CharacterWindow& window) {
    HienTu(std::static_pointer_cast<TabTroThu>(tab.shared_from_this()), window);
  };
  hooks.moTuNhanVat = MoTuNhanVat;
  hooks.itemOHopThe = HopTheInfo::ItemOHopThe;
  hooks.itemIdOHopThe = HopTheInfo::ItemIdOHopThe;
  hooks.noTroThuYet = ModTexts::noTroThuYet;
  ItemMessageHandlers::viewedDisciple = DocXem;
}

// ---- Reading ----------------------------------------------------------------------------------

std::shared_ptr<TabTroThu> TabTroThu::DocXem(Message& m, const Character& chu) {
  if (m.Available() < 1) return nullptr;
  if (m.ReadByte() != 1) return nullptr;
  auto deTu = std::make_shared<Character>();
  if (!deTu->ReadPhanThan(m)) throw std::runtime_error("viewed disciple record cut short");
  const auto game = GameScreen::GetInstance();
  // The window is made before the stats are read because DocChiSo also writes into its text boxes.
  auto tab = MakeBagTabWindow<TabTroThu>(game.get(), TenTab(chu.name, deTu->name), deTu, true);
  tab->DocChiSo(m);
  if (m.ReadByte() == 0) tab->ReadSkills(m);
  return tab;
}

// The order and widths are the wire format: a short, four ints, two longs, then ints for the rest
// of optionPT and for optionTC. Changing one read shifts all that follow.
void TabTroThu::DocChiSo(Message& m) {
  pointTiemNang = m.ReadShort();
  pointSucManh = m.ReadInt();
  pointChakra = m.ReadInt();
  pointMp = m.ReadInt();
  pointHp = m.ReadInt();
  optionPT[0] = m.ReadLong();
  optionPT[1] = m.ReadLong();
  for (size_t i = 2; i < optionPT.size(); ++i) optionPT[i] = m.ReadInt();
  for (auto& stat : optionTC) stat = m.ReadInt();
  if (m.RanPastEnd())
    Utils::Println("TabTroThu.DocChiSo: the stats block was cut short, the rest reads as 0");
  // Integer division drops the remainder: a stat of 650 gives a speed of 6.
  if (_char) _char->speedMove = static_cast<int16_t>(optionTC[SpeedStat] / 100);
  // The order matches the text box rows. The received value also becomes the box's minimum, so the
  // points the disciple already has form the floor for editing.
  const int32_t values[] = {pointSucManh, pointChakra, pointMp, pointHp};
  for (size_t r = 0; r < textBoxes.size(); ++r) {
    if (!textBoxes[r]) continue;
    textBoxes[r]->SetText(values[r]);
    textBoxes[r]->minValue = values[r];
  }
}

void TabTroThu::ReadSkills(Message& m) {
  try {
    const int32_t points = m.ReadShort();
    const int32_t chosen = m.ReadShort();
    const int32_t count = m.ReadShort();
    // Each skill takes two bytes, so 10 remaining bytes allow at most 5. A count that does not fit
    // returns before any field changes, leaving the previous list and points in place.
    if (count < 0 || count > m.Available() / 2) {
      Utils::Println("TabTroThu.ReadSkills: " + std::to_string(count) +
                     " skills do not fit, the list is dropped");
      return;
    }
    pointSkill = points;
    idSelect = chosen;
    skills.clear();
    const auto& table = DataCenter::GetInstance().skills;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t index = m.ReadShort();
      if (index < 0 || static_cast<size_t>(index) >= table.size() || !table[static_cast<size_t>(index)])
        throw std::out_of_range("skill index " + std::to_string(index) + " is outside the skill table");
      // Cloned so that changes to the disciple's skill do not reach the shared skill table.
      skills.push_back(table[static_cast<size_t>(index)]->CloneSkill());
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.ReadSkills");
  }
  // Placed after the catch so that skills read before a bad index are kept and sorted too. Skills
  // that compare equal stay in the order received.
  std::stable_sort(skills.begin(), skills.end(), Skill::levelComparator);
}

// Looks for the exact level and returns the shared table entry itself, not a clone; null means the
// table has no such level.
std::shared_ptr<Skill> TabTroThu::GetNextSkill(int32_t templateId, int32_t level) {
  for (const auto& skill : DataCenter::GetInstance().skills) {
    if (skill && skill->idTemplate == templateId && skill->level == level) return skill;
  }
  return nullptr;
}

// ---- Pages ------------------------------------------------------------------------------------

std::optional<int32_t> TabTroThu::RequestId() const {
  if (!_char) return std::nullopt;
  return HopTheInfo::RequestId(_char->idEntity);
}

void TabTroThu::ChonTabCon(int32_t tab) {
  if (!navBar1) return;
  navBar1->SelectTab(tab);
  // The behaviour controls are hidden for every page first, and the behaviour branch below shows
  // them again.
  if (tabTT) tabTT->SelectTab(HiddenBehaviourTab);
  if (updateAction) updateAction->SetHidden(true);
  if (tab == PagePotential) {
    if (buttonSub[0]) buttonSub[0]->SelectTab(PointsSubTab);
    if (!xem) {
      try {
        if (const auto id = RequestId()) GameService::RequestDisciplePotential(*id);
      } catch (const std::exception& error) {
        Utils::Println(error, "TabTroThu.RequestDisciplePotential");
      }
    }
  } else if (tab == PageSkills) {
    // The old index pointed into a list that the server's answer may replace, so the selection is
    // cleared before asking.
    selectedSkillIndex = -1;
    if (!xem) Messkill(-1, 0);
  } else if (tab == PageBehaviour) {
    if (tabTT) tabTT->SelectTab(ShownBehaviourTab);
    if (updateAction) updateAction->SetHidden(false);
  } else if (tab == TAB_HOP_THE && !xem) {
    HopTheInfo::GuiXin();
  }
  // The point controls belong to sub-tab 0 of this bar; moving it to sub-tab 1 keeps them from
  // staying visible over another page.
  if (tab != PagePotential && buttonSub[0]) buttonSub[0]->SelectTab(AttackSubTab);
}

// Type 0 with skill -1 goes out when the skills page opens, type 1 comes from UpSkill and type 2
// from SelectSkill. Without a request id nothing is sent.
void TabTroThu::Messkill(int32_t idSkill, int8_t type) {
  try {
    if (const auto id = RequestId()) GameService::SendDiscipleSkillAction(*id, type, idSkill);
  } catch (const std::exception& error) {
    Utils::Println(error, "TabTroThu.Messkill");
  }
}

void TabTroThu::SelectSkill() {
  // The range check covers both no selection, -1, and an index left over from a longer list.
  if (selectedSkillIndex >= 0 && static_cast<size_t>(selectedSkillIndex) < skills.size())
    Messkill(skills[static_cast<size_t>(selectedSkillIndex)]->idTemplate, 2);
}

void TabTroThu::UpSkill() {
  if (selectedSkillIndex >= 0 && static_cast<size_t>(selectedSkillIndex) < skills.size())
    Messkill(skills[static_cast<size_t>(selectedSkillIndex)]->idTemplate, 1);
}

int32_t TabTroThu::GetSubTab() const {
  return navBar1 && navBar1->tabs ? navBar1->tabs->selectedIndex : 0;
}

bool TabTroThu::IsOwnDisciple() const {
  const auto me = Character::GetInstance();
  return !xem && _char && me && _char->name == me->name;
}

const std::shared_ptr<GridView>& TabTroThu::GetEquipCell(int32_t index) const {
  static const std::shared_ptr<GridView> none;
  return index >= 0 && index < BodySlots ? buttonsItem[static_cast<size_t>(index)] : none;
}

const std::shared_ptr<ScrollView>& TabTroThu::GetPotentialList(int32_t index) const {
  static const std::shared_ptr<ScrollView> none;
  return index >= 0 && static_cast<size_t>(index) < tabTiemNang.size()
             ? tabTiemNang[static_cast<size_t>(index)]
             : none;
}

void TabTroThu::SelectGridCell(ScrollView& grid, int32_t index) {
  // Everything is cleared before the new index is set, because the given grid may itself be one of
  // these cells.
  for (const auto& cell : buttonsItem) {
    if (cell) cell->selectedIndex = -1;
  }
  if (sachKiNang) sachKiNang->selectedIndex = -1;
  grid.selectedIndex = index;
}

// ---- Window behaviour -------------------------------------------------------------------------

void TabTroThu::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  // Selects the page the bar already has, so returning to the disciple tab keeps the page that was
  // open.
  if (tabIndex == TAB_DE_TU && navBar1) navBar1->SelectTab(GetSubTab());
}

void TabTroThu::BackToMaster() {
  const auto game = GameScreen::GetInstance();
  if (!game) return;
  if (xem) {
    // Moving the pointer out gives up this window's hold on the owner, so a second call finds null
    // and does nothing.
    auto owner = std::move(heldOwnerWindow);
    if (!owner) return;
    owner->SetXY(cx, cy);
    game->OpenWindow(owner);
    return;
  }
  // The own disciple has no held window; the character window is opened anew at the same place
  // with both remembered sub-tabs.
  CharacterWindow::MoTuTabDeTu(cx, cy, tabConNhanVat, GetSubTab());
}

}  // namespace Nuvero::Game
