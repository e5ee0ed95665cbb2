#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterSkillRow.h"
#include "features/items/views/UguiCharacterSubPage.h"

namespace Nuvero::Game {

class NoiTaiSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;

// The inner-power side tab of the character window. For the own character, the panel that opens
// the inner-power slots: the current slot with its icon, name, description and one band per
// price, arrows through the slots, the guide and catalogue links and the warning. For a viewed
// character, the list of its inner powers, or a notice while it hides them.
class UguiCharacterNoiTaiSubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  static constexpr int32_t NoiTaiTab = 4;
  static constexpr int32_t NoiTaiListIndex = 0;
  static constexpr int32_t ContentGap = 8;
  static constexpr int32_t ArrowIconId = 12;
  static constexpr int32_t PreviousArrowTransform = 90;
  static constexpr int32_t NextArrowTransform = -90;
  static constexpr int32_t ArrowInset = 18;
  static constexpr int32_t SlotCenterOffsetY = 30;
  static constexpr int32_t NoDataOffsetY = 70;
  static constexpr int32_t SlotFrameHalf = 18;
  static constexpr int32_t SlotFrameOffsetY = 12;
  static constexpr int32_t SlotFrameSize = 36;
  static constexpr int32_t SlotFillIconId = -14;
  static constexpr int32_t BandFillIconId = -15;
  static constexpr int32_t FrameCornerIconId = 84;
  static constexpr int32_t FrameEdgeIconId = 5;
  static constexpr int32_t FrameInset = 1;
  static constexpr int32_t NameOffsetY = 58;
  static constexpr int32_t DetailOffsetY = 72;
  static constexpr int32_t DetailLineHeight = 11;
  static constexpr int32_t DetailWidthTrim = 24;
  static constexpr int32_t MaxDetailLines = 2;
  static constexpr int32_t BandTextInset = 10;
  static constexpr int32_t LinkOffsetY = 168;
  static constexpr int32_t LinkInset = 1;
  static constexpr int32_t UnderlineGap = 6;
  static constexpr int32_t WarningOffsetY = 182;
  static constexpr int32_t WarningLineHeight = 10;
  static constexpr int32_t MaxWarningLines = 2;
  static constexpr int32_t HiddenTextOffsetX = 15;
  static constexpr int32_t HiddenTextOffsetY = 25;
  static constexpr int32_t NoteColor = -6488;
  static constexpr int32_t NameColor = -7812062;
  static constexpr int32_t LockedColor = -2560;
  static constexpr int32_t PriceColor = -2560;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t WarningColor = -37008;

  // One price of the current slot: a framed band with the amount on the left and the
  // currency's name on the right; the amount is formatted only when it changes.
  class PriceBand {
   public:
    static constexpr int32_t BandHeight = 20;
    static constexpr int32_t BandHalfWidth = 100;

    PriceBand(Node* parent, const std::string& name);
    ~PriceBand();

    void Show(int32_t centerX, int32_t bandY, int64_t amount, const std::u16string& currencyName);
    void Hide();

    Node* Group() const { return group; }
    UguiPanelFrame& Frame() const { return *frame; }
    UguiLabel* Price() const { return price; }
    UguiLabel* Currency() const { return currency; }

   private:
    Node* group;
    std::unique_ptr<UguiPanelFrame> frame;
    UguiLabel* price;
    UguiLabel* currency;
    int64_t appliedPrice = std::numeric_limits<int64_t>::min();
  };

  using Slots = std::vector<std::shared_ptr<NoiTaiSlot>>;

  UguiCharacterNoiTaiSubPage();
  ~UguiCharacterNoiTaiSubPage() override;

  void Build(Node* root) override;
  void Refresh(CharacterWindow& window) override;

  // The slot the page shows: none without slots, else the one of `noiTaiPage`, the last one for
  // a page beyond them.
  static const NoiTaiSlot* CurrentSlot(const CharacterWindow& window, const Slots& slots);
  // The description wrapped to `width` in the regular font; wrapped again only for another text
  // or width.
  const std::vector<std::u16string>& WrappedDetail(const std::u16string& detail, int32_t width);

  // Parts, for the view's own checks.
  Node* Unlock() const { return unlock; }
  UguiCharacterIcon& PreviousArrow() const { return *previousArrow; }
  UguiCharacterIcon& NextArrow() const { return *nextArrow; }
  UguiLabel* NoData() const { return noData; }
  Node* SlotGroup() const { return slotGroup; }
  UguiPanelFrame& SlotFrame() const { return *slotFrame; }
  UguiCharacterIcon& SlotIcon() const { return *slotIcon; }
  UguiLabel* LockedMark() const { return lockedMark; }
  UguiLabel* SlotName() const { return slotName; }
  UguiLabel* DetailLine(size_t index) const { return detailLines[index]; }
  PriceBand& Band(size_t index) const { return *bands[index]; }
  size_t BandCount() const { return bands.size(); }
  UguiLabel* GuideLink() const { return guideLink; }
  UguiCharacterIcon& GuideUnderline() const { return *guideUnderline; }
  UguiLabel* ListLink() const { return listLink; }
  UguiCharacterIcon& ListUnderline() const { return *listUnderline; }
  UguiLabel* WarningLine(size_t index) const { return warningLines[index]; }
  Node* Others() const { return others; }
  UguiLabel* HiddenText() const { return hiddenText; }
  UguiScrollArea& ListArea() const { return *listArea; }
  UguiCharacterSkillRow::Pool& Rows() const { return *rows; }
  int32_t DetailWraps() const { return detailWraps; }

 private:
  void RefreshUnlock(CharacterWindow& window);
  void RefreshSlot(CharacterWindow& window, const NoiTaiSlot& slot, int32_t centerX, int32_t top,
                   int32_t width);
  void RefreshOthers(CharacterWindow& window);
  // A link text with its underline, as wide as the plain text, 6 below it.
  static void PlaceLink(UguiLabel* link, UguiCharacterIcon& underline, const std::u16string& text, int32_t x,
                        int32_t y, int32_t align);

  Node* unlock = nullptr;
  std::unique_ptr<UguiCharacterIcon> previousArrow;
  std::unique_ptr<UguiCharacterIcon> nextArrow;
  UguiLabel* noData = nullptr;
  Node* slotGroup = nullptr;
  std::unique_ptr<UguiPanelFrame> slotFrame;
  std::unique_ptr<UguiCharacterIcon> slotIcon;
  UguiLabel* lockedMark = nullptr;
  UguiLabel* slotName = nullptr;
  std::array<UguiLabel*, MaxDetailLines> detailLines{};
  std::vector<std::unique_ptr<PriceBand>> bands;
  UguiLabel* guideLink = nullptr;
  std::unique_ptr<UguiCharacterIcon> guideUnderline;
  UguiLabel* listLink = nullptr;
  std::unique_ptr<UguiCharacterIcon> listUnderline;
  std::array<UguiLabel*, MaxWarningLines> warningLines{};
  Node* others = nullptr;
  UguiLabel* hiddenText = nullptr;
  std::unique_ptr<UguiScrollArea> listArea;
  std::unique_ptr<UguiCharacterSkillRow::Pool> rows;
  // The currency names in the window's price order (constant texts, read once).
  std::vector<std::u16string> currencyNames;
  std::u16string wrappedDetailSource;
  int32_t wrappedDetailWidth = std::numeric_limits<int32_t>::min();
  std::vector<std::u16string> wrappedDetail;
  bool hasWrappedDetail = false;
  int32_t detailWraps = 0;
};

}  // namespace Nuvero::Game
