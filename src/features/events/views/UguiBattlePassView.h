#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/events/BattlePassLayout.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiFontLabel;
class UguiItemSlot;
class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;
class UguiWelfareButton;
class UguiWelfareFill;
class UguiWelfareIcon;

// The battle pass: the reward track with its footer on the ticket tab, the pass header and the
// task rows on the task tab. Every number it places comes from the window's one layout, so the
// view and the window's own painting stand on the same geometry; since the window no longer
// paints while the view shows it, the view runs the window's per-frame button logic.
class UguiBattlePassView : public UguiWindowView<BattlePassWindow>, public BattlePassLayout {
 public:
  static constexpr int32_t ColumnWidth = TICKET_COL_W;

  // One tab header: the tab image and its label in the tab font.
  class TabHeader {
   public:
    TabHeader(Node* parent, const std::string& name);
    void Set(int32_t x, const std::u16string& text, bool selected);
    UguiWelfareIcon& Image() const { return *image; }
    UguiFontLabel* Label() const { return label; }

   private:
    Node* root;
    std::unique_ptr<UguiWelfareIcon> image;
    UguiFontLabel* label;
  };

  // A bar of value over max: the dark back and the yellow part filled.
  class ProgressBar {
   public:
    ProgressBar(Node* parent, const std::string& name);
    ~ProgressBar();
    void Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t value, int32_t max);
    UguiWelfareFill& Back() const { return *back; }
    UguiWelfareFill& Fill() const { return *fill; }

   private:
    std::unique_ptr<UguiWelfareFill> back;
    std::unique_ptr<UguiWelfareFill> fill;
  };

  // One level of the track: the free cell over the VIP cell, each with its level line, item slot,
  // claim button and the veil of a cell that cannot be claimed.
  class TicketColumn {
   public:
    TicketColumn(Node* parent, int32_t index);
    ~TicketColumn();
    void Set(BattlePassWindow& window, int32_t index, int32_t x);
    void SetVisible(bool visible);
    void PaintIslands();
    Node* Root() const { return root; }
    UguiLabel* FreeLevel() const { return freeLevel; }
    UguiLabel* VipLevel() const { return vipLevel; }
    UguiWelfareFill& FreeOverlay() const { return *freeOverlay; }
    UguiWelfareFill& VipOverlay() const { return *vipOverlay; }
    UguiItemSlot& FreeSlot() const { return *freeSlot; }
    UguiItemSlot& VipSlot() const { return *vipSlot; }

   private:
    Node* root;
    std::unique_ptr<UguiPanelFrame> freeFrame;
    UguiLabel* freeLevel;
    std::unique_ptr<UguiPanelFrame> vipFrame;
    UguiLabel* vipLevel;
    std::unique_ptr<UguiItemSlot> freeSlot;
    std::unique_ptr<UguiItemSlot> vipSlot;
    std::unique_ptr<UguiWelfareButton> freeButton;
    std::unique_ptr<UguiWelfareButton> vipButton;
    std::unique_ptr<UguiWelfareFill> freeOverlay;
    std::unique_ptr<UguiWelfareFill> vipOverlay;
    int32_t appliedLevel = INT_MIN;
    std::u16string levelText;
  };

  // One task: its panel, name, progress bar, progress and experience, and its claim button.
  class TaskRow {
   public:
    TaskRow(Node* parent, int32_t index);
    ~TaskRow();
    void Set(BattlePassWindow& window, int32_t index, int32_t y, int32_t listWidth);
    void SetVisible(bool visible);
    void Repaint();
    Node* Root() const { return root; }
    UguiLabel* Name() const { return name; }
    UguiLabel* Progress() const { return progress; }
    UguiLabel* Exp() const { return exp; }

   private:
    Node* root;
    std::unique_ptr<UguiPanelFrame> frame;
    UguiLabel* name;
    std::unique_ptr<ProgressBar> bar;
    UguiLabel* progress;
    UguiLabel* exp;
    std::unique_ptr<UguiWelfareButton> button;
    int32_t appliedProgress = INT_MIN;
    int32_t appliedTarget = INT_MIN;
    int32_t appliedExp = INT_MIN;
  };

  using Columns = UguiWelfarePool<std::unique_ptr<TicketColumn>>;
  using Rows = UguiWelfarePool<std::unique_ptr<TaskRow>>;

  UguiBattlePassView();
  ~UguiBattlePassView() override;

  std::string ViewName() const override { return "Nuvero Battle Pass"; }

  Node* TicketGroup() const { return ticketGroup; }
  Node* TaskGroup() const { return taskGroup; }
  Columns& TicketColumns() { return *columns; }
  Rows& TaskRows() { return *taskRows; }
  TabHeader& TicketTab() const { return *ticketTab; }
  TabHeader& TaskTab() const { return *taskTab; }
  UguiLabel* FooterLevel() const { return footerLevel; }
  UguiLabel* FooterExp() const { return footerExp; }
  UguiLabel* FooterPrice() const { return footerPrice; }
  ProgressBar& FooterBar() const { return *footerBar; }
  ProgressBar& HeaderBar() const { return *headerBar; }
  UguiWelfareButton& VipButtonMirror() const { return *vipButton; }
  UguiScrollArea& TicketArea() const { return *ticketArea; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(BattlePassWindow& window) override;
  void RefreshContent(BattlePassWindow& window) override;
  void RunFrameLogic(BattlePassWindow& window) override;
  void PaintContentIslands(BattlePassWindow& window) override;

 private:
  void RefreshPassTexts(BattlePassWindow& window);
  void RefreshTicketTab(BattlePassWindow& window);
  void RefreshTaskTab(BattlePassWindow& window);

  std::unique_ptr<UguiWelfareFill> body;
  std::unique_ptr<UguiPanelFrame> bodyFrame;
  UguiLabel* title = nullptr;
  std::unique_ptr<UguiPanelFrame> tabBarFrame;
  std::unique_ptr<TabHeader> ticketTab;
  std::unique_ptr<TabHeader> taskTab;
  Node* ticketGroup = nullptr;
  std::unique_ptr<UguiPanelFrame> freeSideFrame;
  std::unique_ptr<UguiPanelFrame> vipSideFrame;
  std::unique_ptr<UguiWelfareIcon> freeSideIcon;
  std::unique_ptr<UguiWelfareIcon> vipSideIcon;
  std::unique_ptr<UguiScrollArea> ticketArea;
  std::unique_ptr<UguiPanelFrame> freeRowFrame;
  std::unique_ptr<UguiPanelFrame> vipRowFrame;
  std::unique_ptr<Columns> columns;
  UguiLabel* footerLevel = nullptr;
  std::unique_ptr<ProgressBar> footerBar;
  UguiLabel* footerExp = nullptr;
  UguiLabel* footerPrice = nullptr;
  std::unique_ptr<UguiWelfareButton> vipButton;
  Node* taskGroup = nullptr;
  std::unique_ptr<UguiPanelFrame> headerFrame;
  UguiLabel* headerLevel = nullptr;
  std::unique_ptr<ProgressBar> headerBar;
  UguiLabel* headerExp = nullptr;
  std::unique_ptr<UguiScrollArea> taskArea;
  std::unique_ptr<Rows> taskRows;
  int32_t appliedLevel = INT_MIN;
  int32_t appliedExp = INT_MIN;
  int32_t appliedNeedExp = INT_MIN;
  std::u16string levelText;
  std::u16string expText;
  std::u16string priceText;
};

}  // namespace Nuvero::Game
