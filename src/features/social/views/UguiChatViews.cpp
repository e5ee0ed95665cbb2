/*
 * Fills the chat filter window's panel with its two headings. BuildContent creates them as labels
 * and RefreshContent sets their captions, so building has to come first: the pointers are null
 * until then.
 */
#include "features/social/views/UguiChatViews.h"

#include "data/Caption.h"

namespace Nuvero::Game {

using Localization::Caption;

void UguiChatFilterWindowView::BuildContent(Node* content) {
  channelsLabel = WhiteText(content, "channelsLabel", LabelX, ChannelsY, UguiDraw::AlignLeft);
  optimalLabel = WhiteText(content, "optimalLabel", LabelX, OptimalY, UguiDraw::AlignLeft);
}

void UguiChatFilterWindowView::RefreshContent(ChatFilterWindow&) {
  channelsLabel->SetText(Caption::chooseGeneralChannelMessageTypes);
  optimalLabel->SetText(Caption::optimalSettingsLabel);
}

}  // namespace Nuvero::Game
