/*
 * Reads a reward event from a message and lays it out as text lines with item slots between them.
 * Read groups the items into tiers, and BuildDetail turns the event into lines and notes where the
 * tiers begin. PaintDetail and AddItemRegions both take slot positions from SlotTop and that line
 * number, so the touch areas match the painted slots as long as both are given the same Detail.
 */
#include "features/events/EventInfoRecord.h"

#include <utility>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t LineX = 2;
constexpr int32_t LineTextY = 6;
constexpr int32_t SlotX = 4;

}  // namespace

std::shared_ptr<EventInfo> EventInfoRecord::Read(Message& msg, const char* reader) {
  auto info = std::make_shared<EventInfo>();
  info->texts[0] = msg.ReadUTF();
  info->texts[1] = msg.ReadUTF();
  info->startTime = msg.ReadLong();
  info->endTime = msg.ReadLong();
  const int32_t count = msg.ReadByte();
  // Ten rewards need at least 40 bytes, so with 39 left the event is dropped before any item is
  // read. This also bounds the reserve and the loop below.
  if (count < 0 || count * MinRewardBytes > msg.Available()) {
    Utils::Println(std::string(reader) + ": " + std::to_string(count) + " reward items announced, " +
                   std::to_string(msg.Available()) + " bytes left; the event is dropped");
    return nullptr;
  }
  info->itemTierLabels.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto label = TextUtils::Trim(msg.ReadUTF());
    auto item = std::make_shared<Item>();
    item->Read(msg);
    // Copied here because the next call moves the label away. This list has one label per item in
    // arrival order, while tierLabels holds each label once.
    info->itemTierLabels.push_back(label);
    AddToTier(*info, std::move(label), std::move(item));
  }
  // Overrunning the end is only logged, and the event is still returned with what was read.
  if (msg.RanPastEnd()) Utils::Println(std::string(reader) + ": the message ends inside an event");
  return info;
}

void EventInfoRecord::AddToTier(EventInfo& info, std::u16string label, std::shared_ptr<Item> item) {
  size_t tier = 0;
  while (tier < info.tierLabels.size() && info.tierLabels[tier] != label) ++tier;
  // tierLabels and tierItems grow together, so one index fits both. Items labelled A, B, A give
  // tier A the first and third item and tier B the second.
  if (tier == info.tierLabels.size()) {
    info.tierLabels.push_back(std::move(label));
    info.tierItems.emplace_back();
  }
  info.tierItems[tier].push_back(std::move(item));
}

EventInfoRecord::Detail EventInfoRecord::BuildDetail(const EventInfo& info, int32_t maxWidth) {
  Detail detail;
  const auto time = info.GetTimeText();
  if (!time.empty()) detail.lines.push_back(u"c#yellow" + time);
  // The separator is a backslash followed by the letter n, two characters in the text, and not a
  // line break.
  for (const auto& part : Utils::Split(info.texts[1], u"\\n")) {
    for (auto& line : GameFont::WrapWords(GameFont::regular, part, maxWidth))
      detail.lines.push_back(std::move(line));
  }
  detail.lines.push_back(u"c#blue" + Caption::rewardPrefix);
  // Taken after the heading is added, so it is the index of the first tier label: a time line, two
  // description lines and the heading give 4.
  detail.firstRewardLine = static_cast<int32_t>(detail.lines.size());
  for (const auto& label : info.tierLabels) {
    detail.lines.push_back(u"c#cyan- " + label);
    // Two empty lines of 15 make room for slots 28 high.
    detail.lines.emplace_back();
    detail.lines.emplace_back();
  }
  return detail;
}

void EventInfoRecord::AddItemRegions(std::vector<TouchRegion>& regions,
                                     const std::shared_ptr<ScrollView>& view, const EventInfo& info,
                                     int32_t firstRewardLine, UiComponent* owner) {
  if (!view) return;
  for (size_t t = 0; t < info.tierItems.size(); ++t) {
    const int32_t tier = static_cast<int32_t>(t);
    if (!view->IsItemVisible(LinesPerTier * tier + firstRewardLine + LinesPerTier)) continue;
    const int32_t top = view->cy + SlotTop(tier, firstRewardLine) - view->scrollOffset;
    for (size_t k = 0; k < info.tierItems[t].size(); ++k) {
      const int32_t left = view->cx + SlotX + SlotStep * static_cast<int32_t>(k);
      // The region carries the item itself, so a click handler need not work out tier and slot
      // again.
      regions.emplace_back(ItemAction, left, top, left + SlotSize, top + SlotSize, view, owner,
                           std::any(info.tierItems[t][k]));
    }
  }
}

void EventInfoRecord::PaintDetail(Graphics& g, const Detail& detail, const EventInfo& info,
                                  const std::shared_ptr<Item>& selected) {
  for (size_t i = 0; i < detail.lines.size(); ++i) {
    // Skipped lines still count in i, which keeps the later ones clear of the slots.
    if (detail.lines[i].empty()) continue;
    GameFont::DrawRichString(GameFont::regular, g, detail.lines[i], LineX,
                             LineHeight * static_cast<int32_t>(i) + LineTextY, 0, White, 0);
  }
  for (size_t t = 0; t < info.tierItems.size(); ++t) {
    const int32_t top = SlotTop(static_cast<int32_t>(t), detail.firstRewardLine);
    for (size_t k = 0; k < info.tierItems[t].size(); ++k) {
      const auto& item = info.tierItems[t][k];
      // Compares pointers, so of two equal items only the chosen one is highlighted; the first
      // test keeps an empty slot from matching when nothing is selected.
      SizedEntity::PaintItemSlotAlt(g, SlotX + SlotStep * static_cast<int32_t>(k), top, item,
                                    item && item == selected);
    }
  }
}

}  // namespace Nuvero::Game
