/*
 * Shows a server message as a scrolling table of clans with a join button per row, and provides
 * the form that creates a clan. The list constructor parses the message into `clans`, then builds
 * one button and one touch view per entry, so a single row index is valid in all three vectors and
 * in the list view. That index travels inside the action id for a join press, and inside the
 * OptionList for the row menu. Changing the order or size of one vector alone would make a press
 * act on the wrong clan.
 */
#include "features/social/ClanListWindows.h"

#include <exception>
#include <stdexcept>

#include "audio/SoundManager.h"
#include "core/DecimalParser.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Task.h"
#include "features/social/ChatWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t RowColor = static_cast<int32_t>(0xFFC8FF87u);
constexpr int32_t SelectionColor = 0xC8722A;
constexpr int32_t HeaderFill = -11;
constexpr int32_t FrameCorner = 55;
constexpr int32_t FrameEdge = 56;
constexpr int32_t HeaderTextY = -15;
constexpr int32_t RowTextY = 8;
// The list is 315 - 2 * 4 = 307 wide, so the highlight ends at 257, just short of the join buttons
// at 261.
constexpr int32_t SelectionRightGap = 50;
constexpr int32_t ScrollBarOffsetX = -15;
constexpr int32_t ScrollBarOffsetY = -10;
// Column centres relative to the list's left edge. Rows draw text at the first four; the fifth
// heads the join buttons, which span 261 to 298 and so have their middle at about 279.
constexpr int32_t HeaderCenters[] = {40, 90, 158, 224, 279};
constexpr int32_t AlignCenter = 2;

// Runs a handler and logs a std::exception instead of letting it reach the caller. The rest of the
// body after the throw is skipped; other exception types pass through.
template <typename Body>
void Swallowed(const char* where, Body body) {
  try {
    body();
  } catch (const std::exception& error) {
    Utils::Println(error, where);
  }
}

}  // namespace

ClanListWindow::ClanListWindow(MainScreen* ownerScreen, Message& msg) : FeatureWindow(ownerScreen) {
  hasFooterBar = false;
  try {
    // The order matters: the controls take their width from the window size and their number from
    // the clans read. If reading throws, listView stays null, which is why the other methods test
    // it first.
    SetWindowSize(Width, Height);
    ReadClans(msg);
    CreateListControls();
  } catch (const std::exception& error) {
    Utils::Println(error, "ClanListWindow");
  }
}

void ClanListWindow::ReadClans(Message& msg) {
  const int32_t count = msg.ReadShort();
  if (count < 0) throw std::length_error("negative clan count");
  // Checked before reserve, so a false count cannot ask for memory the message could never fill. A
  // count of 10 with 150 bytes left is refused, since 10 * 20 = 200 are needed.
  if (static_cast<int64_t>(count) * MinEntryBytes > msg.Available())
    throw std::length_error("clan count " + std::to_string(count) + " beyond the bytes left");
  clans.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    RankingEntry clan;
    clan.rank = i + 1;
    // These reads must keep the order of the payload. `name` receives the leader and `clanName`
    // the clan; `primaryValue` and `secondaryValue` are the member count and its limit.
    clan.name = msg.ReadUTF();
    clan.level = msg.ReadInt();
    clan.levelPercent = DecimalParser::ToText(msg.ReadInt()) + u"%";
    clan.primaryValue = msg.ReadInt();
    clan.secondaryValue = msg.ReadInt();
    clan.clanName = msg.ReadUTF();
    clans.push_back(std::move(clan));
  }
  // The count check assumes empty strings, so longer names can still run out of bytes. That is
  // only logged, and the entries read so far stay in the list.
  if (msg.RanPastEnd()) Utils::Println("[Nuvero-Social] clan list ran past its end");
}

void ClanListWindow::CreateListControls() {
  const auto count = static_cast<int32_t>(clans.size());
  // ListHeight 154 over RowHeight 22 shows seven rows at a time.
  listView = std::make_shared<ScrollView>(1, ListX, GetContentTop() + ListTopGap, width - 2 * ListX,
                                          ListHeight, RowHeight, count);
  for (int32_t i = 0; i < count; ++i) {
    auto button =
        std::make_shared<Button>(JoinButtonX, i * RowHeight, JoinButtonWidth, JoinButtonHeight,
                                 Caption::requestJoinButton, this, FirstJoinAction + i, JoinButtonStyle);
    // The touch view below copies this size, so it has to be set first.
    button->width = JoinButtonWidth;
    button->height = JoinButtonHeight;
    // A one-item view that tracks presses on the button and is linked to the list. Its position
    // here is relative to the list; CreateTouchRegions replaces it with the scrolled window
    // position.
    joinButtonViews.push_back(std::make_shared<NestedScrollView>(
        1, button->cx, button->cy, button->width, button->height, button->height, 1, listView.get()));
    joinButtons.push_back(std::move(button));
  }
}

std::u16string ClanListWindow::LevelText(const RankingEntry& clan) {
  return DecimalParser::ToText(clan.level) + u"+" + clan.levelPercent;
}

std::u16string ClanListWindow::MembersText(const RankingEntry& clan) {
  return DecimalParser::ToText(clan.primaryValue) + u"/" + DecimalParser::ToText(clan.secondaryValue);
}

void ClanListWindow::Update() {
  if (listView) listView->UpdateScroll();
  for (size_t i = 0; i < joinButtons.size() && i < joinButtonViews.size(); ++i) {
    joinButtonViews[i]->UpdateScroll();
    joinButtons[i]->Update();
    // The button does not see the touch itself, so its pressed look is taken from its view, after
    // that view has been updated.
    joinButtons[i]->forcePressed = joinButtonViews[i]->pressedIndex >= 0;
  }
  const auto game = GameScreen::GetInstanceOrNull();
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  if (game && pointer && game->taskId == TutorialTaskId && game->idStep == 0) {
    // Set again on every update while the tutorial step lasts, so the pointer keeps to the
    // window's top right corner, 5 in from each edge.
    pointer->PointTo(cx + width - 5, cy + 5);
    pointer->isVisible = true;
  }
}

void ClanListWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  if (!listView) return;
  const ScrollView& view = *listView;
  for (size_t i = 0; i < joinButtons.size() && i < joinButtonViews.size(); ++i) {
    const Button& button = *joinButtons[i];
    const int32_t x = view.cx + button.cx;
    // Converts from list content to window coordinates. With scrollOffset 22, the button of row 3
    // at y 66 lies 44 below the top of the list.
    const int32_t y = view.cy + button.cy - view.scrollOffset;
    // A button must fit entirely in the visible area to be touchable. Unscrolled, row 7 starts at
    // 154 and would end at 172, past the height of 154, so it gets no region.
    const bool inside = x >= view.cx && y >= view.cy && x + button.width <= view.cx + view.width &&
                        y + button.height <= view.cy + view.height;
    if (!inside) continue;
    joinButtonViews[i]->SetXY(x, y);
    regions.push_back(joinButtonViews[i]->CreateRegion(FirstJoinAction + static_cast<int32_t>(i), this));
  }
  // This region covers the join buttons' area as well, and is added after theirs.
  regions.push_back(listView->CreateRegion(RowAction, this));
}

void ClanListWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  const int32_t id = region.actionId;
  if (id >= FirstJoinAction && id <= LastJoinAction) {
    Swallowed("ClanListWindow.OnClick", [&] {
      const auto index = static_cast<size_t>(id - FirstJoinAction);
      // The id range allows for 1000 rows whatever the list holds, so the index is checked against
      // the real size.
      if (index >= clans.size()) return;
      SoundManager::GetInstance().PlayClickSound();
      // Sends the clan's name, not the leader's. If this throws, Close is not reached and the
      // window stays open.
      GameService::RequestJoinClan(clans[index].clanName);
      Close();
    });
    return;
  }
  if (id != RowAction || !listView) return;
  const int32_t row = listView->selectedIndex;
  if (row < 0) return;
  // Drops the menu of an earlier press so that menus do not pile up among the controls.
  if (popup) RemoveControl(popup.get());
  popup = SizedEntity::ShowPopupMenu(
      this, x + MenuOffsetX, y,
      std::make_shared<OptionList>(
          row, std::vector<int32_t>{ViewInfoAction, AddFriendAction, PrivateChatAction},
          std::vector<std::u16string>{Caption::viewInfo, Caption::addFriend, Caption::privateChat}));
  if (popup) AddControl(popup);
}

void ClanListWindow::OnAction(int32_t actionId, std::any data, UiComponent*) {
  Swallowed("ClanListWindow.OnAction", [&] {
    // The pointer form of any_cast gives null for another type instead of throwing, so unrelated
    // data is ignored.
    const auto* options = std::any_cast<std::shared_ptr<OptionList>>(&data);
    if (!options || !*options) return;
    const int32_t row = (*options)->actionId;
    if (row < 0 || static_cast<size_t>(row) >= clans.size()) return;
    // The menu actions concern the leader, whose name is in `name`.
    const std::u16string leader = clans[static_cast<size_t>(row)].name;
    switch (actionId) {
      case ViewInfoAction:
        GameScreen::SendViewCharInfo(leader);
        break;
      case AddFriendAction:
        GameScreen::SendAddFriend(leader);
        break;
      case PrivateChatAction:
        ChatWindow::OpenPrivateChat(leader);
        break;
      default:
        break;
    }
  });
}

void ClanListWindow::OnClose() {
  // Wrapped on its own so that a failure in the guide step cannot keep the base class's OnClose
  // from running.
  Swallowed("ClanListWindow.OnClose", [] {
    const auto game = GameScreen::GetInstanceOrNull();
    const auto step = game ? game->GetCurrentStep() : nullptr;
    if (step && step->id == GuidedStepId) GameScreen::OpenFunc(GuidedNextFunction);
  });
  FeatureWindow::OnClose();
}

void ClanListWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::clanList, 2, hasFooterBar);
  if (!listView) return;
  ScrollView& view = *listView;
  // Saved so that each shift below can be undone exactly; the header, the scrolled rows and the
  // scroll bar all start from this origin.
  const int32_t originX = g.translateX, originY = g.translateY;
  g.Translate(view.cx, view.cy);
  // The origin is now the list's top left corner, so the header band takes negative y, from -28 up
  // to the first row at 0.
  PaintFrame(g, 0, -ListTopGap, view.width, ListTopGap, HeaderFill, FrameCorner, FrameEdge, 3, 3);
  const std::u16string headers[] = {Caption::nameHeader, Caption::levelColumn, Caption::member,
                                    Caption::clanLeader, Caption::requestJoinColumn};
  for (size_t i = 0; i < std::size(headers); ++i)
    GameFont::DrawString(GameFont::large, g, headers[i], HeaderCenters[i], HeaderTextY, AlignCenter,
                         HeaderColor);
  TranslateTo(g, originX, originY);
  BeginScrollView(g, view);
  for (size_t i = 0; i < clans.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    // Rows scrolled out of view are skipped, but y still comes from the row number, so the visible
    // ones keep their places.
    if (!view.IsItemVisible(r)) continue;
    const int32_t y = r * RowHeight;
    // Filled before the text, which would otherwise be covered.
    if (r == view.selectedIndex) {
      g.SetColor(SelectionColor);
      g.FillRect(0, y, view.width - SelectionRightGap, RowHeight);
    }
    const RankingEntry& clan = clans[i];
    // Must match the order of the headers above, since both use HeaderCenters by index.
    const std::u16string columns[] = {clan.clanName, LevelText(clan), MembersText(clan), clan.name};
    for (size_t c = 0; c < std::size(columns); ++c)
      GameFont::DrawString(GameFont::regular, g, columns[c], HeaderCenters[c], y + RowTextY, AlignCenter,
                           RowColor);
    if (i < joinButtons.size()) {
      const int32_t rowX = g.translateX, rowY = g.translateY;
      g.Translate(joinButtons[i]->cx, joinButtons[i]->cy);
      joinButtons[i]->Paint(g);
      // Undoes the shift to the button; without it each following row would be drawn further off.
      TranslateTo(g, rowX, rowY);
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  view.PaintScrollBar(g, ScrollBarOffsetX, ScrollBarOffsetY);
}

// ---- Creation -------------------------------------------------------------------

CreateClanWindow::CreateClanWindow(MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  layer = 2;
  hasFooterBar = false;
  SetWindowSize(Width, Height);
  clanNameInput = AddTextBox(60, 40, 100, u"", this, 0, 0);
  clanNameInput->maxLength = NameMaxLength;
  clanTagInput = AddTextBox(60, 65, 100, u"", this, 0, 0);
  clanTagInput->maxLength = TagMaxLength;
  // Hidden, but its text is still the second argument of the creation request.
  clanTagInput->SetHidden(true);
  AddCenterButton(Caption::agree, AgreeAction);
}

void CreateClanWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The base regions make the drag handle; the whole window drags by it.
  std::vector<TouchRegion> base;
  FeatureWindow::CreateTouchRegions(base);
  // Only this region reaches the caller; whatever the base added to the local vector is dropped.
  // The base call has to come first because it sets dragHandle.
  regions.emplace_back(0, 0, 0, width, height, dragHandle, this);
}

void CreateClanWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != AgreeAction) return;
  Swallowed("CreateClanWindow.OnClick", [&] {
    // Nothing is checked here: an empty name is sent as it is, and the form stays open after
    // sending.
    GameService::CreateClan(clanNameInput ? clanNameInput->text : u"",
                            clanTagInput ? clanTagInput->text : u"");
  });
}

void CreateClanWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::foundClan, 2, true);
  GameFont::DrawString(GameFont::regular, g, Caption::clanNameLabel, 10, GetContentTop() + 20, 0, White);
}

}  // namespace Nuvero::Game
