#include "ui/ScreenNotice.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/ResourceUtils.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game {

void ScreenNoticeChannel::AddMessage(const std::u16string& text, std::shared_ptr<GameFont> font,
                                     int32_t color) {
  if (!font) font = GameFont::regular;
  for (size_t i = 0; i < queue.size(); ++i) {
    const ScreenNoticeEntry& e = queue[i];
    if (e.font != font || e.color != color || e.text.size() > MaxMergedLength) continue;
    if (e.text.find(text) == std::u16string::npos) continue;
    // Already queued: a repeat of the entry on show keeps it up for a full duration again.
    if (i == 0) ShowNext();
    return;
  }
  if (queue.size() >= MaxQueued) {
    if (current == &queue.front()) current = nullptr;
    queue.pop_front();
  }
  queue.push_back(ScreenNoticeEntry{text, std::move(font), InitialDuration, color});
}

void ScreenNoticeChannel::ShowNext() {
  timer = 0;
  if (queue.empty()) {
    current = nullptr;
    return;
  }
  current = &queue.front();
  const auto& data = DataCenter::GetInstance();
  const auto& font = current->font;
  const int32_t maxWidth = std::max(1, MaxWidth(data.widthScreen));
  SetSize(std::min(GameFont::GetWidth(font, current->text), maxWidth), height);
  lines = GameFont::WrapTextToArray(font, current->text, std::max<int32_t>(1, width));
  queue.front().duration =
      std::max<int32_t>(80, DurationPerLine() * static_cast<int32_t>(std::max<size_t>(1, lines.size())));
  Place(GameFont::GetLineHeight(font), data.widthScreen, data.heightScreen);
}

void ScreenNoticeChannel::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight * static_cast<int32_t>(lines.size()));
  SetXY((screenWidth - width) / 2, cy);
}

void ScreenNoticeChannel::Update() {
  try {
    if (current == nullptr) {
      if (queue.empty()) return;
      ShowNext();
    }
    ++timer;
    if (timer >= current->duration) {
      current = nullptr;
      queue.pop_front();
      lines.clear();
    }
  } catch (const std::exception&) {
    // The next tick goes on.
  }
}

void ScreenNoticeChannel::Clear() {
  current = nullptr;
  queue.clear();
  lines.clear();
  timer = 0;
}

void ScreenNoticeChannel::Paint(Graphics& g) {
  if (current == nullptr) return;
  const int32_t oldX = g.translateX;
  const int32_t oldY = g.translateY;
  try {
    TranslateTo(g, cx, cy);
    PaintEntry(g);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  TranslateTo(g, oldX, oldY);
}

void ScreenNoticeChannel::PaintEntry(Graphics& g) {
  PaintCentredLines(g);
}

void ScreenNoticeChannel::PaintCentredLines(Graphics& g) {
  const int32_t h = GameFont::GetLineHeight(current->font);
  const int32_t n = static_cast<int32_t>(lines.size());
  for (int32_t i = 0; i < n; ++i) {
    GameFont::DrawString(current->font, g, lines[static_cast<size_t>(i)], width / 2,
                         height / 2 - (h * n) / 2 - 1 + h / 2 + h * i, 2, current->color);
  }
}

void ScreenNoticeChannel::PaintClippedLines(Graphics& g, bool rich) {
  const int32_t h = GameFont::GetLineHeight(current->font);
  constexpr auto border = static_cast<int32_t>(0xFF000000u);
  g.SetClip(0, 0, width, height);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t y = (h + 2) * static_cast<int32_t>(i) + h / 2 + 2;
    if (rich) {
      GameFont::DrawRichString(current->font, g, lines[i], width / 2, y, 2, current->color, border);
    } else {
      GameFont::DrawString(current->font, g, lines[i], width / 2, y, 2, current->color, border);
    }
  }
  g.ResetClip();
}

// ---- Toast ------------------------------------------------------------------------

void ToastMessage::Update() {
  if (clearRequested) {
    clearRequested = false;
    Clear();
    return;
  }
  ScreenNoticeChannel::Update();
}

void ToastMessage::Place(int32_t lineHeight, int32_t screenWidth, int32_t screenHeight) {
  SetSize(width, lineHeight * static_cast<int32_t>(lines.size()));
  SetXY((screenWidth - width) / 2, screenHeight - height - 68);
}

void ToastMessage::PaintEntry(Graphics& g) {
  PaintFrame(g, -10, -8, width + 20, height + 16, -18, 55, 56);
  PaintCentredLines(g);
}

// ---- Top notice -------------------------------------------------------------------

void TopNotice::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight + 3);
  SetXY((screenWidth - width) / 2, 41);
}

void TopNotice::PaintEntry(Graphics& g) {
  PaintClippedLines(g, false);
}

// ---- Map name ---------------------------------------------------------------------

void MapNameBanner::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight * static_cast<int32_t>(lines.size()));
  SetXY((screenWidth - width) / 2, 10);
}

void MapNameBanner::PaintEntry(Graphics& g) {
  PaintFrame(g, -10, -8, width + 20, height + 16, -10, 55, 56);
  PaintFrame(g, -10, -8, width + 20, height + 16, 24, 55, 56);
  PaintCentredLines(g);
}

// ---- World chat -------------------------------------------------------------------

void WorldChatBanner::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight + 3);
  SetXY((screenWidth - width) / 2, 50);
}

void WorldChatBanner::PaintEntry(Graphics& g) {
  ResourceUtils::DrawClientIconStretched(g, StripIconId, 0, -2, 0, width, height + 4);
  PaintClippedLines(g, true);
}

}  // namespace Nuvero::Game
