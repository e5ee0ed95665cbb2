#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/items/BagTabWindow.h"
#include "features/items/GearTakeOffWindow.h"

namespace Nuvero::Game {

class Button;
class Character;
class CharacterWindow;
class GridView;
class Item;
class Message;
class MobTemplate;
class RadioGroup;
class ScrollView;
class Skill;
class SkillClan;
class TabBar;
class TextBox;
class UiControl;

// The disciple window: the player's second character or, view-only, another player's. Its tabs are
// the master (back to the character window), the disciple and the bag; the disciple tab has its
// own bar of pages: equipment, information, potential, skills, behaviour and fusion (the first four
// alone when view-only).
class TabTroThu : public BagTabWindow, public GearTakeOffWindow {
 public:
  static constexpr int32_t TAB_CHU = 0;
  static constexpr int32_t TAB_DE_TU = 1;
  static constexpr int32_t TAB_HOP_THE = 5;
  static constexpr int32_t SO_TAB_CON_XEM = 4;
  static constexpr int32_t CMD_HOP_THE = 3010;
  static constexpr int32_t CMD_TACH_HOP_THE = 3011;
  static constexpr int32_t CMD_NANG_CAP_HOP_THE = 3012;
  static constexpr int32_t CMD_XAC_NHAN_NANG_CAP = 2620;
  static constexpr int32_t LECH_X = 15;
  static constexpr int32_t ContentOffsetX = 15;
  static constexpr int32_t GearTab = TAB_DE_TU;

  // Pages of the disciple tab.
  static constexpr int32_t PageEquipment = 0;
  static constexpr int32_t PageInfo = 1;
  static constexpr int32_t PagePotential = 2;
  static constexpr int32_t PageSkills = 3;
  static constexpr int32_t PageBehaviour = 4;

  // Action ids.
  static constexpr int32_t PageBarAction = 1001;
  static constexpr int32_t BeastPageBarAction = 1002;
  static constexpr int32_t BehaviourGroupId = 1005;
  static constexpr int32_t FirstEquipAction = 1010;
  static constexpr int32_t BookAction = 1030;
  static constexpr int32_t InfoListAction = 1200;
  static constexpr int32_t LeftSkillsAction = 1201;
  static constexpr int32_t RightSkillsAction = 1202;
  static constexpr int32_t SkillInfoAction = 1203;
  static constexpr int32_t PotentialSubTabAction = 2000;
  static constexpr int32_t FirstMinusAction = 2001;
  static constexpr int32_t FirstPlusAction = 2002;
  static constexpr int32_t CancelPointsAction = 2009;
  static constexpr int32_t AddPointsAction = 2010;
  static constexpr int32_t FirstPlusTenAction = 2012;
  static constexpr int32_t ChooseSkillAction = 3000;
  static constexpr int32_t AddSkillPointAction = 3001;
  static constexpr int32_t ChangeBehaviourAction = 3002;
  static constexpr int32_t UpgradeBeastSkillAction = 3004;
  static constexpr int32_t RemoveBeastSkillAction = 3005;

  static constexpr int32_t WindowW = 330;
  static constexpr int32_t WindowH = 245;
  static constexpr int32_t BodySlots = 19;
  static constexpr int32_t AttackStats = 17;
  static constexpr int32_t DefenceStats = 18;
  static constexpr int32_t BeastSkillSlots = 6;
  // Defence stat 6 is the movement speed, a hundredfold.
  static constexpr int32_t SpeedStat = 6;
  static constexpr int32_t BookTemplateId = 435;
  static constexpr int32_t BeastSlot = 10;
  static constexpr int32_t FirstBeastTemplate = 476;
  static constexpr int32_t LastBeastTemplate = 484;
  static constexpr int32_t BeastMobOffset = 225;

  // The player's own disciple, with the player's and the disciple's names on its tabs.
  explicit TabTroThu(MainScreen* screen);
  TabTroThu(MainScreen* screen, std::vector<std::u16string> tenTab, std::shared_ptr<Character> deTu,
            bool xem);
  void Init() override;

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  // The bag tab keeps the bag array the window was built with.
  void RefreshBagItems() override {}

  // {owner, "Đệ " + disciple}: the owner's name and the disciple tab label.
  static std::vector<std::u16string> TenTab(const std::u16string& tenChu, const std::u16string& tenDe);
  // Places a viewed disciple window at `window`'s position and opens it on the game screen.
  static void HienTu(const std::shared_ptr<TabTroThu>& tab, CharacterWindow& window);
  // Opens the own disciple window at (x, y) on page `tabConDeTu`.
  static void MoTuNhanVat(int32_t x, int32_t y, int32_t tabConNhanVat, int32_t tabConDeTu);
  // The game screen's disciple action: the own window where it centres itself, on its first page,
  // with nothing asked of the server.
  static void MoTuHud();
  // Gives the character window and the viewed-player reader what they need of this window.
  static void InstallCharacterWindowHooks();
  // The disciple that ends another player's character information, as a view-only window; null
  // when no disciple follows. A record that cannot be read throws.
  static std::shared_ptr<TabTroThu> DocXem(Message& m, const Character& chu);
  // The first skill of the game data with that template and level, or null.
  static std::shared_ptr<Skill> GetNextSkill(int32_t templateId, int32_t level);
  static std::shared_ptr<Skill> FindNextSkill(int32_t templateId, int32_t level) {
    return GetNextSkill(templateId, level);
  }

  void GanCuaSoChu(CharacterWindow* cuaSo) { cuaSoChuXem = cuaSo; }
  // The potential and stats block.
  void DocChiSo(Message& m);
  // The skill list; a failure is logged and the skills read so far stay.
  void ReadSkills(Message& m);
  // Switches the disciple tab to page `tab`, asking the server for what the page shows.
  void ChonTabCon(int32_t tab);
  bool IsOwnDisciple() const;
  bool DangXem() const { return xem; }
  int32_t GetSubTab() const;
  int32_t GetSelectedSubTab() const { return GetSubTab(); }
  int32_t GetCurrentTab() const { return GetSelectedTab(); }
  void SelectGridCell(ScrollView& grid, int32_t index);
  // The skill request of `type` (0 the list, 1 a point, 2 the choice) for template `idSkill`.
  void Messkill(int32_t idSkill, int8_t type);
  void SelectSkill();
  void UpSkill();
  // Shows the skill buttons to the own disciple of a class with skills and enables them by the
  // selected skill; hides them otherwise.
  void UpdateButtonSkill();
  // Hides the two skill buttons and the three fusion buttons.
  void AnNutTabDeTu();
  // Shows, hides and enables the fusion buttons by the page and the fusion state.
  void CapNhatNutHopThe();
  void SetSkillButtonsHidden(bool hidden);
  // On the disciple tab: the skill buttons only on the skills page, and there, with five skills or
  // more, only while a skill of the list is selected.
  void HideSkillButtonsOutsideSkillTab();
  // What the retained view runs every frame in place of the painter's button hiding.
  void RunFrameLogic();
  // The non-empty option texts of a beast skill.
  static void AddSkillOptionLines(std::vector<std::u16string>& lines, const SkillClan& skill);
  // The potential rows: one point back (step -1) or `step` points placed (1 or 10).
  void StepPotential(size_t row, int32_t step);
  // The placed points go back to the unspent ones.
  void CancelPotential();
  // Sends the four totals of the boxes.
  void SendPotential();
  // The fusion upgrade button: the checks, then the confirmation.
  void AskFusionUpgrade();
  // The own disciple's worn gear is on show: its item popups offer to take it off.
  bool OffersTakeOff() const override { return GetSelectedTab() == GearTab && GetSubTab() == 0 && !xem; }

  // ---- For the retained view ------------------------------------------------------------------
  bool IsOwnDiscipleView() const { return IsOwnDisciple(); }
  int32_t SlotSize() const { return slotSize; }
  const std::shared_ptr<Item>& BookItem() const { return sach; }
  const std::shared_ptr<GridView>& BookCell() const { return sachKiNang; }
  const std::shared_ptr<ScrollView>& InfoList() const { return tabInfo; }
  const std::shared_ptr<ScrollView>& PrimarySkillIconList() const { return tabIconSkills1; }
  const std::shared_ptr<ScrollView>& SecondarySkillIconList() const { return tabIconSkills2; }
  const std::shared_ptr<ScrollView>& SkillInfoList() const { return tabInfoSkills; }
  const std::shared_ptr<TabBar>& PotentialTabs() const { return buttonSub[0]; }
  const std::shared_ptr<GridView>& GetEquipCell(int32_t index) const;
  const std::shared_ptr<ScrollView>& GetPotentialList(int32_t index) const;

  // ---- State ----------------------------------------------------------------------------------
  std::shared_ptr<Character> _char;
  std::shared_ptr<TabBar> navBar1;
  std::vector<std::u16string> subTabLabels;
  std::array<std::shared_ptr<GridView>, BodySlots> buttonsItem;
  std::shared_ptr<GridView> sachKiNang;
  std::shared_ptr<ScrollView> tabInfo;
  std::shared_ptr<ScrollView> tabIconSkills1;
  std::shared_ptr<ScrollView> tabIconSkills2;
  std::shared_ptr<ScrollView> tabInfoSkills;
  std::array<std::shared_ptr<ScrollView>, 4> tabTiemNang;
  std::array<std::shared_ptr<TabBar>, 1> buttonSub;
  std::shared_ptr<Button> updateAction;
  std::shared_ptr<Button> submit_TN;
  std::shared_ptr<Button> cancel_TN;
  std::shared_ptr<Button> submit_Skill;
  std::shared_ptr<Button> select_Skill;
  std::array<std::shared_ptr<TextBox>, 4> textBoxes;
  // The potential rows' minus, plus and plus-ten buttons, row by row (none for a strength row
  // without buttons).
  std::vector<std::shared_ptr<Button>> pointButtons;
  std::shared_ptr<RadioGroup> buttonTrangThai;
  std::shared_ptr<TabBar> tabTT;
  std::array<int32_t, DefenceStats> optionTC{};
  std::array<int64_t, AttackStats> optionPT{};
  int32_t slotSize = 32;
  int32_t selectedSkillIndex = 0;
  int32_t pointSucManh = 0;
  int32_t pointChakra = 0;
  int32_t pointMp = 0;
  int32_t pointHp = 0;
  int32_t pointTiemNang = 0;
  std::vector<std::shared_ptr<Skill>> skills;
  std::array<std::shared_ptr<SkillClan>, BeastSkillSlots> skillsViThu;
  int32_t pointSkill = 0;
  int32_t idSelect = 0;
  int8_t numAction = 0;
  std::shared_ptr<Item> sach;
  std::shared_ptr<TabBar> navBar2;
  std::shared_ptr<ScrollView> tabIconSkillVT;
  std::shared_ptr<ScrollView> tabInfoSkillVT;
  int32_t index_img = 0;
  int64_t timePainMob = 0;
  std::shared_ptr<MobTemplate> mob;
  int32_t index_sk = -1;
  std::shared_ptr<Button> btn_upVT;
  std::shared_ptr<Button> btn_delVT;
  std::shared_ptr<Button> btnHopThe;
  std::shared_ptr<Button> btnTachHopThe;
  std::shared_ptr<Button> btnNangCapHopThe;
  int32_t tabConNhanVat = 0;
  bool xem = false;
  // View-only: the viewed player's character window, set by that window.
  CharacterWindow* cuaSoChuXem = nullptr;

 private:
  void Setup();
  void SetupPotential();
  void SetupBook();
  void SetupBeast();
  void ChiXem();
  // The disciple id the window's requests carry; none (logged) when it has no absolute value.
  std::optional<int32_t> RequestId() const;
  void BackToMaster();
  // The actions of the disciple tab; true when handled.
  bool HandleDiscipleAction(int32_t actionId, const TouchRegion* region);
  // The beast pages have a window tab of their own only where the bag does not take it.
  bool ShowsBeastPages() const;
  // Every tap there asks for the beast skills again, then does its own part.
  void HandleBeastAction(int32_t actionId);
  void OpenCellItem(const TouchRegion& region, GridView& cell, const std::shared_ptr<Item>& item);
  void PaintPageFrame(Graphics& g);
  void PaintEquipmentPage(Graphics& g);
  void PaintInfoPage(Graphics& g);
  void PaintPotentialPage(Graphics& g);
  void PaintSkillsPage(Graphics& g);
  void PaintBehaviourPage(Graphics& g);
  void PaintFusionPage(Graphics& g);
  void PaintBeastSkillPage(Graphics& g);

  // The viewed player's window, held only while this one is shown in its place.
  std::shared_ptr<UiContainer> heldOwnerWindow;
};

}  // namespace Nuvero::Game
