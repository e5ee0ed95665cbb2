/*
 * Shows who wounded the player and the prompt to choose an action, as two centred labels.
 * BuildContent creates the labels, and RefreshContent then sets their text and places both at half
 * the window's width. The killer's name comes from GameScreen, and the joined sentence is cached
 * so that a refresh with the same name and captions builds no new string.
 */
#include "views/UguiDeathWindowView.h"

#include "data/Caption.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

using Localization::Caption;

// Constructor and destructor are defined here because the header only forward-declares
// UguiDialogsLabel, and unique_ptr needs the complete type to delete it.
UguiDeathWindowView::UguiDeathWindowView() = default;
UguiDeathWindowView::~UguiDeathWindowView() = default;

void UguiDeathWindowView::RefreshChrome(DeathWindow&) {
  SetFrame(Caption::chatReminder, TitleCenter);
}

void UguiDeathWindowView::BuildContent(Node* content) {
  wounded = std::make_unique<UguiDialogsLabel>(content, "wounded", GameFont::regular, UguiDraw::AlignCenter,
                                               TextColor);
  chooseAction = std::make_unique<UguiDialogsLabel>(content, "chooseAction", GameFont::regular,
                                                    UguiDraw::AlignCenter, TextColor);
}

// With a killer's name set, this returns the cached sentence, which is current only once
// RefreshContent has run for that name.
const std::u16string& UguiDeathWindowView::WoundedText() const {
  return GameScreen::killerName.empty() ? Caption::youWereWounded : woundedByText;
}

void UguiDeathWindowView::RefreshContent(DeathWindow& window) {
  const std::u16string& killer = GameScreen::killerName;
  if (!killer.empty() && (killer != appliedKiller || Caption::youWereWoundedByPrefix != appliedPrefix ||
                          Caption::woundedBySuffix != appliedSuffix)) {
    appliedKiller = killer;
    appliedPrefix = Caption::youWereWoundedByPrefix;
    appliedSuffix = Caption::woundedBySuffix;
    woundedByText = appliedPrefix + appliedKiller + appliedSuffix;
  }
  wounded->Set(WoundedText(), window.width / 2, WoundedY);
  chooseAction->Set(Caption::chooseActionToContinue, window.width / 2, ChooseActionY);
}

}  // namespace Nuvero::Game
