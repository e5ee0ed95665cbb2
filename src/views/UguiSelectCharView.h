/*
 * Declares a view that mirrors a SelectCharScreen in retained nodes and redraws its scenery and
 * figures on two islands. Raw node and island pointers stay null until BuildView fills them, while
 * the unique pointers own the icon and label wrappers. Binding calls Refresh at once, and the
 * private Sync methods carry the screen's state into the pools and caches.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/SelectCharScreen.h"
#include "views/UguiScreenElements.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

class CharSlot;

// The character selection screen in both of its modes: the exit button, the
// pedestals and the slots' names, levels and shadows (or the empty-slot sign)
// in select mode; the pedestal, the look columns with their marker, the
// growing description frame, the preview's shadow and the description in
// create mode. The scenery and the figures are replayed on islands.
class UguiSelectCharView : public UguiView<SelectCharScreen> {
 public:
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t LevelColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t PreviewNameColor = static_cast<int32_t>(0xFFCC00FFu);
  static constexpr int32_t DescriptionColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t ExitIconId = 29;
  static constexpr int32_t PedestalIconId = 16;
  static constexpr int32_t ShadowIconId = 642;
  static constexpr int32_t EmptySlotIconId = 57;
  static constexpr int32_t LookMarkerIconId = 97;
  static constexpr int32_t FrameFillIconId = 61;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t MirrorTransform = -360;
  static constexpr int32_t AnchorBottomCenter = 33;
  static constexpr const char16_t* ExitText = u"Exit";
  static constexpr int32_t ExitIconX = 32;
  // Each rise is subtracted from a y position and each drop is added to one, so all of them are
  // written as positive numbers.
  static constexpr int32_t ExitIconRise = 60;
  static constexpr int32_t ExitLabelX = 36;
  static constexpr int32_t ExitLabelRise = 112;
  static constexpr int32_t NameRise = 56;
  static constexpr int32_t LevelRise = 66;
  static constexpr int32_t EmptyIconDrop = 40;
  static constexpr int32_t EmptyLabelDrop = 55;
  // Moves the frame's left and top edges 5 outside the description box; its size comes from the
  // screen's reveal values.
  static constexpr int32_t FrameMargin = 5;
  static constexpr int32_t DescriptionTextX = 3;

  // The decoration of one slot: a character's name, level and shadow, or the
  // sign of an empty slot.
  class SlotDecoration {
   public:
    // The index goes into the group's node name and is not kept.
    SlotDecoration(Node* parent, int32_t index);
    // Takes the slot's base point; a null entry draws the empty-slot sign.
    void Show(const std::shared_ptr<CharSlot>& entry, int32_t x, int32_t y);
    void Hide();

    Node* group = nullptr;
    std::unique_ptr<UguiScreenLabel> name;
    std::unique_ptr<UguiScreenLabel> level;
    std::unique_ptr<UguiScreenIcon> shadow;
    std::unique_ptr<UguiScreenIcon> emptyIcon;
    std::unique_ptr<UguiScreenLabel> emptyLabel;
    // The level that levelText was built for; -1 stands for no text yet, so the first appeared
    // character builds it.
    int32_t shownLevel = -1;
    std::u16string levelText;
  };

  // The flash has played: the figure stands on its place.
  static bool HasAppeared(const CharSlot* entry);

  std::string ViewName() const override { return "Nuvero Select Char"; }
  void BuildView() override;
  void Refresh() override;
  void PaintIslands() override;
  // Fills the view on binding instead of waiting for the first frame. BuildView must have run by
  // then, as Refresh uses its layers.
  void OnBind() override { Refresh(); }

  // The pools do not shrink between builds, so their size can exceed what is visible; surplus
  // entries stay in them, hidden.
  const std::vector<std::unique_ptr<UguiScreenIcon>>& Pedestals() const { return pedestals; }
  const std::vector<std::unique_ptr<SlotDecoration>>& Decorations() const { return slotDecorations; }
  const std::vector<std::unique_ptr<UguiScreenIcon>>& FirstColumnLooks() const { return firstColumnLooks; }
  // Entries are null for rows without a second look icon.
  const std::vector<std::unique_ptr<UguiScreenIcon>>& SecondColumnLooks() const { return secondColumnLooks; }
  const std::vector<std::unique_ptr<UguiScreenLabel>>& DescriptionLabels() const { return descriptionLabels; }
  Node* SelectLayer() const { return selectLayer; }
  Node* CreateLayer() const { return createLayer; }
  Node* DescriptionLayer() const { return descriptionLayer; }
  // Null while the reveal rectangle is empty. The node is destroyed and replaced when the
  // rectangle changes, so the pointer must not be kept across a Sync.
  Node* RevealFrame() const { return revealFrame; }
  UguiScreenIcon* ExitIcon() const { return exitIcon.get(); }
  UguiScreenLabel* ExitLabel() const { return exitLabel.get(); }
  UguiScreenIcon* PreviewShadow() const { return previewShadow.get(); }
  UguiScreenLabel* DescriptionTitle() const { return descriptionTitle.get(); }

 private:
  // Chooses the visible layers, then updates the current mode; the description follows only while
  // a preview is shown.
  void Sync(SelectCharScreen& screen);
  void SyncSelect(SelectCharScreen& screen);
  void SyncCreate(SelectCharScreen& screen);
  void SyncRevealFrame(SelectCharScreen& screen);
  void SyncDescription(SelectCharScreen& screen);

  std::vector<std::unique_ptr<UguiScreenIcon>> pedestals;
  std::vector<std::unique_ptr<SlotDecoration>> slotDecorations;
  // The two look columns have equal length and share one row index.
  std::vector<std::unique_ptr<UguiScreenIcon>> firstColumnLooks;
  std::vector<std::unique_ptr<UguiScreenIcon>> secondColumnLooks;
  std::vector<std::unique_ptr<UguiScreenLabel>> descriptionLabels;
  UguiIsland* scenery = nullptr;
  UguiIsland* characters = nullptr;
  Node* selectLayer = nullptr;
  // Parent of the pedestal and decoration groups; moving it shifts the whole strip.
  Node* slotGroup = nullptr;
  Node* pedestalGroup = nullptr;
  Node* decorationGroup = nullptr;
  Node* createLayer = nullptr;
  Node* lookGroup = nullptr;
  Node* frameHolder = nullptr;
  Node* revealFrame = nullptr;
  Node* descriptionLayer = nullptr;
  Node* descriptionViewport = nullptr;
  Node* descriptionContent = nullptr;
  std::unique_ptr<UguiScreenIcon> exitIcon;
  std::unique_ptr<UguiScreenIcon> createPedestal;
  std::unique_ptr<UguiScreenIcon> lookMarker;
  std::unique_ptr<UguiScreenIcon> previewShadow;
  std::unique_ptr<UguiScreenLabel> exitLabel;
  std::unique_ptr<UguiScreenLabel> descriptionTitle;
  // Left, top, width and height the current frame was built with; an equal rectangle leaves that
  // frame in place.
  std::array<int32_t, 4> appliedRevealFrame{0, 0, 0, 0};
  // Unzoomed box size last given to the viewport; zero makes the next SyncDescription apply it.
  std::pair<int32_t, int32_t> appliedViewportSize{0, 0};
};

}  // namespace Nuvero::Game
