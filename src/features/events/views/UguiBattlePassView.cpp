/*
 * Mirrors the battle pass window onto a tree of UI nodes. BuildContent creates the nodes, and
 * RefreshContent then copies the window's size, selected tab, pass numbers, rewards and tasks onto
 * them. The nodes of each tab hang under a group of their own, and only the selected tab's group
 * is shown and refreshed. Reward columns and task rows come from pools and are bound anew on each
 * refresh to the entries the scroll list reports as visible. Labels built from numbers remember
 * the values last applied, so their strings are rebuilt only when those change.
 */
#include "features/events/views/UguiBattlePassView.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "features/events/views/UguiWelfareButton.h"
#include "features/events/views/UguiWelfareFill.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiFontLabel.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t CentreAnchor = UguiWelfareIcon::AnchorCenter;

// The tab labels receive this function's address instead of a font, which gives them a way to
// obtain the scaled font themselves.
std::shared_ptr<Engine::Rendering::ScaledFont> TabFont() {
  return Graphics::GetSeagullFontScaled(BattlePassLayout::TabFontPercent);
}

// The label starts empty at the origin. Its text and position come from the refresh code, so
// nothing can be read from it before the first refresh.
UguiLabel* TextOf(UguiDraw::Node* parent, const std::string& name, const GameFont& font, int32_t align,
                  int32_t color) {
  return UguiDraw::Text(parent, name, font, u"", 0, 0, align, color);
}

// Places a button mirror on the window's button at its own position; none hides the mirror.
void PlaceOn(UguiWelfareButton& mirror, const std::shared_ptr<Button>& button) {
  if (button) {
    // The mirror gets a raw pointer and no share in ownership; the window's shared_ptr is what
    // keeps the button alive.
    mirror.Place(button.get(), button->cx, button->cy);
  } else {
    mirror.Hide();
  }
}

// Looks up an entry without assuming that parallel lists are equally long: index 3 in a list of 3
// gives null instead of reading past the end. The result points into the vector, so it is good
// only until the vector changes. With lists of shared_ptr, a non-null result may still point to an
// empty entry, which callers have to test separately.
template <typename T>
const T* EntryAt(const std::vector<T>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// ---- TabHeader --------------------------------------------------------------------------------

UguiBattlePassView::TabHeader::TabHeader(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      image(std::make_unique<UguiWelfareIcon>(root, "image")),
      label(UguiFontLabel::Create(root, "label", &TabFont)) {}

void UguiBattlePassView::TabHeader::Set(int32_t x, const std::u16string& text, bool selected) {
  image->Stretched(selected ? SelectedTabImageId : TabImageId, 0, x, TabImageY, TabImageW, TAB_H);
  // The selected tab's label moves one pixel right and switches to its own y and colour.
  label->Set(text, x + TabLabelOffset + (selected ? 1 : 0), selected ? SelectedTabLabelY : TabLabelY,
             Graphics::AlignCenter, selected ? YellowColor : WhiteColor);
}

// ---- ProgressBar ------------------------------------------------------------------------------

UguiBattlePassView::ProgressBar::ProgressBar(Node* parent, const std::string& name) {
  // The group is not kept in a member, so the bar offers no visibility switch of its own and
  // depends on its parent for that.
  Node* root = UguiDraw::Group(parent, name, 0, 0);
  back = std::make_unique<UguiWelfareFill>(root, "back");
  fill = std::make_unique<UguiWelfareFill>(root, "fill");
}

// Defaulted here and not in the header, because the header only forward-declares UguiWelfareFill
// and unique_ptr needs the complete type to delete it. The other defaulted destructors below
// belong here for the same reason.
UguiBattlePassView::ProgressBar::~ProgressBar() = default;

void UguiBattlePassView::ProgressBar::Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t value,
                                          int32_t max) {
  back->Rgb(BarBackRgb, x, y, width, height);
  // The clamp keeps a negative width from reaching the fill.
  const int32_t filled = std::max(0, BarFillWidth(width, value, max));
  // The fill sits one pixel inside the back: a bar at 10, 20 with height 8 gets its fill at 11, 21
  // with height 6. The width is used as BarFillWidth returned it, so any margin on the right has
  // to be allowed for there.
  fill->Rgb(BarFillRgb, x + 1, y + 1, filled, height - 2);
}

// ---- TicketColumn -----------------------------------------------------------------------------

UguiBattlePassView::TicketColumn::TicketColumn(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "column" + std::to_string(index), 0, 0)),
      freeFrame(UguiPanelFrame::Create(root, "freeFrame")),
      freeLevel(TextOf(root, "freeLevel", *GameFont::small, UguiDraw::AlignCenter, WhiteColor)),
      vipFrame(UguiPanelFrame::Create(root, "vipFrame")),
      vipLevel(TextOf(root, "vipLevel", *GameFont::small, UguiDraw::AlignCenter, WhiteColor)),
      freeSlot(UguiItemSlot::Create(root, "freeItem")),
      vipSlot(UguiItemSlot::Create(root, "vipItem")),
      freeButton(std::make_unique<UguiWelfareButton>(root)),
      vipButton(std::make_unique<UguiWelfareButton>(root)),
      freeOverlay(std::make_unique<UguiWelfareFill>(root, "freeOverlay")),
      vipOverlay(std::make_unique<UguiWelfareFill>(root, "vipOverlay")) {}

UguiBattlePassView::TicketColumn::~TicketColumn() = default;

void UguiBattlePassView::TicketColumn::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Binds this pooled column to one reward and places it at x within the scroll content. The index
// must be valid for Rewards(), which is read unchecked; the slot and button lists are looked up
// with a bounds check. A column may show another reward on the next call, so state left from the
// last one has to be overwritten.
void UguiBattlePassView::TicketColumn::Set(BattlePassWindow& window, int32_t index, int32_t x) {
  const auto i = static_cast<size_t>(index);
  const BattlePassReward& reward = window.Rewards()[i];
  // appliedLevel starts at INT_MIN, so the first call fills in the text. After that it is rebuilt
  // only when the column is bound to a reward of another level.
  if (reward.level != appliedLevel) {
    appliedLevel = reward.level;
    levelText = CellLevelPrefix;
    TextUtils::AppendDecimal(levelText, appliedLevel);
    freeLevel->SetText(levelText);
    vipLevel->SetText(levelText);
  }
  freeFrame->Set(x, FREE_ROW_Y, CellW, CellH, WoodFillIconId, CornerIconId, EdgeIconId);
  vipFrame->Set(x, VIP_ROW_Y, CellW, CellH, WoodFillIconId, CornerIconId, EdgeIconId);
  const bool vip = window.VipActive();
  // The colours stay outside the level check above because they also depend on the pass level and
  // on whether VIP is active, both of which can change while the column keeps its reward.
  freeLevel->SetColor(CellLevelColor(window.PassLevel(), reward.level, false, vip));
  vipLevel->SetColor(CellLevelColor(window.PassLevel(), reward.level, true, vip));
  freeLevel->SetPosition(x + CellLevelXOffset, FREE_ROW_Y + CellLevelYOffset);
  vipLevel->SetPosition(x + CellLevelXOffset, VIP_ROW_Y + CellLevelYOffset);

  const auto* freeGrid = EntryAt(window.FreeSlots(), i);
  const auto* vipGrid = EntryAt(window.VipSlots(), i);
  // Two tests are needed: the first covers a list shorter than the rewards, the second an entry
  // that holds no grid.
  if (freeGrid != nullptr && *freeGrid) {
    const GridView& grid = **freeGrid;
    // The slot takes its position from the window's own grid and not from x. A selected index of 0
    // or more marks it as selected, while -1 does not.
    freeSlot->Set(grid.cx, grid.cy, reward.freeItem, grid.selectedIndex >= 0, FreeEmptyLabel);
  }
  if (vipGrid != nullptr && *vipGrid) {
    const GridView& grid = **vipGrid;
    vipSlot->Set(grid.cx, grid.cy, reward.vipItem, grid.selectedIndex >= 0, VipEmptyLabel);
  }
  const auto* free = EntryAt(window.FreeButtons(), i);
  const auto* vipClaim = EntryAt(window.VipButtons(), i);
  // A missing list entry hides the button here, and an empty entry hides it inside PlaceOn.
  // Without both, a reused column could keep the button of the reward it showed before.
  if (free != nullptr)
    PlaceOn(*freeButton, *free);
  else
    freeButton->Hide();
  if (vipClaim != nullptr)
    PlaceOn(*vipButton, *vipClaim);
  else
    vipButton->Hide();

  // Visibility is set in both directions because a reused column may still carry the veil of its
  // last reward. Colour and geometry are needed only while the veil shows.
  freeOverlay->SetVisible(FreeCellVeiled(reward.freeState));
  if (FreeCellVeiled(reward.freeState)) {
    freeOverlay->Argb(VeilColor, x + VeilInset, FREE_ROW_Y + VeilInset, VeilW, VeilH);
  }
  // The VIP veil depends on the pass as well as on the reward state, so it can change for every
  // column at once when VIP becomes active.
  vipOverlay->SetVisible(VipCellVeiled(reward.vipState, vip));
  if (VipCellVeiled(reward.vipState, vip)) {
    vipOverlay->Argb(VeilColor, x + VeilInset, VIP_ROW_Y + VeilInset, VeilW, VeilH);
  }
}

// Covers only the item slots and claim buttons; frames, labels and veils get their state from Set
// alone.
void UguiBattlePassView::TicketColumn::PaintIslands() {
  freeSlot->PaintIslands();
  vipSlot->PaintIslands();
  freeButton->Repaint();
  vipButton->Repaint();
}

// ---- TaskRow ----------------------------------------------------------------------------------

UguiBattlePassView::TaskRow::TaskRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "task" + std::to_string(index), 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      name(TextOf(root, "name", *GameFont::large, UguiDraw::AlignLeft, WhiteColor)),
      bar(std::make_unique<ProgressBar>(root, "progressBar")),
      progress(TextOf(root, "progress", *GameFont::regular, UguiDraw::AlignLeft, WhiteColor)),
      exp(TextOf(root, "exp", *GameFont::regular, UguiDraw::AlignCenter, YellowColor)),
      button(std::make_unique<UguiWelfareButton>(root)) {}

UguiBattlePassView::TaskRow::~TaskRow() = default;

void UguiBattlePassView::TaskRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Binds this pooled row to one task, with y as the row's top inside the scroll content and the
// parts placed relative to it. The index must be valid for Tasks(), which is read unchecked.
void UguiBattlePassView::TaskRow::Set(BattlePassWindow& window, int32_t index, int32_t y, int32_t listWidth) {
  const auto k = static_cast<size_t>(index);
  const BattlePassTask& task = window.Tasks()[k];
  frame->Set(TaskFrameX, y + TaskFrameTop, listWidth - TaskFrameWidthTrim, TaskFrameH, WoodFillIconId,
             CornerIconId, EdgeIconId);
  name->SetText(task.name);
  name->SetPosition(TaskNameX, y + TaskNameY);
  bar->Set(TaskBarX, y + TaskBarY, TaskBarW, TaskBarH, task.progress, task.target);
  // The text check compares the displayed progress, not the raw one, so a raw change that leaves
  // the displayed value alone does not rebuild the string. The bar above is given the raw value on
  // each call.
  const int32_t shown = DisplayedProgress(task.progress, task.target);
  if (shown != appliedProgress || task.target != appliedTarget) {
    appliedProgress = shown;
    appliedTarget = task.target;
    progress->SetText(TaskProgressText(task.progress, task.target));
  }
  progress->SetPosition(TaskProgressX, y + TaskInfoY);
  if (task.exp != appliedExp) {
    appliedExp = task.exp;
    exp->SetText(TaskExpText(task.exp));
  }
  exp->SetPosition(TaskExpX, y + TaskInfoY);
  const auto* taskButton = EntryAt(window.TaskButtons(), k);
  if (taskButton != nullptr)
    PlaceOn(*button, *taskButton);
  else
    button->Hide();
}

void UguiBattlePassView::TaskRow::Repaint() {
  button->Repaint();
}

// ---- The view ---------------------------------------------------------------------------------

UguiBattlePassView::UguiBattlePassView() = default;
UguiBattlePassView::~UguiBattlePassView() = default;

void UguiBattlePassView::BuildContent(Node* content) {
  body = std::make_unique<UguiWelfareFill>(content, "body");
  bodyFrame = UguiPanelFrame::Create(content, "bodyFrame");
  title =
      UguiDraw::Text(content, "title", *GameFont::large, TitleText, 0, 0, UguiDraw::AlignCenter, YellowColor);
  tabBarFrame = UguiPanelFrame::Create(content, "tabBar");
  ticketTab = std::make_unique<TabHeader>(content, "ticketTab");
  taskTab = std::make_unique<TabHeader>(content, "taskTab");

  // Everything that belongs to the ticket tab is created under this group, so switching tabs takes
  // one visibility call per group. A new ticket widget parented to content instead would stay
  // visible on the task tab.
  ticketGroup = UguiDraw::Group(content, "ticket", 0, 0);
  freeSideFrame = UguiPanelFrame::Create(ticketGroup, "freeSide");
  vipSideFrame = UguiPanelFrame::Create(ticketGroup, "vipSide");
  freeSideIcon = std::make_unique<UguiWelfareIcon>(ticketGroup, "freeIcon");
  vipSideIcon = std::make_unique<UguiWelfareIcon>(ticketGroup, "vipIcon");
  ticketArea = UguiScrollArea::Create(ticketGroup, "rewards");
  // The row panels and columns are parented to the scroll area's content, while the side panels
  // and icons above belong to the tab group and stay outside the scrolled part. The area therefore
  // has to exist before these are created.
  freeRowFrame = UguiPanelFrame::Create(ticketArea->Content(), "freeRow");
  vipRowFrame = UguiPanelFrame::Create(ticketArea->Content(), "vipRow");
  Node* columnGroup = UguiDraw::Group(ticketArea->Content(), "columns", 0, 0);
  // The pool gets one function that makes a column and one that shows or hides it. The first
  // captures the group as a raw pointer, so the group has to outlive the pool's use of it.
  columns = std::make_unique<Columns>(
      [columnGroup](int32_t index) { return std::make_unique<TicketColumn>(columnGroup, index); },
      [](std::unique_ptr<TicketColumn>& column, bool visible) { column->SetVisible(visible); });
  footerLevel = TextOf(ticketGroup, "level", *GameFont::regular, UguiDraw::AlignLeft, WhiteColor);
  footerBar = std::make_unique<ProgressBar>(ticketGroup, "progress");
  footerExp = TextOf(ticketGroup, "exp", *GameFont::regular, UguiDraw::AlignCenter, WhiteColor);
  footerPrice = TextOf(ticketGroup, "price", *GameFont::regular, UguiDraw::AlignRight, YellowColor);
  vipButton = std::make_unique<UguiWelfareButton>(ticketGroup);

  taskGroup = UguiDraw::Group(content, "tasks", 0, 0);
  headerFrame = UguiPanelFrame::Create(taskGroup, "header");
  headerLevel = TextOf(taskGroup, "level", *GameFont::regular, UguiDraw::AlignLeft, WhiteColor);
  headerBar = std::make_unique<ProgressBar>(taskGroup, "progress");
  headerExp = TextOf(taskGroup, "exp", *GameFont::regular, UguiDraw::AlignCenter, WhiteColor);
  taskArea = UguiScrollArea::Create(taskGroup, "taskList");
  Node* rowGroup = taskArea->Content();
  taskRows =
      std::make_unique<Rows>([rowGroup](int32_t index) { return std::make_unique<TaskRow>(rowGroup, index); },
                             [](std::unique_ptr<TaskRow>& row, bool visible) { row->SetVisible(visible); });

  // Clearing the remembered numbers makes the next refresh build the level and experience strings
  // again.
  appliedLevel = INT_MIN;
  appliedExp = INT_MIN;
  appliedNeedExp = INT_MIN;
  // Built once for the inactive state, since RefreshTicketTab shows VipOpenedText instead once VIP
  // is active.
  priceText = PriceText(false);
}

// The frame gets an empty title because the view draws its own title label inside the content.
void UguiBattlePassView::RefreshFrame(BattlePassWindow&) {
  SetFrame(std::u16string(), TitleNone);
}

void UguiBattlePassView::RefreshContent(BattlePassWindow& window) {
  const int32_t w = window.width;
  const int32_t h = window.height;
  // For a window 300 wide and 400 high, the body is 288 by 338 and the frame below is 284 by 331.
  // That leaves the frame two pixels inside the body at the left, right and top, and five at the
  // bottom.
  body->Rgb(BodyRgb, 6, BODY_Y, w - 12, h - 62);
  bodyFrame->Set(8, BODY_Y + 2, w - 16, h - 69, WoodFillIconId, CornerIconId, EdgeIconId);
  title->SetPosition(w / 2, TITLE_Y);
  tabBarFrame->Set(TAB_BAR_X, TAB_BAR_Y, w - 6, TAB_BAR_H, DarkFillIconId, CornerIconId, EdgeIconId);
  ticketTab->Set(TAB_TICKET_X, TicketTabText, window.IsTicketTab());
  taskTab->Set(TAB_TASK_X, TaskTabText, !window.IsTicketTab());
  // Must run before either tab is refreshed, as both copy levelText and expText into their labels.
  RefreshPassTexts(window);
  UguiDraw::SetVisible(ticketGroup, window.IsTicketTab());
  UguiDraw::SetVisible(taskGroup, !window.IsTicketTab());
  if (window.IsTicketTab()) {
    // The other tab's pool is hidden as well as its group, because PaintContentIslands walks both
    // pools whichever tab is open.
    taskRows->HideAll();
    RefreshTicketTab(window);
  } else {
    columns->HideAll();
    RefreshTaskTab(window);
  }
}

void UguiBattlePassView::RefreshPassTexts(BattlePassWindow& window) {
  if (window.PassLevel() != appliedLevel) {
    appliedLevel = window.PassLevel();
    levelText = LevelText(appliedLevel);
  }
  // Both numbers appear in one string, so a change in either rebuilds it: going from 40 of 100 to
  // 55 of 100 renews expText and leaves levelText alone.
  if (window.PassExp() != appliedExp || window.PassNeedExp() != appliedNeedExp) {
    appliedExp = window.PassExp();
    appliedNeedExp = window.PassNeedExp();
    expText = ExpText(appliedExp, appliedNeedExp);
  }
}

void UguiBattlePassView::RefreshTicketTab(BattlePassWindow& window) {
  const ScrollView* list = window.TicketScroll().get();
  // The side panels lie outside the scroll area, so they need the list's own y to line up with its
  // rows; TICKET_Y stands in when there is no list.
  const int32_t ly = list != nullptr ? list->cy : TICKET_Y;
  freeSideFrame->Set(SideX, ly + FREE_ROW_Y, SideW, SideH, DarkFillIconId, CornerIconId, EdgeIconId);
  vipSideFrame->Set(SideX, ly + VIP_ROW_Y, SideW, SideH, DarkFillIconId, CornerIconId, EdgeIconId);
  freeSideIcon->Natural(FreeTicketIconId, 0, TICKET_LABEL_X, ly + FREE_ROW_Y + SideIconYOffset, CentreAnchor);
  vipSideIcon->Natural(VipTicketIconId, 0, TICKET_LABEL_X, ly + VIP_ROW_Y + SideIconYOffset, CentreAnchor);

  ticketArea->Refresh(list);
  const auto n = static_cast<int32_t>(window.Rewards().size());
  // Begin and End run even without a list, so that case finishes the pass with no column taken.
  columns->Begin();
  if (list != nullptr) {
    // The row panels cover all the columns but never less than the list's width. With columns 50
    // wide and a list of 300, four rewards give 300 and ten give 500.
    const int32_t rowW = std::max<int32_t>(list->width, TICKET_COL_W * n);
    freeRowFrame->Set(0, 0, rowW, RowPanelH, DarkFillIconId, CornerIconId, EdgeIconId);
    vipRowFrame->Set(0, REWARD_ROW_H, rowW, RowPanelH, DarkFillIconId, CornerIconId, EdgeIconId);
    for (int32_t i = 0; i < n; ++i) {
      // The reward index, not the pool position, decides content and place. If rewards 5 to 8 are
      // visible, four columns are taken and set at ColumnX(5) to ColumnX(8).
      if (list->IsItemVisible(i)) columns->Next()->Set(window, i, ColumnX(i));
    }
  }
  columns->End();

  footerLevel->SetText(levelText);
  footerLevel->SetPosition(FooterLevelX, FooterLevelY);
  footerBar->Set(FooterBarX, FooterBarY, FooterBarW, FooterBarH, window.PassExp(), window.PassNeedExp());
  footerExp->SetText(expText);
  footerExp->SetPosition(FooterExpX, FooterTextY);
  const std::shared_ptr<Button>& buy = window.VipButton();
  // The price line belongs to the buy button: without the button it is hidden, and its position is
  // derived from the button's.
  footerPrice->Show(buy != nullptr);
  if (buy) {
    footerPrice->SetText(window.VipActive() ? VipOpenedText : priceText);
    footerPrice->SetPosition(buy->cx + FooterPriceXOffset, FooterTextY);
  }
  PlaceOn(*vipButton, buy);
}

void UguiBattlePassView::RefreshTaskTab(BattlePassWindow& window) {
  const int32_t w = window.width;
  // This button sits in the ticket group but is repainted on both tabs, so it is hidden explicitly
  // here.
  vipButton->Hide();
  headerFrame->Set(HEADER_X, HEADER_Y, w - 2 * HEADER_X, HEADER_H, DarkFillIconId, CornerIconId, EdgeIconId);
  headerLevel->SetText(levelText);
  headerLevel->SetPosition(HeaderLevelX, HeaderTextY);
  const int32_t barW = HeaderBarW(w);
  headerBar->Set(HeaderBarX(), HeaderBarY(), barW, HeaderBarH, window.PassExp(), window.PassNeedExp());
  headerExp->SetText(expText);
  // Centres the text on the bar: a bar 200 wide puts it 100 right of the bar's left edge.
  headerExp->SetPosition(HeaderBarX() + barW / 2, HeaderTextY);

  const ScrollView* list = window.TaskScroll().get();
  taskArea->Refresh(list);
  taskRows->Begin();
  if (list != nullptr) {
    const auto m = static_cast<int32_t>(window.Tasks().size());
    for (int32_t k = 0; k < m; ++k) {
      if (list->IsItemVisible(k)) taskRows->Next()->Set(window, k, TaskRowTop(k), list->width);
    }
  }
  taskRows->End();
}

void UguiBattlePassView::RunFrameLogic(BattlePassWindow& window) {
  window.RunFrameLogic();
}

// Needs BuildContent to have run, since the pools and the button are dereferenced without a check.
void UguiBattlePassView::PaintContentIslands(BattlePassWindow&) {
  for (int32_t i = 0; i < columns->Count(); ++i) (*columns)[static_cast<size_t>(i)]->PaintIslands();
  vipButton->Repaint();
  for (int32_t k = 0; k < taskRows->Count(); ++k) (*taskRows)[static_cast<size_t>(k)]->Repaint();
}

}  // namespace Nuvero::Game
