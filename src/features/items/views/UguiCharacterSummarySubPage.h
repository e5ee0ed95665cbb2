/*
 * Declares the summary section together with the indexes that tie it to the window's tabs, lists
 * and grids, and the pixel offsets used for drawing. Build creates the groups and pools once, and
 * Refresh selects what is visible in them. The page owns its areas, pools, preview and notice
 * through unique pointers, while nodes and text elements are held as plain pointers. Three
 * members, beastShown, previewShown and noticeText, carry the result of a refresh to the painting
 * step and to the accessors.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterFrameSprite.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterPool.h"
#include "features/items/views/UguiCharacterShineText.h"
#include "features/items/views/UguiCharacterSlotList.h"
#include "features/items/views/UguiCharacterSubPage.h"

namespace Nuvero::Game {

class DanhHieu;
class UguiLabel;
class UguiRichText;
class UguiScrollArea;
class UguiTabBar;

// The summary side tab of the character window: its four sub tabs (titles, tailed beast, pet,
// aura) as the window's sub tab bar 1 chooses them. Lists, slots and previews follow the legacy
// controls' places, scroll offsets and selections; a missing beast or pet shows a shining notice.
class UguiCharacterSummarySubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  // Serves both as this page's index in its set and as the key for the window's list views and
  // slot grids, so the two uses must stay equal.
  static constexpr int32_t SummaryTab = 5;
  static constexpr int32_t SummarySubTabBar = 1;
  // These four are compared with the selected index of the sub tab bar, so they must follow the
  // order of its tabs.
  static constexpr int32_t TitlesSubTab = 0;
  static constexpr int32_t BeastSubTab = 1;
  static constexpr int32_t PetSubTab = 2;
  static constexpr int32_t AuraSubTab = 3;
  // Positions within GetListViews(SummaryTab). Each use checks the size first, so a list that is
  // absent is treated as null.
  static constexpr int32_t TitlesListIndex = 0;
  static constexpr int32_t BeastInfoListIndex = 1;
  // Positions within GetSlotGrids(SummaryTab). The pet equipment grid also places the aura slots,
  // and the beast skill grid also anchors the preview, so moving either grid moves both.
  static constexpr int32_t BeastSkillGrid = 0;
  static constexpr int32_t SpecialSkillGrid = 1;
  static constexpr int32_t PetEquipGrid = 2;
  static constexpr int32_t PetSkillGrid = 3;
  static constexpr int32_t BeastSkillSlots = 6;
  // Also the number of entries read from window.skillIcon without a range check, so it must not
  // exceed that array's length.
  static constexpr int32_t PetSlots = 4;
  // Must match the length of AuraSlotLabels, which is indexed without a check up to this count.
  static constexpr int32_t AuraSlots = 3;
  static constexpr int32_t TailedBeastSlot = 10;
  static constexpr int32_t AuraItemSlot = 0;
  static constexpr int32_t SkillIconInset = 2;
  static constexpr int32_t InfoLineX = 8;
  static constexpr int32_t InfoLineOffsetY = 5;
  static constexpr int32_t InfoLineColor = -1;
  static constexpr int32_t ShineCenterOffset = 49;
  static constexpr int32_t PreviewOffsetX = 65;
  static constexpr int32_t PreviewOffsetY = 95;
  static constexpr int32_t AuraFallbackTicks = 5;
  static constexpr int32_t AuraFrameTicks = 5;
  // Both ends of the pet's frame range must differ from this before a preview is shown.
  static constexpr int32_t NoFrame = -1;
  static const std::u16string NoPetText;
  static const std::array<std::u16string, 3> AuraSlotLabels;

  // One title of the list: a radio box with its mark, the name and, a row lower, the expiry.
  class TitleRow {
   public:
    static constexpr int32_t RadioIconId = 10;
    static constexpr int32_t RadioMarkIconId = 11;
    static constexpr int32_t MarkX = 15;
    static constexpr int32_t TextX = 28;
    static constexpr int32_t NameColor = -6488;
    static constexpr int32_t ExpiryColor = -1;
    static constexpr int32_t MillisPerSecond = 1000;
    // Compared with the expiry before it is converted to milliseconds, so it is never formatted as
    // a date.
    static constexpr int32_t Permanent = -1;

    TitleRow(Node* parent, const std::string& name);
    void SetVisible(bool visible);
    void Show(int32_t centerY, int32_t itemSize, const DanhHieu& title, bool selected);

    Node* Group() const { return group; }
    UguiCharacterIcon& Radio() { return radio; }
    UguiCharacterIcon& Mark() { return mark; }
    UguiLabel* Name() const { return name; }
    UguiLabel* Expiry() const { return expiry; }

   private:
    // Must stay the first member: members are initialised in declaration order, and the icons and
    // labels after it are created inside this group.
    Node* group;
    UguiCharacterIcon radio;
    UguiCharacterIcon mark;
    UguiLabel* name;
    UguiLabel* expiry;
    int32_t appliedExpiry = std::numeric_limits<int32_t>::min();
    // Needed beside the stored time because its starting value is still a possible int32_t, and a
    // first title with that time would otherwise keep an empty text.
    bool hasExpiryTexts = false;
    std::u16string appliedPrefix;
    std::u16string appliedPermanent;
  };

  using IconPool = UguiCharacterPool<std::unique_ptr<UguiCharacterIcon>>;

  UguiCharacterSummarySubPage();
  // Defined in the source file, where the types only declared above are complete, as unique_ptr
  // needs in order to delete them.
  ~UguiCharacterSummarySubPage() override;

  void Build(Node* root) override;
  void Refresh(CharacterWindow& window) override;
  void PaintIslands(CharacterWindow& window) override;

  // Parts, for the view's own checks.
  UguiTabBar& SubTabs() const { return *subTabs; }
  Node* Titles() const { return titles; }
  UguiCharacterPool<std::unique_ptr<TitleRow>>& TitleRows() { return *titleRows; }
  Node* Beast() const { return beast; }
  UguiScrollArea& InfoArea() const { return *infoArea; }
  const std::vector<UguiRichText*>& InfoLines() const { return infoLines; }
  UguiCharacterSlotList& BeastSlots() const { return *beastSlots; }
  IconPool& BeastIcons() { return *beastIcons; }
  UguiCharacterFrameSprite& Preview() const { return *preview; }
  UguiCharacterSlotList& CreatureSlots() const { return *creatureSlots; }
  IconPool& CreatureIcons() { return *creatureIcons; }
  UguiCharacterShineText& Notice() const { return *notice; }
  // This and the next two report the last Refresh; before the first one they are false, false and
  // null.
  bool BeastShown() const { return beastShown; }
  bool PreviewShown() const { return previewShown; }
  const std::u16string* NoticeText() const { return noticeText; }

 private:
  void RefreshTitles(CharacterWindow& window);
  void RefreshBeast(CharacterWindow& window);
  void RefreshBeastInfo(CharacterWindow& window);
  void RefreshPet(CharacterWindow& window);
  void RefreshAura(CharacterWindow& window);
  // The preview of `frame` at the offset, placed by the beast-skill row's grid.
  void ShowPreview(CharacterWindow& window, int32_t frame, int32_t offsetX, int32_t offsetY);

  // Grows to the longest text shown so far. The pointers are not deleted by this page.
  std::vector<UguiRichText*> infoLines;
  std::unique_ptr<UguiTabBar> subTabs;
  Node* titles = nullptr;
  std::unique_ptr<UguiScrollArea> titleArea;
  std::unique_ptr<UguiCharacterPool<std::unique_ptr<TitleRow>>> titleRows;
  Node* beast = nullptr;
  std::unique_ptr<UguiScrollArea> infoArea;
  std::unique_ptr<UguiCharacterSlotList> beastSlots;
  // The icon pool's factory reads this member by reference, so it must be set before icons are
  // taken; creatureIconGroup works the same way.
  Node* beastIconGroup = nullptr;
  std::unique_ptr<IconPool> beastIcons;
  std::unique_ptr<UguiCharacterFrameSprite> preview;
  std::unique_ptr<UguiCharacterSlotList> creatureSlots;
  Node* creatureIconGroup = nullptr;
  std::unique_ptr<IconPool> creatureIcons;
  std::unique_ptr<UguiCharacterShineText> notice;
  bool beastShown = false;
  bool previewShown = false;
  // Points at a static text or a caption, not at a copy; null means no notice.
  const std::u16string* noticeText = nullptr;
};

}  // namespace Nuvero::Game
