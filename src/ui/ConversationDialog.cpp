#include "ui/ConversationDialog.h"

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);

int32_t TagColor(std::u16string_view name) {
  if (name == u"green") return static_cast<int32_t>(0xFF00FF00u);
  if (name == u"yellow") return static_cast<int32_t>(0xFFFFF600u);
  if (name == u"blue") return static_cast<int32_t>(0xFF00C0FFu);
  if (name == u"red") return static_cast<int32_t>(0xFFFF0000u);
  return White;
}

// Draws one line, switching colour at each "c#name" tag.
void DrawTaggedLine(Graphics& g, const std::u16string& line, int32_t x, int32_t y, int32_t& color) {
  size_t at = 0;
  while (at < line.size()) {
    const size_t tag = line.find(u"c#", at);
    const std::u16string part =
        line.substr(at, tag == std::u16string::npos ? std::u16string::npos : tag - at);
    if (!part.empty()) {
      GameFont::DrawString(GameFont::regular, g, part, x, y, 0, color, Black);
      x += GameFont::GetWidth(GameFont::regular, part);
    }
    if (tag == std::u16string::npos) break;
    size_t end = tag + 2;
    while (end < line.size() && line[end] >= u'a' && line[end] <= u'z') ++end;
    color = TagColor(std::u16string_view(line).substr(tag + 2, end - tag - 2));
    at = end;
  }
}

}  // namespace

ConversationDialog::ConversationDialog(MainScreen* owner, std::vector<ConversationPage> conversation)
    : UiWindow(owner), pages(std::move(conversation)) {
  layer = 4;
  const auto& data = DataCenter::GetInstance();
  SetXY(0, 0);
  SetSize(data.widthScreen, data.heightScreen);
  for (auto& page : pages) {
    if (page.lines.empty()) page.lines = WrapPageText(page.text);
  }
  letterboxBars[0].SetXY(0, 0);
  letterboxBars[0].SetSize(width, TopBarHeight);
  letterboxBars[1].SetXY(0, height - BottomBarHeight);
  letterboxBars[1].SetSize(width, BottomBarHeight);
  ShowPage();
}

std::vector<std::u16string> ConversationDialog::WrapPageText(const std::u16string& text) {
  const int32_t maxWidth = DataCenter::GetInstance().widthScreen - LineWrapMargin;
  std::vector<std::u16string> lines;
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

void ConversationDialog::ShowPage() {
  const ConversationPage* page = CurrentPage();
  lineIndex = page != nullptr ? static_cast<int32_t>(page->lines.size()) : 0;
  charIndex = 0;
}

void ConversationDialog::NextPage() {
  if (++pageIndex >= pages.size()) {
    Close();
    return;
  }
  ShowPage();
}

void ConversationDialog::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  regions.push_back(TouchRegion(NextPageRegion, 0, 0, width, height, nullptr, this));
}

void ConversationDialog::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId == NextPageRegion) NextPage();
}

void ConversationDialog::Paint(Graphics& g) {
  for (const auto& bar : letterboxBars) {
    ResourceUtils::DrawClientIconStretched(g, BarFillIconId, 0, bar.cx, bar.cy, bar.width, bar.height);
  }
  if (pageIndex >= pages.size()) return;
  const auto& page = pages[pageIndex];
  const int32_t boxHeight = 84;
  const int32_t boxY = height - boxHeight - 8;
  const int32_t boxX = 16;
  const int32_t boxWidth = width - 32;
  g.SetColor(0x101828);
  g.FillRect(boxX, boxY, boxWidth, boxHeight);
  g.SetColor(0xC8A060);
  g.DrawRect(boxX, boxY, boxWidth, boxHeight);
  const int32_t textX = boxX + 10 + (page.side == 0 ? 60 : 0);
  int32_t color = White;
  int32_t y = boxY + 8;
  for (const auto& line : page.lines) {
    DrawTaggedLine(g, line, textX, y, color);
    y += 14;
  }
  GameFont::DrawString(GameFont::regular, g, std::u16string(u"▼"), boxX + boxWidth - 14,
                       boxY + boxHeight - 16, 0, White, Black);
}

}  // namespace Nuvero::Game
