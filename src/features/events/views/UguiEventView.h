/*
 * Keeps a retained set of nodes in step with an EventWindow, which holds the data, the grids and
 * the buttons. Build makes a page's nodes, Refresh copies the window's present state into them and
 * PaintIslands repaints item slots and buttons, so the calls have to come in that order. Repeated
 * parts such as marks, table rows and preview slots live in pools and are reused between
 * refreshes. Several of them therefore remember the last value they wrote, in their applied
 * fields, and rebuild a text only when that value changes.
 */
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/EventWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// Forward declarations are enough because these types appear here only behind pointers, references
// and smart pointers. A class that owns one through unique_ptr declares its destructor here and
// has it defined where the full type is known, since deleting the object needs that type.
class Button;
class GridView;
class Item;
class UguiIcon;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiWelfareButton;
class UguiWelfareFill;

// The seasonal event window: the item exchange, the trays that also cost gold, the two milestone
// scales and the top list with its reward preview, one page per tab. Every slot stands on the
// window's own grid and every button mirror on the window's own button, so presses reach the
// window unchanged. Parallel arrays of the window are read with bounds checks: a shorter array
// shows nothing at the missing places.
class UguiEventView : public UguiTabbedWindowView<EventWindow> {
 public:
  // MilestonePage and RankingPage hand their number to the UguiTabPage constructor, which ties the
  // page to its tab.
  static constexpr int32_t ExchangeTab = 0;
  static constexpr int32_t WeddingTab = 1;
  static constexpr int32_t MilestoneTab = 2;
  static constexpr int32_t RankingTab = 3;
  // Colours are written as alpha, red, green, blue. With alpha FF the value is too large for a
  // positive int32_t, hence the unsigned literal and the cast: 0xFFFF0000 is stored as -65536 and
  // white as -1.
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t RedColor = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t YellowColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t FooterX = 16;
  static constexpr int32_t WeddingFooterX = 24;
  static constexpr int32_t FooterRise = 25;
  static constexpr int32_t CountGap = 4;
  static constexpr int32_t SignY = 9;

  using Items = EventWindow::Items;
  using Slots = EventWindow::Slots;
  using Counts = std::vector<int32_t>;

  // "(" + value + ")".
  static std::u16string Parenthesized(int64_t value);
  // The mirror on the window's button at the button's own position; hidden without a button.
  static void PlaceOnButton(UguiWelfareButton& mirror, Button* button);

  // One material of a recipe: its slot, the count held below it and the "+" after it.
  class MaterialCell {
   public:
    MaterialCell(Node* parent, int32_t index);
    ~MaterialCell();
    // A missing count shows no count label.
    void Set(const GridView& grid, const std::shared_ptr<Item>& item, const int32_t* need, const int32_t* has,
             bool showsPlus, int32_t plusGap, const std::u16string& emptyLabel);
    void SetVisible(bool visible);
    void PaintIslands();
    UguiItemSlot& Slot() const { return *slot; }
    UguiLabel* Count() const { return count; }
    UguiLabel* Plus() const { return plus; }

   private:
    Node* root;
    std::unique_ptr<UguiItemSlot> slot;
    UguiLabel* count;
    UguiLabel* plus;
    // INT_MIN cannot be mistaken for a real count, not even for 0.
    int32_t appliedCount = INT_MIN;
  };

  // The materials of one recipe, one pooled cell per material that has a grid.
  class MaterialList {
   public:
    explicit MaterialList(Node* parent);
    // Entry m of grids, items, needs and has describes the same material, so the four arrays must
    // keep the same order.
    void Set(const Slots* grids, const Items* items, const Counts* needs, const Counts* has,
             bool plusAfterLast, int32_t plusGap, const std::u16string& emptyLabel);
    void PaintIslands();
    UguiWelfarePool<std::unique_ptr<MaterialCell>>& Cells() { return cells; }

   private:
    UguiWelfarePool<std::unique_ptr<MaterialCell>> cells;
  };

  class ExchangeRow {
   public:
    // Static inline gives each string a single definition in the program, although several source
    // files include this header.
    static inline const std::u16string EmptyMaterialLabel = u"Nguyên liệu";
    static inline const std::u16string EmptyRewardLabel = u"Vật phẩm nhận";
    // The two texts are a pair: the first says locked, the second is the shortened form of not
    // locked.
    static inline const std::u16string LockedText = u"(khóa)";
    static inline const std::u16string UnlockedText = u"(k.khóa)";
    static constexpr int32_t PlusGap = 10;
    static constexpr int32_t EqualsGap = 18;
    static constexpr int32_t LockColor = static_cast<int32_t>(0xFF0088FFu);

    ExchangeRow(Node* parent, int32_t index);
    ~ExchangeRow();
    void Set(EventWindow& window, size_t row);
    void SetVisible(bool visible);
    void PaintIslands();
    MaterialList& Materials() { return *materials; }
    Node* ResultGroup() const { return resultGroup; }
    UguiLabel* EqualsSign() const { return equalsSign; }
    UguiItemSlot& Reward() const { return *reward; }
    UguiLabel* LockText() const { return lockText; }
    UguiWelfareButton& RowButton() const { return *button; }

   private:
    Node* root;
    std::unique_ptr<MaterialList> materials;
    Node* resultGroup;
    UguiLabel* equalsSign;
    std::unique_ptr<UguiItemSlot> reward;
    UguiLabel* lockText;
    std::unique_ptr<UguiWelfareButton> button;
  };

  class ExchangePage : public UguiTabPage<EventWindow> {
   public:
    static inline const std::u16string Title = u"Sự kiện Giỗ Tổ Hùng Vương 2026";
    static inline const std::u16string Note = u"- Số trong () là số lượng vật phẩm bạn đang có trong túi.";
    static constexpr int32_t TitleY = 12;

    ExchangePage();
    ~ExchangePage() override;
    void Build(Node* page) override;
    void Refresh(EventWindow& window) override;
    void PaintIslands(EventWindow& window) override;
    UguiWelfarePool<std::unique_ptr<ExchangeRow>>& Rows() { return *rows; }
    UguiScrollArea& Area() const { return *area; }

   private:
    // The label pointers start as null because the page object exists before its nodes do: the
    // constructor takes no parent, and the page node only arrives with Build.
    UguiLabel* title = nullptr;
    std::unique_ptr<UguiScrollArea> area;
    std::unique_ptr<UguiWelfarePool<std::unique_ptr<ExchangeRow>>> rows;
    UguiLabel* note = nullptr;
  };

  class WeddingRow {
   public:
    static inline const std::u16string EmptyMaterialLabel = u"Nguyên liệu";
    static inline const std::u16string EmptyGoldLabel = u"Vàng";
    static inline const std::u16string EmptyRewardLabel = u"Sính lễ";
    // A frame that starts 2 in and is 4 narrower than its box leaves 2 free on both sides. From a
    // top of 1 its height of 46 ends at 47, inside the 49 of WeddingPage::RowHeight. Change these
    // numbers together.
    static constexpr int32_t FrameX = 2;
    static constexpr int32_t FrameTop = 1;
    static constexpr int32_t FrameWidthTrim = 4;
    static constexpr int32_t FrameHeight = 46;
    static constexpr int32_t FrameFillIconId = -22;
    static constexpr int32_t FrameCornerIconId = 55;
    static constexpr int32_t FrameEdgeIconId = 56;
    static constexpr int32_t PlusGap = 8;
    static constexpr int32_t EqualsGap = 18;

    WeddingRow(Node* parent, int32_t index);
    ~WeddingRow();
    void Set(EventWindow& window, size_t row, int32_t lineY, int32_t boxWidth);
    void SetVisible(bool visible);
    void PaintIslands();
    Node* Root() const { return root; }
    MaterialList& Materials() { return *materials; }
    UguiItemSlot& Gold() const { return *gold; }
    UguiLabel* GoldCount() const { return goldCount; }
    UguiItemSlot& Reward() const { return *reward; }
    int32_t BoundRow() const { return boundRow; }

   private:
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    std::unique_ptr<MaterialList> materials;
    std::unique_ptr<UguiItemSlot> gold;
    UguiLabel* goldCount;
    UguiLabel* equalsSign;
    std::unique_ptr<UguiItemSlot> reward;
    std::unique_ptr<UguiWelfareButton> button;
    // Gold is kept in 64 bits, so its start marker is INT64_MIN and not the INT_MIN used for the
    // 32-bit values.
    int64_t appliedGold = INT64_MIN;
    // -1 is no row index, which keeps a row that was never bound apart from row 0.
    int32_t boundRow = -1;
  };

  class WeddingPage : public UguiTabPage<EventWindow> {
   public:
    static inline const std::u16string Note = u"- Mỗi mâm cần 3 vật phẩm và 1.000 vàng.";
    static constexpr int32_t RowHeight = 49;

    WeddingPage();
    ~WeddingPage() override;
    void Build(Node* page) override;
    void Refresh(EventWindow& window) override;
    void PaintIslands(EventWindow& window) override;
    UguiWelfarePool<std::unique_ptr<WeddingRow>>& Rows() { return *rows; }

   private:
    std::unique_ptr<UguiScrollArea> area;
    std::unique_ptr<UguiWelfarePool<std::unique_ptr<WeddingRow>>> rows;
    UguiLabel* note = nullptr;
  };

  // One milestone on a scale: its tick, its points, its reward slot and the points below it.
  class MilestoneMark {
   public:
    MilestoneMark(Node* parent, int32_t index);
    ~MilestoneMark();
    // x places both the tick and the centred points label, while the reward slot ignores it and
    // stands at the grid's own cx and cy. With a null grid the slot and the label below it are
    // hidden, but the tick and its points stay.
    void Set(int32_t point, int32_t x, int32_t tickY, int32_t labelY, const GridView* grid,
             const std::shared_ptr<Item>& reward);
    void SetVisible(bool visible);
    void PaintIslands();
    UguiIcon* Tick() const { return tick; }
    UguiLabel* PointLabel() const { return pointLabel; }
    UguiItemSlot& Slot() const { return *slot; }
    UguiLabel* SlotLabel() const { return slotLabel; }

   private:
    // The tick, both labels and the slot are all created under this group, so hiding it hides the
    // whole mark.
    Node* root;
    // The icon and the labels are plain pointers that the defaulted destructor leaves alone; only
    // the slot is owned by this class.
    UguiIcon* tick;
    UguiLabel* pointLabel;
    std::unique_ptr<UguiItemSlot> slot;
    UguiLabel* slotLabel;
    // Written by Set and read by PaintIslands, which gets no grid of its own and would otherwise
    // repaint a hidden slot.
    bool hasSlot = false;
    // Covers both point labels, since they show the same number in two formats.
    int32_t appliedPoint = INT_MIN;
    int32_t appliedTickX = INT_MIN;
    int32_t appliedTickY = INT_MIN;
    // Belongs to the tick position: the tick is placed in surface pixels, so the same x and y land
    // elsewhere after a zoom change. The first Set draws in any case, because appliedTickX starts
    // at INT_MIN.
    int32_t appliedZoom = 0;
  };

  // The number of points alone decides how many marks the scale gets; rewards and slots only fill
  // those marks in. Marks are spread evenly along a line of fixed length, so more milestones stand
  // closer together instead of making the scale longer.
  class MilestoneBox {
   public:
    // Prefix, formatted number and suffix are joined without a separator, so the space at the end
    // of the prefix and the one at the start of the suffix are needed.
    static inline const std::u16string CurrentPrefix = u"Hiện tại: ";
    static inline const std::u16string CurrentSuffix = u" điểm";
    static inline const std::u16string EmptySlotLabel = u"Mốc thưởng";
    static constexpr int32_t FrameFillIconId = -11;
    static constexpr int32_t FrameCornerIconId = 55;
    static constexpr int32_t FrameEdgeIconId = 56;
    static constexpr int32_t TitleX = 12;
    static constexpr int32_t TitleY = 18;
    static constexpr int32_t CurrentRightGap = 8;
    static constexpr int32_t CurrentY = 8;
    // Offsets from the left and top of the box. The line runs from 92 to 242 and does not follow
    // the width of the box, so a narrower window does not shorten it.
    static constexpr int32_t LineLeft = 92;
    static constexpr int32_t LineTop = 34;
    static constexpr int32_t LineWidth = 150;
    static constexpr int32_t LineHeight = 3;
    static constexpr int32_t LineRgb = 0x494949;
    // TickRise is in layout units and is multiplied by the zoom, whereas TickHeight is already in
    // surface pixels. At zoom 1 a tick reaches from 8 above the top of the line to 8 below it.
    static constexpr int32_t TickRise = 8;
    static constexpr int32_t TickHeight = 16;
    // Both are measured from LineTop: upper labels stand at 34 - 22 = 12 and lower ones at 34 + 10
    // = 44 below the top of the box.
    static constexpr int32_t UpperPointRise = 22;
    static constexpr int32_t LowerPointDrop = 10;
    static constexpr int32_t SlotLabelGap = 2;

    MilestoneBox(Node* parent, const std::string& name, const std::u16string& title);
    ~MilestoneBox();
    // rewards and slots are matched to points by index, and a milestone shows its slot only if
    // both arrays reach that index. receiveButton may be null.
    void Set(EventWindow& window, int32_t x, int32_t y, int32_t w, int32_t h, const Counts& points,
             const Items& rewards, const Slots& slots, Button* receiveButton);
    void PaintIslands();
    UguiLabel* Current() const { return current; }
    UguiWelfarePool<std::unique_ptr<MilestoneMark>>& Marks() { return *marks; }
    UguiWelfareButton& ReceiveButton() const { return *button; }

   private:
    std::unique_ptr<UguiPanelFrame> frame;
    UguiLabel* title;
    UguiLabel* current;
    std::unique_ptr<UguiWelfareFill> line;
    // Made in the constructor body, because its factory captures a group that has to be created
    // under the box first.
    std::unique_ptr<UguiWelfarePool<std::unique_ptr<MilestoneMark>>> marks;
    std::unique_ptr<UguiWelfareButton> button;
    int32_t appliedPoint = INT_MIN;
  };

  class MilestonePage : public UguiTabPage<EventWindow> {
   public:
    static inline const std::u16string CommonTitle = u"Mốc chung";
    static inline const std::u16string PersonalTitle = u"Mốc đơn";
    static constexpr int32_t BoxX = 12;
    // Distances from the content top. The common box covers 9 to 97 and the personal one starts at
    // 106, which leaves 9 between them; a change of BoxHeight has to move PersonalBoxGap as well.
    static constexpr int32_t CommonBoxGap = 9;
    static constexpr int32_t PersonalBoxGap = 106;
    // Twice BoxX, so the margin is 12 on both sides.
    static constexpr int32_t BoxWidthTrim = 24;
    static constexpr int32_t BoxHeight = 88;

    MilestonePage();
    ~MilestonePage() override;
    void Build(Node* page) override;
    void Refresh(EventWindow& window) override;
    void PaintIslands(EventWindow& window) override;
    // Valid only after Build, which creates the boxes; before that the pointer behind it is null.
    // The same holds for PersonalBox.
    MilestoneBox& CommonBox() const { return *commonBox; }
    MilestoneBox& PersonalBox() const { return *personalBox; }

   private:
    std::unique_ptr<MilestoneBox> commonBox;
    std::unique_ptr<MilestoneBox> personalBox;
  };

  class RankingRow {
   public:
    RankingRow(Node* parent, int32_t index);
    ~RankingRow();
    // i is both the index into the window's top arrays and the place in the table. The column
    // positions come from the page, which uses the same four for the headers, so texts and headers
    // stay aligned.
    void Set(EventWindow& window, size_t i, int32_t rowY, int32_t tableWidth, int32_t rankX, int32_t nameX,
             int32_t pointX, int32_t rewardX);
    void SetVisible(bool visible);
    UguiWelfareFill& Highlight() const { return *highlight; }
    UguiLabel* Rank() const { return rank; }
    UguiLabel* Name() const { return name; }
    UguiLabel* Points() const { return points; }

   private:
    Node* root;
    std::unique_ptr<UguiWelfareFill> highlight;
    UguiLabel* rank;
    UguiLabel* name;
    UguiLabel* points;
    UguiLabel* view;
    // Last rank written to the label. It stays valid while the label is hidden, because hiding
    // does not clear the text.
    int32_t appliedRank = INT_MIN;
    int32_t appliedPoints = INT_MIN;
  };

  class RankingPage : public UguiTabPage<EventWindow> {
   public:
    static inline const std::u16string RankHeader = u"Hạng";
    static inline const std::u16string NameHeader = u"Nhân vật";
    static inline const std::u16string PointHeader = u"Điểm";
    static inline const std::u16string RewardHeader = u"Quà";
    static inline const std::u16string EmptyText = u"Chưa có dữ liệu xếp hạng.";
    static inline const std::u16string ViewText = u"Xem";
    static inline const std::u16string PreviewTitlePrefix = u"Quà TOP ";
    static inline const std::u16string EmptyRewardLabel = u"Quà TOP";
    // The table is 96 narrower than the window and starts at 18, so 78 stay free on its right.
    static constexpr int32_t TableX = 18;
    static constexpr int32_t TableWidthTrim = 96;
    static constexpr int32_t TableTopGap = 40;
    static constexpr int32_t HeaderHeight = 24;
    static constexpr int32_t BodyHeight = 182;
    static constexpr int32_t RowHeight = 18;
    // Caps the table only; a reward preview can be selected for any index that TopRewards holds.
    static constexpr int32_t MaxRows = 10;
    static constexpr int32_t HighlightedRows = 3;
    // Rank and name are measured from the left edge of the table, points and reward from its right
    // edge. When the window gets wider, only the last two columns move.
    static constexpr int32_t RankOffset = 30;
    static constexpr int32_t NameOffset = 118;
    static constexpr int32_t PointRightGap = 72;
    static constexpr int32_t RewardRightGap = 26;
    static constexpr int32_t HeaderLabelRise = 30;
    static constexpr int32_t RowTopGap = 8;
    static constexpr int32_t RowFillInset = 3;
    // RowFillRise and RowTextRise are subtracted from a row's y, which is thus a reference line
    // and not the top of the row. The fill starts 9 above the text position.
    static constexpr int32_t RowFillRise = 39;
    static constexpr int32_t RowTextRise = 30;
    static constexpr int32_t EmptyTextDrop = 82;
    static constexpr int32_t FrameFillIconId = -11;
    static constexpr int32_t FrameCornerIconId = 55;
    static constexpr int32_t FrameEdgeIconId = 56;
    static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
    static constexpr int32_t EmptyColor = static_cast<int32_t>(0xFF5AB9B4u);
    // Six digits without an alpha byte, as UguiWelfareFill::Rgb gets it; the label colours around
    // it carry the leading FF.
    static constexpr int32_t HighlightRgb = 0xC8722A;
    static constexpr int32_t TopRowColor = static_cast<int32_t>(0xFFFFF600u);
    static constexpr int32_t RowColor = static_cast<int32_t>(0xFFC8FF87u);
    static constexpr int32_t ViewColor = static_cast<int32_t>(0xFF00FF00u);
    // Has to stay half of PreviewWidth, or the preview is no longer centred in the window.
    static constexpr int32_t PreviewHalfWidth = 105;
    static constexpr int32_t PreviewTopGap = 32;
    static constexpr int32_t PreviewWidth = 210;
    static constexpr int32_t PreviewHeight = 160;
    static constexpr int32_t PreviewTitleY = 12;

    RankingPage();
    ~RankingPage() override;
    void Build(Node* page) override;
    void Refresh(EventWindow& window) override;
    // Refresh calls this as its last step. It relies on the nodes made by Build and decides on its
    // own whether the preview is visible.
    void RefreshPreview(EventWindow& window);
    void PaintIslands(EventWindow& window) override;
    UguiLabel* EmptyLabel() const { return emptyLabel; }
    // Dereferences a pointer that is null until Build has made the pool, as PreviewSlots does too.
    UguiWelfarePool<std::unique_ptr<RankingRow>>& Rows() { return *rows; }
    Node* Preview() const { return preview; }
    UguiLabel* PreviewTitle() const { return previewTitle; }
    UguiWelfarePool<std::unique_ptr<UguiItemSlot>>& PreviewSlots() { return *previewSlots; }

   private:
    std::unique_ptr<UguiPanelFrame> headerFrame;
    std::unique_ptr<UguiPanelFrame> bodyFrame;
    // Kept in the order rank, name, points, reward, because Refresh pairs them by index with the
    // column positions.
    std::vector<UguiLabel*> headers;
    UguiLabel* emptyLabel = nullptr;
    std::unique_ptr<UguiWelfarePool<std::unique_ptr<RankingRow>>> rows;
    Node* preview = nullptr;
    std::unique_ptr<UguiPanelFrame> previewFrame;
    UguiLabel* previewTitle = nullptr;
    std::unique_ptr<UguiWelfareButton> previewClose;
    std::unique_ptr<UguiWelfarePool<std::unique_ptr<UguiItemSlot>>> previewSlots;
    std::unique_ptr<UguiWelfareButton> previewReceive;
    int32_t appliedPreview = INT_MIN;
    // Result of the last RefreshPreview. PaintIslands trusts it instead of asking the window
    // again, so painting matches the nodes as they were last laid out.
    bool previewShown = false;
  };

  UguiEventView();
  ~UguiEventView() override;

  std::string ViewName() const override { return "Nuvero Event"; }

  ExchangePage& Exchange() const;
  WeddingPage& Wedding() const;
  MilestonePage& Milestones() const;
  RankingPage& Ranking() const;

 protected:
  void AddTabPages() override;
  void RunFrameLogic(EventWindow& window) override;
};

}  // namespace Nuvero::Game
