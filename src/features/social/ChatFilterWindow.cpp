/*
 * Lets the player choose which channels the general chat tab shows and switch a few voice, sound
 * and chat settings. Channel choices live in ChatLogView's shared filter, which is edited in place
 * and saved through CacheStore; the other boxes read and write GameSettings. The check boxes only
 * mirror these two sources, so code that changes either one calls RefreshCheckBoxes afterwards.
 */
#include "features/social/ChatFilterWindow.h"

#include <any>
#include <exception>
#include <typeinfo>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Keys into GameSettings. Since 0 is a real key, SettingOfBox answers -1 for "no setting" and its
// caller tests for >= 0.
constexpr int32_t MusicSetting = 1;
constexpr int32_t SoundSetting = 0;
constexpr int32_t ChatLagSetting = 16;
constexpr int32_t OwnVoiceSetting = 20;
constexpr int32_t WorldVoiceSetting = 21;
constexpr int32_t ClanVoiceSetting = 22;

// The box number is the label index, the action id and the slot in optionCheckBoxes, so it must
// not change when a box is moved on screen.
struct BoxPlace {
  int32_t box, x, y;
};
// In the order they are added: a left and a right box per row.
constexpr BoxPlace Places[] = {{0, 20, 25},   {4, 135, 25},   {1, 20, 43},   {5, 135, 43},  {2, 20, 61},
                               {6, 135, 61},  {7, 20, 79},    {3, 135, 79},  {8, 20, 118},  {9, 135, 100},
                               {10, 20, 136}, {11, 135, 118}, {12, 20, 154}, {13, 135, 136}};

}  // namespace

int32_t ChatFilterWindow::SettingOfBox(int32_t box) {
  switch (box) {
    case 8:
      return OwnVoiceSetting;
    case 9:
      return ChatLagSetting;
    case 10:
      return WorldVoiceSetting;
    case 11:
      return MusicSetting;
    case 12:
      return ClanVoiceSetting;
    case 13:
      return SoundSetting;
    default:
      return -1;
  }
}

ChatFilterWindow::ChatFilterWindow(int32_t, MainScreen* ownerScreen) : FeatureWindow(ownerScreen) {
  // Above the chat window, which stays open below.
  layer = 2;
  hasFooterBar = false;
  SetWindowSize(250, 200);
  if (const auto button = AddCenterButton(Caption::defaultOption, DefaultAction)) button->cy -= 5;
  // Filled by box number, because Places adds them as 0, 4, 1, 5 and so on, while
  // RefreshCheckBoxes relies on slot i being box i.
  std::vector<std::shared_ptr<CheckBox>> boxes(BoxCount);
  const auto& labels = Caption::chatFilterOptions;
  for (const BoxPlace& place : Places) {
    const auto index = static_cast<size_t>(place.box);
    boxes[index] =
        AddWindowCheckBox(place.x, place.y, index < labels.size() ? labels[index] : u"", place.box);
  }
  // The boxes for clan voice and chat lag are hidden but still exist, so they are refreshed like
  // the others.
  boxes[12]->SetHidden(true);
  boxes[9]->SetHidden(true);
  optionCheckBoxes.assign(boxes.begin(), boxes.end());
  // Comes after the boxes are stored, or the refresh inside would find none to tick.
  LoadChannelFilter();
}

void ChatFilterWindow::ResetChannelFilter() {
  // Each channel's own id is its index; OnAction puts this value back when a channel is ticked
  // again.
  for (size_t k = 0; k < channelIds.size(); ++k) channelIds[k] = static_cast<uint8_t>(k);
  ChatLogView::generalTabChannels = DefaultFilter;
  RefreshCheckBoxes();
}

void ChatFilterWindow::LoadChannelFilter() {
  // Defaults go in first, so a missing entry, one of the wrong size or a failed read leaves a
  // complete filter.
  ResetChannelFilter();
  try {
    const auto stored = CacheStore::Read(FilterKey);
    if (stored && stored->size() == ChatLogView::generalTabChannels.size()) {
      // A byte other than its channel or "hidden" would route the channel's lines as another
      // channel: that channel keeps its default.
      for (size_t k = 0; k < stored->size(); ++k) {
        const uint8_t b = (*stored)[k];
        // Slot 3, for example, takes 3 or ChannelHidden, and a stored 5 is ignored.
        if (b == k || b == ChatLogView::ChannelHidden) ChatLogView::generalTabChannels[k] = b;
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatFilterWindow.LoadChannelFilter");
  }
  RefreshCheckBoxes();
}

void ChatFilterWindow::SaveChannelFilter() {
  const auto& filter = ChatLogView::generalTabChannels;
  CacheStore::Write(FilterKey, std::vector<uint8_t>(filter.begin(), filter.end()));
}

void ChatFilterWindow::RefreshCheckBoxes() {
  try {
    auto& settings = GameSettings::GetInstance();
    for (size_t i = 0; i < optionCheckBoxes.size(); ++i) {
      // The boxes are held weakly, so one that is already gone is skipped.
      const auto box = optionCheckBoxes[i].lock();
      if (!box) continue;
      const auto index = static_cast<int32_t>(i);
      // Read as a signed byte, 128 and above turn negative and mean unticked: 255 becomes -1,
      // while 3 stays 3 and is ticked.
      box->isChecked = index < ChannelBoxes ? static_cast<int8_t>(ChatLogView::generalTabChannels[i]) >= 0
                                            : settings.ReadBoolean(SettingOfBox(index));
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatFilterWindow.RefreshCheckBoxes");
  }
}

void ChatFilterWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  const auto* box = dynamic_cast<CheckBox*>(sender);
  // A check box sender is asked for its own state. Otherwise a bool in data decides, and data of
  // another type or none counts as unticked.
  const bool ticked = box ? box->isChecked : (data.type() == typeid(bool) && std::any_cast<bool>(data));
  if (actionId >= 0 && actionId < ChannelBoxes) {
    const auto k = static_cast<size_t>(actionId);
    ChatLogView::generalTabChannels[k] = ticked ? channelIds[k] : ChatLogView::ChannelHidden;
  } else if (const int32_t setting = SettingOfBox(actionId); setting >= 0) {
    GameSettings::GetInstance().WriteBoolean(setting, ticked);
    // These two also appear on the settings tab and act on the sound manager, so both are told at
    // once.
    if (setting == MusicSetting || setting == SoundSetting) {
      SettingsTab::GetInstance()->RefreshSoundCheckBoxes();
      if (setting == MusicSetting) {
        SoundManager::GetInstance().SetMusicEnabled(ticked);
      } else {
        SoundManager::GetInstance().SetSoundEnabled(ticked);
      }
    }
  } else {
    // An id that is neither a channel nor a setting changes nothing, so nothing is refreshed or
    // saved.
    return;
  }
  RefreshCheckBoxes();
  SaveChannelFilter();
}

void ChatFilterWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != DefaultAction) return;
  auto& settings = GameSettings::GetInstance();
  // The settings are written before ResetChannelFilter, which redraws the ticks from them. Music
  // and sound keep the player's choice.
  settings.WriteBoolean(ChatLagSetting, false);
  settings.WriteBoolean(OwnVoiceSetting, true);
  settings.WriteBoolean(WorldVoiceSetting, false);
  settings.WriteBoolean(ClanVoiceSetting, false);
  ResetChannelFilter();
  SaveChannelFilter();
}

void ChatFilterWindow::Paint(Graphics& g) {
  PaintFrame(g, 0, 0, width, height, 80, 55, 56);
  // This heading stands above the channel boxes, which start at y 25; the one at 105 heads the
  // visible setting boxes from y 118.
  GameFont::DrawString(GameFont::regular, g, std::u16string(Caption::chooseGeneralChannelMessageTypes), 15,
                       15, 0, -1);
  GameFont::DrawString(GameFont::regular, g, std::u16string(Caption::optimalSettingsLabel), 15, 105, 0, -1);
}

void ChatFilterWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The base's regions make the drag handle; one region over the whole window drags it instead.
  std::vector<TouchRegion> base;
  FeatureWindow::CreateTouchRegions(base);
  // dragHandle is read here, so the base call has to come first. Its own regions are dropped with
  // the local list.
  regions.emplace_back(0, 0, 0, int32_t{width}, int32_t{height}, dragHandle, this);
}

}  // namespace Nuvero::Game
