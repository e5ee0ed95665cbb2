/*
 * Declares the skill page together with its layout numbers, its controls and the keys that decide
 * when its texts are made again. The page owns its frames, scroll areas and pools through unique
 * pointers, while the content group and the points text are raw pointers it does not delete. Build
 * fills all of these, and Refresh reads and updates them. The kept description lines, their key
 * and the counter belong together and change in the same step of a refresh.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterPool.h"
#include "features/items/views/UguiCharacterShineText.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "mods/TabTroThu.h"

namespace Nuvero::Game {

class UguiLabel;
// A forward declaration is enough for the pointers here, but deleting a frame needs the full type,
// which the .cpp includes.
class UguiPanelFrame;
class UguiRichText;
class UguiScrollArea;

// The skill page of the disciple tab: the three frames, the skill icons in two columns of five,
// the skill points left and the chosen skill's description, formatted again only when the skill,
// its level or what the description reads of the disciple changed.
class UguiTroThuSkillSubPage : public UguiCharacterSubPage<TabTroThu> {
 public:
  // One line of the description.
  struct InfoLine {
    std::u16string Text;
    // Offset within the info area's content, not within the window.
    int32_t Y = 0;
    int32_t Color = -1;
  };

  static constexpr int32_t SkillSubTab = 3;
  static constexpr int32_t FrameY = 2;
  static constexpr int32_t FrameHeight = 170;
  static constexpr int32_t SideFrameWidth = 40;
  static constexpr int32_t LeftFrameX = 2;
  static constexpr int32_t RightFrameX = 248;
  static constexpr int32_t InfoFrameX = 45;
  static constexpr int32_t InfoFrameWidth = 200;
  static constexpr int32_t SideFrameFillIconId = -20;
  static constexpr int32_t InfoFrameFillIconId = -23;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t PointsX = 50;
  static constexpr int32_t PointsGap = 30;
  static constexpr int32_t NoteColor = -6488;
  // Splits the skills by index: 0 to 4 go to the first column, 5 to 9 to the second. It is also
  // the least number of skills at which the second column and the description are shown.
  static constexpr int32_t SkillColumnSize = 5;
  static constexpr int32_t PrimaryIconX = 1;
  static constexpr int32_t SecondaryIconX = 10;
  static constexpr int32_t IconOffsetY = 1;
  // Stands in for a null skill, a skill without a template and an unfilled slot of the second
  // column.
  static constexpr int32_t EmptySkillIconId = 460;
  static constexpr int32_t InfoX = 10;
  static constexpr int32_t InfoTop = 10;
  static constexpr int32_t InfoLineHeight = 13;
  static constexpr int32_t NameColor = -16663468;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t SupportColor = -7812062;
  static constexpr int32_t WarningColor = -65536;
  static constexpr int32_t LevelColor = -2560;
  static constexpr int32_t AutoSupportMinimumType = 5;
  static constexpr int32_t PartySupportFirstTemplate = 15;
  static constexpr int32_t PartySupportLastTemplate = 17;
  static constexpr int32_t CooldownOnlyTemplate = 29;
  static constexpr double MillisPerSecond = 1000.0;
  static constexpr int32_t ShineOffsetX = 10;
  static constexpr int32_t TopLeftAnchor = 20;
  // The page's origin right of the window's edge and below the page bar.
  static constexpr int32_t OriginX = 19;
  static constexpr int32_t OriginY = 22;
  static const std::u16string NoSelectionText;

  using IconPool = UguiCharacterPool<std::unique_ptr<UguiCharacterIcon>>;
  using LabelPool = UguiCharacterPool<UguiLabel*>;

  UguiTroThuSkillSubPage();
  // Defined in the .cpp, where the frame and scroll area types are complete. Defaulted here, it
  // would not compile wherever only the forward declarations are known.
  ~UguiTroThuSkillSubPage() override;

  // Must run before Refresh and before the accessors that return references, since they
  // dereference what it creates.
  void Build(Node* root) override;
  void Refresh(TabTroThu& window) override;

  // The description of skill `skill` of `disciple`, a line every 13 pixels from the top.
  static std::vector<InfoLine> Describe(const Skill& skill, const Character& disciple);

  UguiPanelFrame& LeftFrame() const { return *leftFrame; }
  UguiPanelFrame& RightFrame() const { return *rightFrame; }
  UguiPanelFrame& InfoFrame() const { return *infoFrame; }
  // Null until Build has run, as is Points.
  Node* Content() const { return skillContent; }
  UguiRichText* Points() const { return points; }
  UguiScrollArea& PrimaryArea() const { return *primaryArea; }
  UguiScrollArea& SecondaryArea() const { return *secondaryArea; }
  UguiScrollArea& InfoArea() const { return *infoArea; }
  IconPool& PrimaryIcons() const { return *primaryIcons; }
  IconPool& SecondaryIcons() const { return *secondaryIcons; }
  LabelPool& InfoLabels() const { return *infoLabels; }
  UguiCharacterShineText& NoSelection() const { return *noSelection; }
  // Still holds the last description after the selection has become invalid, so it does not tell
  // whether a skill is being shown.
  const std::vector<InfoLine>& InfoEntries() const { return infoEntries; }
  // How many descriptions were built since the page was made.
  int64_t Described() const { return described; }

 private:
  // Inputs of the description as last built. The addresses serve for comparison only and are not
  // read through. A valid selection is 0 or more, so the starting value of selected matches none
  // and the first valid one is described. The defaulted comparison takes in any field added later.
  struct InfoKey {
    const void* skills = nullptr;
    const Skill* skill = nullptr;
    int32_t selected = std::numeric_limits<int32_t>::min();
    int32_t skillLevel = 0;
    int32_t discipleLevel = 0;
    int32_t rangeBonus = 0;
    int32_t classId = 0;
    const void* labels = nullptr;
    bool operator==(const InfoKey&) const = default;
  };
  // Inputs of the points text as last applied. The captions are held as copies, so a change in
  // their content is noticed, not just a change of address.
  struct PointsKey {
    int32_t points = std::numeric_limits<int32_t>::min();
    std::u16string label;
    std::u16string suffix;
  };

  void RefreshPoints(TabTroThu& window, int32_t top);
  void RefreshIcons(TabTroThu& window);
  void RefreshInfo(TabTroThu& window);

  // Refilled only when appliedInfo changes, and left empty if the description failed.
  std::vector<InfoLine> infoEntries;
  std::unique_ptr<UguiPanelFrame> leftFrame;
  std::unique_ptr<UguiPanelFrame> rightFrame;
  std::unique_ptr<UguiPanelFrame> infoFrame;
  Node* skillContent = nullptr;
  UguiRichText* points = nullptr;
  std::unique_ptr<UguiScrollArea> primaryArea;
  std::unique_ptr<UguiScrollArea> secondaryArea;
  std::unique_ptr<UguiScrollArea> infoArea;
  // The pools are declared after the areas and so destroyed before them, which keeps the content
  // nodes they were built on from going first. Keep this order.
  std::unique_ptr<IconPool> primaryIcons;
  std::unique_ptr<IconPool> secondaryIcons;
  std::unique_ptr<LabelPool> infoLabels;
  std::unique_ptr<UguiCharacterShineText> noSelection;
  InfoKey appliedInfo;
  PointsKey appliedPoints;
  // Raised before Describe is called, so an attempt that throws counts too.
  int64_t described = 0;
};

}  // namespace Nuvero::Game
