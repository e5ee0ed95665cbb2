/*
 * Runs a paged talk as a small state machine driven by Update and by taps. Update slides the bars,
 * starts page 0, types the current line and then decides which buttons show; TapPage completes or
 * turns the page. Both share pageIndex, lineIndex and charIndex, and Paint only reads them. A
 * lineIndex equal to the page's line count means the page is complete, which is what the quest
 * buttons wait for. Results leave through gameHooks, a static set shared by all dialogs.
 */
#include "ui/ConversationDialog.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/SpriteFrame.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/TextTag.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t ButtonStyle = 15;
constexpr int32_t TextColor = -1;
constexpr int32_t TextBorder = static_cast<int32_t>(0xFF000000u);
constexpr int32_t BoxFill = 0x0E141F;
constexpr int32_t BoxOutline = 0x425268;
constexpr int32_t BoxInnerOutline = 0x826945;
constexpr int32_t LineStep = 14;
constexpr float PortraitScale = 1.6F;
constexpr int32_t PortraitAnchor = 33;

// Replaces characters one for one, so an offset found in the lowered copy also fits the original
// line.
std::u16string LowerAscii(std::u16string text) {
  for (auto& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

std::shared_ptr<Button> QuestButton(UiContainer* owner, int32_t x, int32_t y, int32_t w,
                                    const std::u16string& label, int32_t action) {
  auto button = std::make_shared<Button>(x, y, 0, 0, label, owner, action, ButtonStyle);
  button->SetSize(w, button->height);
  button->isHidden = true;
  owner->AddControl(button);
  return button;
}

bool Inside(const Button& button, int32_t x, int32_t y) {
  return !button.isHidden && x >= button.cx && x < button.cx + button.width && y >= button.cy &&
         y < button.cy + button.height;
}

}  // namespace

// The tweens are built on pointers to letterboxBars, which the class declares before barAnims; a
// copied or moved dialog would have tweens that still point at the old bars.
ConversationDialog::ConversationDialog(MainScreen* owner, std::vector<ConversationPage> conversation,
                                       int32_t talkStep)
    : UiWindow(owner),
      pages(std::move(conversation)),
      barAnims{ValueTween(&letterboxBars[0], ValueTween::PropertyY, 0),
               ValueTween(&letterboxBars[1], ValueTween::PropertyY,
                          DataCenter::GetInstance().heightScreen - BottomBarHeight)},
      stepIndex(talkStep) {
  const auto& data = DataCenter::GetInstance();
  SetXY(0, 0);
  SetSize(data.widthScreen, data.heightScreen);
  for (auto& page : pages) {
    if (page.lines.empty()) page.lines = WrapPageText(page.text);
  }
  // At a screen height of 320 the top bar slides from y = -30 to 0 and the bottom bar from 320,
  // just off screen, to 220.
  letterboxBars[0].SetXY(0, 20 - TopBarHeight);
  letterboxBars[0].SetSize(width, TopBarHeight);
  letterboxBars[1].SetXY(0, height);
  letterboxBars[1].SetSize(width, BottomBarHeight);
  const int32_t middle = width / 2;
  const int32_t buttonY = height - 28;
  // This button overlaps the place of the other two, which works because UpdateButtons shows
  // either it or that pair.
  completeButton = QuestButton(this, middle - 33, buttonY, 66, Caption::completeQuest, CompleteAction);
  acceptButton = QuestButton(this, middle - 55, buttonY, 50, Caption::acceptQuest, AcceptAction);
  skipButton = QuestButton(this, middle + 5, buttonY, 50, Caption::questDialogCancel, SkipAction);
  skipButton->SetSize(50, acceptButton->height);
}

std::vector<std::u16string> ConversationDialog::WrapPageText(const std::u16string& text) {
  const int32_t maxWidth = DataCenter::GetInstance().widthScreen - LineWrapMargin;
  std::vector<std::u16string> lines;
  // The <= gives an empty text, or one that ends in a line break, a last pass with an empty
  // paragraph.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = text.find(u'\n', start);
    const std::u16string paragraph =
        text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
    for (auto& line : GameFont::WrapText(GameFont::regular, paragraph, maxWidth))
      lines.push_back(std::move(line));
    if (end == std::u16string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Each pass looks for a code after the last one found, until none is left, so codeEnd holds the
// end of the last. With count 10 in a long line, a two-character code at offset 9 gives 11, one at
// 15 gives 17, and one at 4 leaves 10.
int32_t ConversationDialog::SkipPastMarkup(const std::u16string& line, int32_t count) {
  const size_t window = std::min(line.size(), static_cast<size_t>(std::max(count, 0)) + CharsPerTick);
  const std::u16string typed = LowerAscii(line.substr(0, window));
  size_t from = 0;
  size_t codeEnd = 0;
  bool found = true;
  while (found && from < typed.size()) {
    found = false;
    for (const auto& tag : TextTag::allTags()) {
      // An empty code would match at from without moving it, and the loop would never end.
      if (tag.code.empty()) continue;
      const size_t at = typed.find(tag.code, from);
      if (at == std::u16string::npos) continue;
      codeEnd = at + tag.code.size();
      from = codeEnd;
      found = true;
      break;
    }
  }
  return codeEnd > static_cast<size_t>(count) ? static_cast<int32_t>(codeEnd) : count;
}

bool ConversationDialog::BarsMoving() const {
  return std::any_of(barAnims.begin(), barAnims.end(), [](const ValueTween& t) { return t.IsRunning(); });
}

void ConversationDialog::TypeCurrentPage() {
  const ConversationPage* page = CurrentPage();
  if (page == nullptr || lineIndex < 0 || static_cast<size_t>(lineIndex) >= page->lines.size()) return;
  const std::u16string& line = page->lines[static_cast<size_t>(lineIndex)];
  // A 25-character line without markup stops at 10 and 20, then the third tick passes its end and
  // moves to the next line; an empty line takes one tick.
  charIndex += CharsPerTick;
  if (charIndex < static_cast<int32_t>(line.size())) {
    pageFullyShown = false;
    charIndex = SkipPastMarkup(line, charIndex);
    return;
  }
  charIndex = 0;
  ++lineIndex;
  pageFullyShown = static_cast<size_t>(lineIndex) == page->lines.size();
}

void ConversationDialog::UpdateButtons() {
  const bool wasShown[] = {!acceptButton->isHidden, !skipButton->isHidden, !completeButton->isHidden};
  acceptButton->isHidden = skipButton->isHidden = completeButton->isHidden = true;
  const ConversationPage* page = CurrentPage();
  if (!BarsMoving() && IsLastPage() && page != nullptr &&
      static_cast<size_t>(lineIndex) == page->lines.size()) {
    if (stepIndex == QuestOffer) acceptButton->isHidden = skipButton->isHidden = false;
    if (stepIndex == QuestHandIn) completeButton->isHidden = false;
  }
  // wasShown has the opposite sense of isHidden, so equal values mean that the button changed; the
  // regions are rebuilt only then.
  if (wasShown[0] == acceptButton->isHidden || wasShown[1] == skipButton->isHidden ||
      wasShown[2] == completeButton->isHidden)
    RebuildTouchRegions();
}

void ConversationDialog::Update() {
  if (closed) return;
  int32_t running = 0;
  for (auto& tween : barAnims) {
    tween.Update();
    if (tween.IsRunning()) ++running;
  }
  // With no pages at all, pageIndex goes from -1 to 0 below, and the next tick that finds both
  // bars at rest closes the dialog.
  if (running == 0 && pageIndex >= static_cast<int32_t>(pages.size())) {
    Close();
    return;
  }
  // One bar may still be moving when the first page starts to type; the buttons wait for both.
  if (running <= 1 && pageIndex < 0) pageIndex = 0;
  TypeCurrentPage();
  UpdateButtons();
  auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // The pointer is hidden again on each tick, so the hook has to show it every time it is wanted.
  if (pointer) pointer->isVisible = false;
  if (gameHooks.pointTutorial) gameHooks.pointTutorial(*this);
}

void ConversationDialog::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  for (const auto* button : {acceptButton.get(), skipButton.get(), completeButton.get()}) {
    if (button->isHidden) continue;
    regions.push_back(TouchRegion(button->actionId, button->cx, button->cy, button->cx + button->width,
                                  button->cy + button->height, nullptr, this));
  }
  // This region covers the buttons too, which is why OnClick tests the tap point against them.
  regions.push_back(TouchRegion(NextPageRegion, 0, 0, width, height, nullptr, this));
}

void ConversationDialog::TapPage() {
  const ConversationPage* page = CurrentPage();
  if (page == nullptr) return;
  const auto lineCount = static_cast<int32_t>(page->lines.size());
  // The last line counts as typed once charIndex is within one character of its end: of 30
  // characters, 20 is still typing and 29 is not. A page without lines fails both tests and is
  // turned at once.
  const bool typing =
      lineIndex < lineCount - 1 ||
      (lineIndex == lineCount - 1 &&
       charIndex < static_cast<int32_t>(page->lines[static_cast<size_t>(lineIndex)].size()) - 1);
  if (typing) {
    pageFullyShown = true;
    charIndex = 0;
    lineIndex = lineCount;
    return;
  }
  // An offer or hand-in stays on its last page, so that it ends with a button and not with a stray
  // tap.
  if (IsLastPage() && (stepIndex == QuestOffer || stepIndex == QuestHandIn)) return;
  ++pageIndex;
  charIndex = 0;
  lineIndex = 0;
  pageFullyShown = false;
  if (pageIndex >= static_cast<int32_t>(pages.size())) Close();
}

void ConversationDialog::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  int32_t action = region.actionId;
  if (action == NextPageRegion) {
    for (const auto* button : {acceptButton.get(), skipButton.get(), completeButton.get()}) {
      if (Inside(*button, x, y)) {
        action = button->actionId;
        break;
      }
    }
  }
  switch (action) {
    case SkipAction:
      Close();
      break;
    case AcceptAction:
      Close();
      if (gameHooks.acceptQuest) gameHooks.acceptQuest();
      break;
    case CompleteAction:
      Close();
      if (gameHooks.completeQuest) gameHooks.completeQuest();
      break;
    case NextPageRegion:
      TapPage();
      break;
    default:
      break;
  }
}

void ConversationDialog::OnClose() {
  // A talk tells the server once, however often its window is closed.
  if (closed) return;
  // Set before the hooks run, so a hook that closes the dialog again stops at the test above.
  closed = true;
  // Offers, hand-ins and stories have negative indexes and report nothing here; a
  // ServerConversation uses the hook below instead.
  if (stepIndex >= 0 && gameHooks.closeQuestStep) gameHooks.closeQuestStep(stepIndex);
  if (stepIndex == ServerConversation && gameHooks.closeServerConversation) {
    try {
      gameHooks.closeServerConversation();
    } catch (const std::exception&) {
      // The dialog closes whether or not the server hears of it.
    }
  }
}

void ConversationDialog::Paint(Graphics& g) {
  for (const auto& bar : letterboxBars) {
    ResourceUtils::DrawClientIconStretched(g, BarFillIconId, 0, bar.cx, bar.cy, bar.width, bar.height);
  }
  ConversationPage* page = CurrentPage();
  if (page == nullptr) return;
  g.SetColor(BoxFill);
  g.FillRect(10, height - 92, width - 20, 86);
  g.SetColor(BoxOutline);
  g.DrawRect(10, height - 92, width - 20, 86);
  g.SetColor(BoxInnerOutline);
  g.DrawRect(11, height - 91, width - 22, 84);
  int32_t textX = width / 2;
  int32_t align = 2;
  // The text keeps 90 pixels from the speaker's edge to leave room for the portrait; a side other
  // than 0 or 1 stays centred and has no portrait.
  if (page->side == 0) {
    textX = cx + 90;
    align = 0;
  } else if (page->side == 1) {
    textX = width - 90;
    align = 1;
  }
  if (page->side == 0 || page->side == 1) PaintPortrait(g, *page);
  // On a complete page lineIndex equals the line count, so the size test ends the loop and each
  // line is drawn whole.
  for (int32_t i = 0; i <= lineIndex && static_cast<size_t>(i) < page->lines.size(); ++i) {
    const std::u16string& line = page->lines[static_cast<size_t>(i)];
    const std::u16string shown = i == lineIndex
                                     ? line.substr(0, static_cast<size_t>(std::clamp<int32_t>(
                                                          charIndex, 0, static_cast<int32_t>(line.size()))))
                                     : line;
    GameFont::DrawRichString(GameFont::regular, g, shown, textX, height - 70 + LineStep * i, align, TextColor,
                             TextBorder);
  }
}

void ConversationDialog::PaintPortrait(Graphics& g, ConversationPage& page) {
  const bool left = page.side == 0;
  const int32_t x = left ? cx + 50 : width - 50;
  const int32_t foot = height - 20;
  // Character parts take precedence: when they are present the NPC frame is not tried, even if no
  // paintBody hook is set.
  if (page.charParts.has_value()) {
    if (gameHooks.paintBody) gameHooks.paintBody(g, x, foot, *page.charParts, !left);
    return;
  }
  if (!page.npcFrame) return;
  for (const auto& part : page.npcFrame->parts) {
    // Offsets grow with the picture and lose their fraction: 7 becomes 11. On the left dx is
    // subtracted and the angle mirrored; the two must change together or the parts no longer fit
    // each other.
    const auto dx = static_cast<int32_t>(static_cast<float>(part.offsetX) * PortraitScale);
    const auto dy = static_cast<int32_t>(static_cast<float>(part.offsetY) * PortraitScale);
    const int32_t angle =
        left ? Utils::GetMirroredTransformAngle(part.transform) : Utils::GetTransformAngle(part.transform);
    IconManager::DrawCharIconScaled(&g, part.imageId, angle, left ? x - dx : x + dx, foot + dy,
                                    PortraitAnchor, PortraitScale);
  }
}

}  // namespace Nuvero::Game
