#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"
#include "ui/IKeyboard.h"

namespace Nuvero::Game {

class Button;
class Character;
class DanhHieu;
class CheckBox;
class GridView;
class IdTextItem;
class Item;
class NoiTaiSlot;
class PartLayer;
class ScrollView;
class Skill;
class SkillClan;
class TabBar;
class TabTroThu;
class TextBox;
class VerticalTabBar;

class CharacterWindow;
using NoiTaiSlotRecord = NoiTaiSlot;

// What the window asks of the disciple windows, installed by them.
struct CharacterWindowDiscipleHooks {
  // The top tab labels of an owner and a disciple.
  std::function<std::vector<std::u16string>(const std::u16string& owner, const std::u16string& disciple)>
      tenTab;
  // The name of the disciple a viewed disciple window shows.
  std::function<std::u16string(const TabTroThu&)> discipleName;
  // The viewed disciple window remembers the owner's window.
  std::function<void(TabTroThu&, CharacterWindow*)> setOwner;
  // Shows the viewed disciple window at the owner window's place.
  std::function<void(TabTroThu&, CharacterWindow&)> hienTu;
  // Opens the own disciple window at (x, y) on its sub tab.
  std::function<void(int32_t x, int32_t y, int32_t tabConNhanVat, int32_t tabConDeTu)> moTuNhanVat;
  // The display item of the fusion cell.
  std::function<std::shared_ptr<Item>(const Character&)> itemOHopThe;
  // The item id of that display item, for painters that keep the item while the id holds.
  std::function<int32_t(const Character&)> itemIdOHopThe;
  std::u16string noTroThuYet = u"Bạn chưa có trợ thủ";
};

// The fusion cell's display item for the painters of every frame: the hook
// makes a new item per call, so the item is kept while its id holds.
class KeptFusionItem {
 public:
  // nullptr when the disciple windows installed no hook.
  const std::shared_ptr<Item>& For(const CharacterWindowDiscipleHooks& hooks, const Character& shown);

 private:
  static constexpr int32_t NoItem = -1;
  std::shared_ptr<Item> item;
  int32_t itemId = NoItem;
};

// The character sheet of the player or of a viewed character. Its first top tab holds a column of
// side tabs (0 the worn set, 1 the backup set, 2 potential points and combat stats, 3 skills,
// 4 inner powers, 5 the summary, 6 the display options); a disciple adds a top tab that leads to the
// disciple window; the bag is the last top tab. Built in two steps: construct, then Init().
class CharacterWindow : public BagTabWindow, public Listeners::IKeyboard {
 public:
  using ItemArray = std::vector<std::shared_ptr<Item>>;

  // Side tabs.
  static constexpr int32_t SideTabCount = 7;
  static constexpr int32_t EquipmentSideTab = 0;
  static constexpr int32_t BackupSideTab = 1;
  static constexpr int32_t PotentialSideTab = 2;
  static constexpr int32_t SkillSideTab = 3;
  static constexpr int32_t NoiTaiSideTab = 4;
  static constexpr int32_t SummarySideTab = 5;
  static constexpr int32_t DisplaySideTab = 6;
  static constexpr int32_t Width = 330;
  static constexpr int32_t Height = 245;
  static constexpr int32_t SideTabBarWidth = 87;
  static constexpr int32_t SideTabPanelImageId = 61;

  // Action ids.
  static constexpr int32_t TabStripAction = -9997;
  static constexpr int32_t SideTabAction = 1001;
  static constexpr int32_t FirstWornGridAction = 1010;
  static constexpr int32_t FirstBackupGridAction = 1020;
  static constexpr int32_t SummaryLinkAction = 1026;
  static constexpr int32_t SkillListAction = 1030;
  static constexpr int32_t NoiTaiListAction = 1031;
  static constexpr int32_t BookCellAction = 1090;
  static constexpr int32_t HieuUngCellAction = 1092;
  static constexpr int32_t AuraCellAction = 1093;
  static constexpr int32_t FirstEquipSetAction = 1100;
  static constexpr int32_t PotentialListAction = 1200;
  static constexpr int32_t TitleListAction = 1201;
  static constexpr int32_t DisplayOptionsAction = 1240;
  static constexpr int32_t HideInfoAction = 1234;
  static constexpr int32_t ViThuRowAction = 1401;
  static constexpr int32_t ViThuInfoAction = 1402;
  static constexpr int32_t SpecialViThuAction = 1403;
  static constexpr int32_t PetItemsAction = 1501;
  static constexpr int32_t PetPageAction = 1502;
  static constexpr int32_t PetSkillsAction = 1503;
  static constexpr int32_t AuraColumnAction = 1504;
  static constexpr int32_t PotentialSubTabAction = 2000;
  static constexpr int32_t StrengthMinusAction = 2001;
  static constexpr int32_t StrengthPlusAction = 2002;
  static constexpr int32_t ChakraMinusAction = 2003;
  static constexpr int32_t ChakraPlusAction = 2004;
  static constexpr int32_t MpMinusAction = 2005;
  static constexpr int32_t MpPlusAction = 2006;
  static constexpr int32_t HpMinusAction = 2007;
  static constexpr int32_t HpPlusAction = 2008;
  static constexpr int32_t CancelPointsAction = 2009;
  static constexpr int32_t AddPointsAction = 2010;
  static constexpr int32_t SummarySubTabAction = 2011;
  static constexpr int32_t StrengthPlus10Action = 2012;
  static constexpr int32_t ChakraPlus10Action = 2014;
  static constexpr int32_t MpPlus10Action = 2016;
  static constexpr int32_t HpPlus10Action = 2018;
  static constexpr int32_t ExpandViThuConfirmAction = 2050;
  static constexpr int32_t ChooseSkillAction = 3000;
  static constexpr int32_t AddSkillPointAction = 3001;
  static constexpr int32_t UpgradeViThuAction = 4001;
  static constexpr int32_t RemoveViThuAction = 4002;
  static constexpr int32_t ExpandViThuAction = 4003;

  static constexpr int32_t CMD_HOP_THE_CELL = 1094;
  static constexpr std::array<int32_t, 11> AN_HIEN_THI_INDEX = {5, 6, 1, 7, 9, 3, 4, 2, 8, 10, 11};
  static constexpr int32_t NT_TIEN_VANG = 0;
  static constexpr int32_t NT_TIEN_BAC_KHOA = 1;
  static constexpr int32_t NT_TIEN_VANG_KHOA = 2;
  static constexpr int32_t CMD_NT_PREV = 1310;
  static constexpr int32_t CMD_NT_NEXT = 1311;
  static constexpr int32_t CMD_NT_VANG = 1312;
  static constexpr int32_t CMD_NT_BAC_KHOA = 1313;
  static constexpr int32_t CMD_NT_VANG_KHOA = 1314;
  static constexpr int32_t CMD_NT_HUONG_DAN = 1315;
  static constexpr int32_t CMD_NT_DANH_SACH = 1316;
  static constexpr int32_t CMD_NT_CONFIRM = 2610;
  static const std::array<std::u16string, 3> NT_TEN_TIEN;
  static constexpr std::array<int32_t, 3> NT_THU_TU_GIA = {1, 0, 2};
  static constexpr int32_t NT_DAI_W = 200;
  static constexpr int32_t NT_DAI_H = 20;
  static const std::u16string NT_CHUA_CO;
  static const std::u16string NT_KHOA;
  static const std::u16string NT_CANH_BAO;
  static const std::u16string NT_HUONG_DAN;
  static const std::u16string NT_DANH_SACH;
  static const std::u16string NT_CHUA_CO_DU_LIEU;
  static const std::u16string NT_KHONG_BAN;
  static const std::u16string NT_KHONG_HUONG_DAN;

  // The combat book's display item.
  static constexpr int32_t CombatBookTemplateId = 435;
  // Client icon of the stand under the body preview.
  static constexpr int32_t BodyStandIconId = 16;

  CharacterWindow(MainScreen* screen, std::shared_ptr<Character> shown,
                  std::vector<std::shared_ptr<Skill>> shownSkills);
  CharacterWindow(MainScreen* screen, std::shared_ptr<Character> shown,
                  std::vector<std::shared_ptr<Skill>> shownSkills, std::shared_ptr<TabTroThu> deTuXem);
  // Builds the window; a failure is logged and the window goes on with what was built.
  void Init() override;

  // Both steps for the own character: the player with the game screen's skills.
  static std::shared_ptr<CharacterWindow> CreateForOwnCharacter(MainScreen* screen);
  // Back from the disciple window: the own window at (x, y) on side tab `tabConNhanVat`, opened on the
  // game screen.
  static std::shared_ptr<CharacterWindow> MoTuTabDeTu(int32_t x, int32_t y, int32_t tabConNhanVat,
                                                      int32_t tabConDeTu);
  // The window built last, or null once it is gone.
  static std::shared_ptr<CharacterWindow> GetInstance() { return instance.lock(); }
  // Tests: forgets the window built last and the hide-mask state.
  static void ResetForTests();

  // ---- Disciple hooks -------------------------------------------------------------------------
  static std::vector<std::u16string> TenTabTren(const std::shared_ptr<Character>& nhanVat,
                                                const std::shared_ptr<TabTroThu>& deTuXem);
  bool CoTabDeTu() const;
  void MoTabDeTu();

  using DiscipleHooks = CharacterWindowDiscipleHooks;
  static inline DiscipleHooks discipleHooks;
  // The fusion cell's item as the window paints it.
  KeptFusionItem fusionItem;

  // ---- State read by the retained view and the item popup -------------------------------------
  bool IsOwnCharacter() const;
  bool IsViewingOwnCharacter() const { return IsOwnCharacter(); }
  bool ShowsTabStrip() const { return CoThanhTab(); }
  bool CoThanhTab() const;
  int32_t GetSelectedTopTab() const { return GetSelectedTab(); }
  int32_t GetSelectedSideTab() const;
  int32_t SlotSize() const { return slotSize; }
  const std::shared_ptr<GridView>& BookCell() const { return bookCell; }
  bool IsBookCellSelected() const { return isBookCellSelected; }
  const std::shared_ptr<GridView>& AuraCell() const { return auraCell; }
  const std::shared_ptr<GridView>& HopTheCell() const { return hopTheCell; }
  const std::shared_ptr<GridView>& HieuUngCell() const { return hieuUngCell; }
  int32_t NoiTaiPage() const { return noiTaiPage; }
  int32_t DisplayHiddenMask() const;
  static int32_t NoiTaiPriceOrderLength() { return static_cast<int32_t>(NT_THU_TU_GIA.size()); }
  // Empty for a side tab without grids or lists, or out of range.
  const std::vector<std::shared_ptr<GridView>>& GetSlotGrids(int32_t sideTab) const;
  const std::vector<std::shared_ptr<ScrollView>>& GetListViews(int32_t sideTab) const;
  std::shared_ptr<TabBar> GetSubTabBar(int32_t index) const;
  // The per-frame logic that the legacy painting runs and a retained view runs instead.
  void RunFrameLogic();

  // ---- Window operations ----------------------------------------------------------------------
  void CreateTabViews();
  void SelectSlot(ScrollView& grid, int32_t index);
  void UpdateTabButtons();
  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;
  void OnKeyboardOpen(TextBox* textBox) override;
  void OnKeyboardClose(TextBox* textBox) override;

  // ---- Equipment, backup set and combat book (CharacterWindowEquipment.cpp,
  // CharacterWindowCombatBook.cpp) ---------------------------------------------------------------
  void RefreshElementEffects(int32_t equipSet);
  bool HasFullEquipAtLevel(int32_t minLevel) const;
  static void SendSwapEquipSet(int32_t setIndex);
  // The option string of the combat book's display item at `level`, before the per-level values of
  // its two base options; empty below level 1.
  static std::u16string CombatBookStageOptions(const Character& shown, int32_t level);
  // Drops or builds the combat book's display item (each tick). A book whose options the game
  // data does not know is logged once and left out.
  void UpdateCombatBookItem();
  // Item of the worn or backup set's slot, null for an empty or missing slot.
  static std::shared_ptr<Item> SlotItem(const ItemArray& items, int32_t index);
  // The array index of cell `cell` of equipment grid `grid`; -1 outside the grid.
  static int32_t SlotIndex(int32_t grid, int32_t cell);
  void PaintEquipmentTab(Graphics& g, bool backupSet);
  // The body preview's pose frame at game tick `tick`: 0 and 1 in turn, 8 ticks each.
  static int32_t BodyPoseFrame(int32_t tick);
  using BodyLayers = std::vector<std::shared_ptr<PartLayer>>;
  // The shown character over its stand in pose `poseFrame`, with its nameplate, wearing `set`;
  // `layers` is the caller's buffer, rebuilt here.
  void PaintBodyPreview(Graphics& g, int32_t x, const ItemArray& set, BodyLayers& layers, int32_t poseFrame);
  bool OnEquipmentClick(const TouchRegion& region, int32_t actionId);

  // Potential points, stats and skills (CharacterWindowPoints.cpp, CharacterWindowSkills.cpp).
  void RefreshPotentialSubTab();
  void UpdateStatPointButtons();
  bool IsStrengthClass() const;
  std::u16string BuildSkillInfoText(int32_t skillIndex);
  std::u16string SkillPet(int32_t petSkillIndex);
  void AddSkillDetails(std::vector<std::u16string>& lines, const Skill& skill);
  static std::shared_ptr<Skill> FindSkill(int32_t templateId, int32_t level);
  void UpdateSkillButtons();
  void ChooseSelectedSkill();
  void AddPointToSelectedSkill();
  static void SendChooseSkill(int32_t skillTemplateId);
  static void SendAddSkillPoint(int32_t skillTemplateId);
  void PaintPotentialTab(Graphics& g);
  void PaintSkillTab(Graphics& g);
  bool OnPotentialClick(const TouchRegion& region, int32_t actionId);
  bool OnSkillClick(const TouchRegion& region, int32_t actionId);
  // The rows of the attack and defence lists; empty past their ends.
  std::u16string AttackRowText(int32_t row) const;
  std::u16string DefenseRowText(int32_t row) const;
  // "Điểm còn: " with the count and " điểm".
  static std::u16string RemainingPointsText(int32_t points);
  // baseStrength, baseChakra, baseMp, baseHp: the values of the point boxes as the server sent them.
  std::array<int32_t, 4> BaseStatValues() const;
  // The - (step -1), + (1) and +10 (10) buttons of point box `box`.
  void StepStatPoint(size_t box, int32_t step);
  void CancelStatPoints();
  // The four totals, each only when a 16-bit field carries it.
  void SendStatPoints();
  void ShowPotentialHelp();
  // Another player's window whose skills and inner powers are hidden.
  bool HidesSkillInfo() const;
  // The game screen's skill at `selectedSkillIndex`; null outside the list.
  std::shared_ptr<Skill> SelectedOwnSkill() const;
  // Sets `skillInfoLines` and gives their text; empty for a missing skill.
  std::u16string DescribeSkill(const std::shared_ptr<Skill>& skill);
  void OpenSkillInfo(int32_t row, const ScrollView& list);
  void PaintStatList(Graphics& g, ScrollView& list, bool attack);

  // ---- Inner powers (CharacterWindowNoiTai.cpp) -----------------------------------------------
  static void RequestNoiTai();
  void RefreshNoiTai();
  void ClampNoiTaiPage();
  std::shared_ptr<NoiTaiSlotRecord> NoiTaiSlot();
  int32_t NoiTaiSoGia(const NoiTaiSlotRecord& slot) const;
  int32_t CountNoiTaiPrices(const NoiTaiSlotRecord& slot) const { return NoiTaiSoGia(slot); }
  static int32_t NoiTaiPriceOrder(int32_t orderIndex);
  static std::u16string NoiTaiCurrencyName(int32_t currencyType);
  int32_t GetNoiTaiBandY(int32_t bandCount, int32_t bandIndex) const;
  int32_t NoiTaiDaiY(int32_t bandCount, int32_t bandIndex) const {
    return GetNoiTaiBandY(bandCount, bandIndex);
  }
  const std::vector<std::u16string>& GetNoiTaiWarningLines();
  void ConfirmNoiTai(int32_t currencyType);
  void OpenNoiTai(int32_t slotIndex, int32_t currencyType);
  void PaintNoiTaiTab(Graphics& g);
  bool OnNoiTaiClick(const TouchRegion& region, int32_t actionId);
  // The regions of the own inner-power page: arrows, links and one per painted price band.
  void AddNoiTaiRegions(std::vector<TouchRegion>& regions);

  // ---- Summary (CharacterWindowSummary.cpp) ---------------------------------------------------
  void RefreshSummarySubTab();
  void LoadViThuSkills();
  bool UpdateViThuSkillSelection();
  int32_t GetSelectedViThuSkillIndex() const;
  void RefreshViThuSkillInfo();
  std::u16string BuildViThuSkillInfoText(int32_t index) const;
  static void AddViThuSkillOptions(std::vector<std::u16string>& lines, const SkillClan& skill);
  void UpdateViThuButtons();
  // "Hạn sử dụng: " and "Vĩnh viễn" for a title without an end, else its end's date and time.
  static std::u16string TitleExpiryText(const DanhHieu& title);
  // The beast skill the selection stands for, null when the selection is none or the skills
  // no longer hold it.
  std::shared_ptr<SkillClan> SelectedViThuSkill() const;
  // The picture frame of the pet and of the aura at the current tick; -1 when there is none.
  int32_t PetFrame() const;
  int32_t AuraFrame() const;
  // first + (tick / speed) mod (last - first + 1); -1 unless 0 <= first <= last.
  static int32_t AnimationFrame(int32_t first, int32_t last, int32_t speed, int32_t tick);
  void PaintSummaryTab(Graphics& g);
  bool OnSummaryClick(const TouchRegion& region, int32_t actionId);

  // ---- Display options and the hide mask (CharacterWindowDisplay.cpp) -------------------------
  static int32_t HideServerValueToMask(int32_t value2);
  static int32_t ApplyHideServerValue(int32_t value2);
  static void RememberHideSelection(int32_t mask, int32_t index);
  static int32_t HideMaskToSelectIndex(int32_t mask);
  static int32_t FirstHideSelectIndex(int32_t mask);
  static int32_t HideSelectIndexToMask(int32_t index);
  static int32_t DisplayOptionMask(int32_t row);
  static int32_t ToggleHideMask(int32_t currentMask, int32_t selectedIndex);
  void PaintDisplayTab(Graphics& g);
  bool OnDisplayOptionClick(const TouchRegion& region, int32_t actionId);

  // ---- Fields ---------------------------------------------------------------------------------
  int32_t slotSize = 32;
  int32_t listRowHeight = 15;
  int32_t selectedSkillIndex = 0;
  std::vector<std::vector<std::shared_ptr<GridView>>> slotGrids;
  std::vector<std::vector<std::shared_ptr<ScrollView>>> listViews;
  std::shared_ptr<VerticalTabBar> sideTabBar;
  std::array<std::shared_ptr<TabBar>, 2> subTabBars;
  std::array<std::shared_ptr<TextBox>, 4> statTextBoxes;
  bool isInfoLoaded = false;
  int32_t baseStrength = 0;
  int32_t baseChakra = 0;
  int32_t baseHp = 0;
  int32_t baseMp = 0;
  int32_t remainingPotentialPoints = 0;
  int32_t availablePotentialPoints = 0;
  int32_t skillPoints = 0;
  std::array<int64_t, 17> attackStats{};
  std::array<int32_t, 18> defenseStats{};
  std::shared_ptr<Button> addStatPointsButton;
  std::shared_ptr<Button> cancelStatPointsButton;
  std::shared_ptr<Button> upgradeViThuSkillButton;
  std::shared_ptr<Button> removeViThuSkillButton;
  std::shared_ptr<Button> expandViThuSkillsButton;
  std::array<std::shared_ptr<Button>, 4> equipSetButtons;
  std::vector<std::shared_ptr<IdTextItem>> skillInfoLines;
  // The character shown; for the own character the player's singleton.
  std::shared_ptr<Character> character;
  std::vector<std::shared_ptr<Skill>> skills;
  std::shared_ptr<GridView> auraCell;
  std::shared_ptr<GridView> hopTheCell;
  std::shared_ptr<GridView> hieuUngCell;
  std::shared_ptr<Button> chooseSkillButton;
  std::shared_ptr<Button> addSkillPointButton;
  std::shared_ptr<Button> strengthMinusButton;
  std::shared_ptr<Button> strengthPlusButton;
  std::shared_ptr<Button> strengthPlus10Button;
  int32_t noiTaiPage = 0;
  int32_t noiTaiLoaiTien = 0;
  int32_t noiTaiOChon = 0;
  std::vector<std::u16string> noiTaiCanhBao;
  std::shared_ptr<CheckBox> hideInfoCheckBox;
  std::shared_ptr<Item> combatBookItem;
  std::shared_ptr<GridView> bookCell;
  bool isBookCellSelected = false;
  std::vector<std::u16string> viThuSkillInfoLines;
  int32_t selectedViThuRow = 0;
  int32_t selectedViThuSlot = -1;
  std::vector<std::shared_ptr<SkillClan>> viThuSkills;
  std::shared_ptr<SkillClan> specialViThuSkill;
  int32_t exp = 0;
  int32_t expMax = 0;
  // -1 until the pet message gives the frames.
  int32_t frameStart = -1;
  int32_t frameEnd = -1;
  int32_t tickSpeed = 0;
  int32_t dxPet = 0;
  int32_t dyPet = 0;
  std::array<int32_t, 4> skillIcon{};
  int32_t tabConDeTu = 0;
  std::shared_ptr<TabTroThu> tabDeTuXem;

  static inline int32_t pendingHideMask = -1;
  static inline int32_t lastHideSelectIndex = 0;

 private:
  // The tutorial pointer of the main quest's early steps (each tick).
  void UpdateTutorialPointer();
  void SelectSideTab(int32_t sideTab);
  void PaintSideTab(Graphics& g, int32_t sideTab);
  void ShowSlotItem(const TouchRegion& region, const std::shared_ptr<Item>& item);
  // Body slot 10 holds a tailed-beast item.
  bool WearsTailedBeast() const;
  // The shown character over its stand, with its nameplate, wearing `set`.
  void PaintBodyPreview(Graphics& g, int32_t x, const ItemArray& set);
  // The notice of a viewed character who hides its skills and inner powers.
  void PaintHiddenInfoNotice(Graphics& g);
  // One row of the skill and inner-power lists: the framed band, the name over a line of text
  // and the icon at the left.
  struct IconListRow {
    std::u16string name;
    std::u16string line;
    int32_t lineColor = 0;
    int32_t iconId = 0;
  };
  void PaintIconListRow(Graphics& g, int32_t listWidth, int32_t rowY, bool selected,
                        const IconListRow* content);
  // The sub pages of the summary tab.
  void PaintTitlePage(Graphics& g);
  void PaintViThuPage(Graphics& g);
  void PaintPetPage(Graphics& g);
  void PaintAuraPage(Graphics& g);
  // The character picture of `frame` at the pet page's spot.
  void PaintPetPicture(Graphics& g, int32_t frame, int32_t dx, int32_t dy);
  // Confirmed beast-skill actions.
  void OpenBeastSkillWindow(bool upgrade);
  void ExpandViThuSkills();

  // The combat-book level whose display item could not be built from the game data (0 none):
  // the cell stays empty at that level instead of failing again every tick.
  int32_t combatBookFailedLevel = 0;

  static inline std::weak_ptr<CharacterWindow> instance;
};

}  // namespace Nuvero::Game
