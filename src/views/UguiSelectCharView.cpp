/*
 * Shows character selection and creation by copying the screen's state into retained icons and
 * labels. BuildView makes the layers and empty pools; Refresh and PaintIslands both run Sync,
 * which switches the layers and updates those in use. Pooled icons, labels and decorations are
 * created on first need, then reused, and hidden when surplus. PaintIslands also redraws the
 * scenery and the figures, so BuildView must have made both islands before it runs. The reveal
 * frame and the viewport size are cached, and BuildView resets these caches together with the
 * nodes.
 */
#include "views/UguiSelectCharView.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "screens/ScreenAnimation.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiMath.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiSelectCharView::SlotDecoration::SlotDecoration(Node* parent, int32_t index)
    : group(UguiDraw::Group(parent, "slot" + std::to_string(index), 0, 0)),
      name(std::make_unique<UguiScreenLabel>(group, "name", GameFont::large, UguiDraw::AlignCenter,
                                             WhiteColor)),
      level(std::make_unique<UguiScreenLabel>(group, "level", GameFont::regular, UguiDraw::AlignCenter,
                                              LevelColor)),
      shadow(std::make_unique<UguiScreenIcon>(group, "shadow", ShadowIconId, 0, UguiDraw::AnchorCenter)),
      emptyIcon(
          std::make_unique<UguiScreenIcon>(group, "emptyIcon", EmptySlotIconId, 0, UguiDraw::AnchorCenter)),
      emptyLabel(std::make_unique<UguiScreenLabel>(group, "emptyLabel", GameFont::large,
                                                   UguiDraw::AlignCenter, WhiteColor)) {}

// False for a null entry or a slot without a character, so callers can pass an empty position
// directly. Slot decorations and the preview shadow both depend on it, which keeps them from
// showing before the figure stands.
bool UguiSelectCharView::HasAppeared(const CharSlot* entry) {
  // A slot without an appear effect (none can be made) stands at once.
  return entry != nullptr && entry->character && entry->hasAppeared &&
         (!entry->appearEffect || entry->appearEffect->IsFinished());
}

// Draws one of three states: an appeared character with name, level and shadow; a character still
// appearing, with none of these pieces; or an empty slot with its sign. Each path shows or hides
// all five pieces, so nothing remains from the previous state.
void UguiSelectCharView::SlotDecoration::Show(const std::shared_ptr<CharSlot>& entry, int32_t x, int32_t y) {
  if (HasAppeared(entry.get())) {
    const Character& character = *entry->character;
    const int32_t lv = character.Level();
    // Apart from the prefix, the text depends only on the level, so another character of the same
    // level can reuse it and the string is not rebuilt each frame.
    if (lv != shownLevel) {
      shownLevel = lv;
      levelText = Caption::levelPrefix + TextUtils::FromUtf8(std::to_string(lv));
    }
    // Both texts rise from the slot's base, the level above the name: a base y of 200 puts the
    // name at 144 and the level at 134.
    name->Show(character.name, x, y - NameRise);
    level->Show(levelText, x, y - LevelRise);
    shadow->Show(x, y);
    emptyIcon->Hide();
    emptyLabel->Hide();
    return;
  }
  name->Hide();
  level->Hide();
  shadow->Hide();
  if (entry && entry->character) {
    // Still stepping onto its place: only the flash shows.
    emptyIcon->Hide();
    emptyLabel->Hide();
    return;
  }
  emptyIcon->Show(x, y + EmptyIconDrop);
  emptyLabel->Show(Caption::createCharacter, x, y + EmptyLabelDrop);
}

void UguiSelectCharView::SlotDecoration::Hide() {
  name->Hide();
  level->Hide();
  shadow->Hide();
  emptyIcon->Hide();
  emptyLabel->Hide();
}

// Layers are created from back to front: the characters come after the select and create layers
// but before the description, and the mirrored controls come last.
void UguiSelectCharView::BuildView() {
  Node* backdrop = Layer("backdrop");
  UguiDraw::WholeImage(
      backdrop, "background", [] { return StartupState::GetInstance().selectCharBackground; }, 0,
      &UguiScreenGeometry::ScreenCenter, &UguiScreenGeometry::CoverSize, UguiDraw::AnchorCenter);
  scenery = Island("scenery");

  selectLayer = Layer("select");
  exitIcon = std::make_unique<UguiScreenIcon>(selectLayer, "exitIcon", ExitIconId, MirrorTransform,
                                              AnchorBottomCenter);
  exitLabel = std::make_unique<UguiScreenLabel>(selectLayer, "exitLabel", GameFont::regular,
                                                UguiDraw::AlignCenter, WhiteColor);
  slotGroup = UguiDraw::Group(selectLayer, "slots", 0, 0);
  pedestalGroup = UguiDraw::Group(slotGroup, "pedestals", 0, 0);
  decorationGroup = UguiDraw::Group(slotGroup, "decorations", 0, 0);
  // Entries from an earlier build would belong to its groups, so the pools restart empty and
  // SyncSelect fills them again.
  pedestals.clear();
  slotDecorations.clear();

  createLayer = Layer("create");
  createPedestal =
      std::make_unique<UguiScreenIcon>(createLayer, "pedestal", PedestalIconId, 0, AnchorBottomCenter);
  lookGroup = UguiDraw::Group(createLayer, "looks", 0, 0);
  firstColumnLooks.clear();
  secondColumnLooks.clear();
  lookMarker = std::make_unique<UguiScreenIcon>(createLayer, "lookMarker", LookMarkerIconId, 0,
                                                UguiDraw::AnchorTopLeft);
  frameHolder = UguiDraw::Group(createLayer, "description frame", 0, 0);
  // The frame pointer and its cached rectangle are reset together, so SyncRevealFrame does not ask
  // the new holder to destroy a frame made under an older one.
  revealFrame = nullptr;
  appliedRevealFrame = {0, 0, 0, 0};
  previewShadow =
      std::make_unique<UguiScreenIcon>(createLayer, "previewShadow", ShadowIconId, 0, UguiDraw::AnchorCenter);

  characters = Island("characters");

  descriptionLayer = Layer("description");
  descriptionViewport = UguiDraw::ClipGroup(descriptionLayer, "viewport", 0, 0, 0, 0);
  descriptionContent = UguiDraw::Group(descriptionViewport, "content", 0, 0);
  descriptionTitle = std::make_unique<UguiScreenLabel>(descriptionContent, "name", GameFont::large,
                                                       UguiDraw::AlignLeft, PreviewNameColor);
  descriptionLabels.clear();
  // Zero cannot match a real box size, so the next SyncDescription sizes the new viewport.
  appliedViewportSize = {0, 0};

  MirrorControls("controls");
}

void UguiSelectCharView::Refresh() {
  if (SelectCharScreen* screen = Controller()) Sync(*screen);
}

void UguiSelectCharView::PaintIslands() {
  SelectCharScreen* screen = Controller();
  if (screen == nullptr || !screen->RunFrameLogic()) return;
  // Sync runs after the frame logic, so the retained icons and the figures painted below use the
  // same state.
  Sync(*screen);
  screen->PaintScenery(scenery->Begin());
  scenery->End();
  Graphics& g = characters->Begin();
  screen->PaintCharacters(g);
  screen->PaintLoadingNotice(g);
  characters->End();
}

void UguiSelectCharView::Sync(SelectCharScreen& screen) {
  const bool select = !screen.isCreateMode;
  const bool preview = screen.isCreateMode && screen.IsPreviewShown();
  UguiDraw::SetVisible(selectLayer, select);
  UguiDraw::SetVisible(createLayer, !select);
  UguiDraw::SetVisible(descriptionLayer, preview);
  // The hidden mode is not updated; it catches up in the same Sync that shows it again.
  if (select) {
    SyncSelect(screen);
    return;
  }
  SyncCreate(screen);
  if (preview) SyncDescription(screen);
}

void UguiSelectCharView::SyncSelect(SelectCharScreen& screen) {
  // The exit icon and label hang from the bottom edge: a height of 320 with no offset puts them at
  // 260 and 208.
  const int32_t bottom = DataCenter::GetInstance().heightScreen + screen.reviewOffsetY;
  exitIcon->Show(ExitIconX, bottom - ExitIconRise);
  exitLabel->Show(ExitText, ExitLabelX, bottom - ExitLabelRise);
  // Moving the group carries pedestals and decorations together, so the positions below are
  // relative to the strip.
  UguiDraw::MoveGroup(slotGroup, screen.StripX(), screen.StripY());

  // A negative count must become zero before the cast, as size_t would turn it into a huge number
  // and the loop below would keep growing the pool.
  const auto pedestalCount = static_cast<size_t>(std::max(screen.PedestalCount(), 0));
  while (pedestals.size() < pedestalCount) {
    pedestals.push_back(std::make_unique<UguiScreenIcon>(
        pedestalGroup, "pedestal" + std::to_string(pedestals.size()), PedestalIconId, 0, AnchorBottomCenter));
  }
  // Walks the whole pool and not just the current count, so pedestals left from a larger count get
  // hidden.
  for (size_t i = 0; i < pedestals.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (i < pedestalCount) {
      pedestals[i]->Show(screen.PedestalCenterX(index), screen.PedestalBottomY(index));
    } else {
      pedestals[i]->Hide();
    }
  }

  // Only the three visible positions carry a slot.
  const auto slotCount = static_cast<size_t>(
      std::clamp(screen.SlotCount(), 0, static_cast<int32_t>(SelectCharScreen::VisiblePositions)));
  while (slotDecorations.size() < slotCount) {
    slotDecorations.push_back(
        std::make_unique<SlotDecoration>(decorationGroup, static_cast<int32_t>(slotDecorations.size())));
  }
  // While the slots slide, every decoration is hidden and the pedestals stay visible.
  const bool sliding = screen.AreSlotsSliding();
  for (size_t i = 0; i < slotDecorations.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (i < slotCount && !sliding) {
      slotDecorations[i]->Show(screen.SlotEntry(index), screen.SlotCenterX(index), screen.SlotBaseY(index));
    } else {
      slotDecorations[i]->Hide();
    }
  }
}

void UguiSelectCharView::SyncCreate(SelectCharScreen& screen) {
  const auto& data = DataCenter::GetInstance();
  createPedestal->Show(data.widthScreen / 2, screen.CreatePedestalY());

  constexpr int32_t LookRows = 5;
  // Both columns grow in step, so one row index is valid in both; a row without a second icon
  // stores null to keep that alignment.
  while (firstColumnLooks.size() < static_cast<size_t>(LookRows)) {
    const auto row = static_cast<int32_t>(firstColumnLooks.size());
    firstColumnLooks.push_back(std::make_unique<UguiScreenIcon>(
        lookGroup, "look" + std::to_string(row), screen.LookIconId(0, row), 0, UguiDraw::AnchorTopLeft));
    secondColumnLooks.push_back(
        SelectCharScreen::HasLookIcon(1, row)
            ? std::make_unique<UguiScreenIcon>(lookGroup, "lookAlternate" + std::to_string(row),
                                               screen.LookIconId(1, row), 0, UguiDraw::AnchorTopLeft)
            : nullptr);
  }
  for (size_t i = 0; i < firstColumnLooks.size(); ++i) {
    const auto row = static_cast<int32_t>(i);
    UguiScreenIcon* second = secondColumnLooks[i].get();
    if (row >= LookRows) {
      firstColumnLooks[i]->Hide();
      if (second != nullptr) second->Hide();
      continue;
    }
    firstColumnLooks[i]->Show(screen.LookIconId(0, row), screen.LookIconX(0, row), screen.LookIconY(row));
    if (second != nullptr)
      second->Show(screen.LookIconId(1, row), screen.LookIconX(1, row), screen.LookIconY(row));
  }
  lookMarker->Show(screen.LookMarkerX(), screen.LookMarkerY());
  SyncRevealFrame(screen);
  const auto& entry = screen.previewEntry;
  if (entry && screen.IsPreviewShown() && HasAppeared(entry.get())) {
    previewShadow->Show(screen.PreviewX(), screen.PreviewY());
  } else {
    previewShadow->Hide();
  }
}

// Rebuilds the frame for each new rectangle, since a frame is created with a fixed position and
// size. The old one is hidden, destroyed through its holder and forgotten before the new one is
// made.
void UguiSelectCharView::SyncRevealFrame(SelectCharScreen& screen) {
  const std::array<int32_t, 4> rect{screen.DescriptionBoxX() - FrameMargin,
                                    SelectCharScreen::DescriptionY - FrameMargin, screen.RevealWidth(),
                                    screen.RevealHeight()};
  if (revealFrame != nullptr && rect == appliedRevealFrame) return;
  if (revealFrame != nullptr) {
    UguiDraw::SetVisible(revealFrame, false);
    frameHolder->DestroyChild(revealFrame);
    revealFrame = nullptr;
  }
  appliedRevealFrame = rect;
  // With a zero width or height no frame is made and revealFrame stays null until both are
  // positive.
  if (rect[2] > 0 && rect[3] > 0) {
    revealFrame = UguiDraw::Frame(frameHolder, "frame", rect[0], rect[1], rect[2], rect[3], FrameFillIconId,
                                  FrameCornerIconId, FrameEdgeIconId);
  }
}

void UguiSelectCharView::SyncDescription(SelectCharScreen& screen) {
  constexpr int32_t itemSize = SelectCharScreen::DescriptionItemSize;
  constexpr int32_t boxWidth = SelectCharScreen::DescriptionWidth;
  constexpr int32_t boxHeight = SelectCharScreen::DescriptionHeight;
  UguiDraw::MoveGroup(descriptionViewport, screen.DescriptionBoxX(), SelectCharScreen::DescriptionY);
  if (appliedViewportSize != std::pair<int32_t, int32_t>{boxWidth, boxHeight}) {
    appliedViewportSize = {boxWidth, boxHeight};
    const auto z = static_cast<float>(Zoom());
    UguiMath::SetSize(*descriptionViewport,
                      {static_cast<float>(boxWidth) * z, static_cast<float>(boxHeight) * z});
  }
  // The description does not scroll.
  UguiDraw::MoveGroup(descriptionContent, 0, 0);
  descriptionTitle->Show(screen.PreviewName(), DescriptionTextX, itemSize / 2);
  const auto& lines = screen.descriptionLines;
  while (descriptionLabels.size() < lines.size()) {
    descriptionLabels.push_back(std::make_unique<UguiScreenLabel>(
        descriptionContent, "line" + std::to_string(descriptionLabels.size()), GameFont::regular,
        UguiDraw::AlignLeft, DescriptionColor));
  }
  // A row is visible while it starts inside the box (one row of slack, as a list view counts).
  const int32_t lastVisibleRow = boxHeight / itemSize + 1;
  for (size_t i = 0; i < descriptionLabels.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (i < lines.size() && index <= lastVisibleRow) {
      descriptionLabels[i]->Show(lines[i], DescriptionTextX, itemSize * (index + 1) + itemSize / 2);
    } else {
      descriptionLabels[i]->Hide();
    }
  }
}

}  // namespace Nuvero::Game
