/*
 * Turns immediate-mode image and text draws into engine nodes and quads that are kept from frame
 * to frame, so that mostly changed values reach the engine. A frame runs in a fixed order: the
 * layer's Begin, the draws, then Finish. Each draw asks for a pass, which is the open one or the
 * next pooled one, and takes that pass's next slot by a running count. Because the counts restart
 * in the same order, a steady frame meets the slots that already hold its values. Finish hides
 * whatever this frame did not reach.
 */
#include "render/UguiImmediateLayer.h"

#include <algorithm>
#include <limits>

#include "render/UguiPanel.h"

namespace Nuvero::Game {

namespace {
// Marks a value as never sent. A distance computed with NaN is NaN, and NaN < 1e-10 is false, so
// Unchanged reports a difference and the first real value goes through, even a zero.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

UguiImmediatePass::UguiImmediatePass(Node* world, int index) : appliedClip{NaN, NaN, NaN, NaN} {
  passObject = UguiPanel::CreateRect("pass" + std::to_string(index), world);
  UguiPanel::AnchorToTopLeft(passObject, TopLeft);
  imageLayer = UguiPanel::CreateRect("images", passObject);
  UguiPanel::AnchorToTopLeft(imageLayer, TopLeft);
  imageLayer->SetAnchoredPosition({0, 0});
  imageList = imageLayer->AddGraphic<Engine::Platform::RetainedQuadList>();
  imageList->SetRaycastTarget(false);
  imageList->SetPlacement(TopLeft, Center);
  textLayer = UguiPanel::CreateRect("texts", passObject);
  UguiPanel::AnchorToTopLeft(textLayer, TopLeft);
  textLayer->SetAnchoredPosition({0, 0});
}

// Restarts the slot counts but keeps the slots and their values. activeTexts is left alone on
// purpose: it still says how many text nodes the last use left active, which NextText and Trim
// need.
void UguiImmediatePass::Begin(const RectF& clip, bool clipping, Vector2 worldSize) {
  imageCount = 0;
  textCount = 0;
  // The runs recorded at the last use become the ones to compare with. Swapping keeps the storage
  // of both vectors, so their sizes say nothing about valid records; lastRunCount and runCount do.
  std::swap(lastRuns, runs);
  lastRunCount = runCount;
  runCount = 0;
  lastRunCursor = 0;
  if (!passObject->ActiveSelf()) {
    passObject->SetActive(true);
  }
  if (clipping == appliedClipping && (!clipping || clip == appliedClip)) {
    return;
  }
  appliedClipping = clipping;
  appliedClip = clip;
  passObject->SetClipMask(clipping);
  const RectF r = clipping ? clip : RectF{0, 0, worldSize.x, worldSize.y};
  // Clips are measured y down and nodes y up, hence the sign change. A clip at (100, 50) puts the
  // pass node at (100, -50).
  passObject->SetAnchoredPosition({r.x, -r.y});
  passObject->SetSizeDelta({r.width, r.height});
  for (Node* child : {imageLayer, textLayer}) {
    // Cancels the pass node's offset, so slots keep world coordinates whatever the clip is. For
    // the clip at (100, 50) the children sit at (-100, 50) inside a node at (100, -50), which adds
    // up to (0, 0).
    child->SetAnchoredPosition({-r.x, r.y});
    child->SetSizeDelta(worldSize);
  }
}

// Builds an inactive slot with its stroke off; NextText activates it. Position, size and pivot
// start as NaN and are sent by the first Apply, while colour and material start as white and null
// and are sent only when they differ from that.
UguiImmediatePass::TextSlot UguiImmediatePass::CreateTextSlot(int index) {
  TextSlot slot;
  slot.Rect = UguiPanel::CreateRect("text" + std::to_string(index), textLayer);
  UguiPanel::AnchorToTopLeft(slot.Rect, {0, 0});
  slot.Text = slot.Rect->AddGraphic<UguiGlyphText>();
  slot.Text->SetRaycastTarget(false);
  slot.Stroke = slot.Rect->AddEffect<UguiStroke>();
  slot.Stroke->SetEnabled(false);
  slot.Rect->SetActive(false);
  slot.Position = {NaN, NaN};
  slot.Size = {NaN, NaN};
  slot.Pivot = {NaN, NaN};
  return slot;
}

void UguiImmediatePass::KeepImage() {
  ImageSlot& slot = imageList->Keep();
  slot.Position = {NaN, NaN};
  slot.Size = {NaN, NaN};
}

// The reference points into the texts vector, so a later call that adds a slot can invalidate it.
// Finish with one slot before asking for the next.
UguiImmediatePass::TextSlot& UguiImmediatePass::NextText() {
  if (textCount == static_cast<int>(texts.size())) {
    texts.push_back(CreateTextSlot(textCount));
  }
  TextSlot& slot = texts[static_cast<size_t>(textCount)];
  ++textCount;
  // Slots still active from the last use need no call. After a frame with three texts, the first
  // three calls skip this and the fourth activates slot 3 and raises activeTexts to 4.
  if (activeTexts < textCount) {
    slot.Rect->SetActive(true);
    activeTexts = textCount;
  }
  return slot;
}

// Compares exactly, not within the tolerance of Unchanged, and wants the same first slot and the
// same centres in the same order. A false answer costs only the slot-by-slot path, so it is the
// answer to give in doubt.
bool UguiImmediatePass::LastRunHolds(const Sprite& sprite, const Material& material, const Color& color,
                                     std::span<const Vector2> downCenters, Vector2 size, float rotation,
                                     Vector2 scale) const {
  // Records past lastRunCount may be left from older frames and must not match.
  if (lastRunCursor >= lastRunCount) {
    return false;
  }
  const CopyRun& run = lastRuns[lastRunCursor];
  return run.First == imageCount && run.Sprite == sprite.get() && run.Material == material.get() &&
         run.Color == color && run.Size == size && run.Rotation == rotation && run.Scale == scale &&
         std::equal(run.DownCenters.begin(), run.DownCenters.end(), downCenters.begin(), downCenters.end());
}

void UguiImmediatePass::ApplyCopies(const Sprite& sprite, const Material& material, const Color& color,
                                    std::span<const Vector2> downCenters, Vector2 size, float rotation,
                                    Vector2 scale) {
  const bool recorded = downCenters.size() >= RecordedRunLength;
  if (recorded) {
    // Every slot before this one was taken in this frame, so a run of the last frame that started
    // before it is stale.
    while (lastRunCursor < lastRunCount && lastRuns[lastRunCursor].First < imageCount) {
      // If the last frame had runs at slots 0 and 10 and twelve images are already taken now, both
      // are skipped. The cursor only moves forward, which works because runs are recorded in slot
      // order.
      ++lastRunCursor;
    }
    if (runCount == runs.size()) {
      runs.emplace_back();
    }
    // The last frame's run ended with its slots as this one would leave them, and later draws of
    // that frame took later slots. The slots hold their sprite and material, so equal addresses are
    // the same ones.
    if (LastRunHolds(sprite, material, color, downCenters, size, rotation, scale)) {
      // Moves the matching record into this frame's list, so the next frame can match it again
      // without copying its centres. The record swapped back only lends its storage.
      std::swap(runs[runCount], lastRuns[lastRunCursor]);
      ++runCount;
      ++lastRunCursor;
      imageCount += static_cast<int>(downCenters.size());
      if (imageList->Count() < static_cast<size_t>(imageCount)) {
        imageList->SetCount(static_cast<size_t>(imageCount));
      }
      return;
    }
    // This record may be a reused one with old contents, so each field is overwritten. assign
    // keeps the capacity of DownCenters.
    CopyRun& run = runs[runCount];
    ++runCount;
    run.First = imageCount;
    run.Sprite = sprite.get();
    run.Material = material.get();
    run.Color = color;
    run.Size = size;
    run.Rotation = rotation;
    run.Scale = scale;
    run.DownCenters.assign(downCenters.begin(), downCenters.end());
  }
  bool changed = false;
  for (const Vector2 center : downCenters) {
    // The |= evaluates Apply for every centre; a short-circuiting || would stop writing slots
    // after the first change. The list is then told once for the whole run.
    changed |= Apply(NextImage(), sprite, material, color, {center.x, -center.y}, size, rotation, scale);
  }
  if (changed) {
    imageList->QuadsChanged();
  }
}

// Unlike the image centres, the position is passed on without a sign change, so callers give it y
// up. The slot's copies must be updated together with the element, or later comparisons would skip
// values that are needed.
void UguiImmediatePass::Apply(TextSlot& slot, const std::shared_ptr<Engine::Rendering::ScaledFont>& font,
                              const std::u16string& text, const Material& material, const Color& color,
                              Vector2 position, Vector2 size, Vector2 pivot) {
  slot.Text->SetRun(font, text);
  if (slot.Material != material) {
    slot.Material = material;
    slot.Text->SetMaterial(material);
  }
  if (!Unchanged(slot.Color, color)) {
    slot.Color = color;
    slot.Text->SetColor(color);
  }
  if (!Unchanged(slot.Pivot, pivot)) {
    slot.Pivot = pivot;
    slot.Rect->SetPivot(pivot);
  }
  if (!Unchanged(slot.Size, size)) {
    slot.Size = size;
    slot.Rect->SetSizeDelta(size);
  }
  if (!Unchanged(slot.Position, position)) {
    slot.Position = position;
    slot.Rect->SetAnchoredPosition(position);
  }
}

// Hides what the last use showed and this one did not reach. With five active texts and three used
// now, slots 3 and 4 go inactive and activeTexts becomes 3. The hidden slots keep their values for
// later comparison.
void UguiImmediatePass::Trim() {
  imageList->SetCount(static_cast<size_t>(imageCount));
  for (int i = textCount; i < activeTexts; ++i) {
    texts[static_cast<size_t>(i)].Rect->SetActive(false);
  }
  activeTexts = textCount;
}

void UguiImmediatePass::Deactivate() {
  if (passObject->ActiveSelf()) {
    passObject->SetActive(false);
  }
}

UguiImmediateLayer::UguiImmediateLayer(Engine::Platform::RetainedCanvas* canvas,
                                       Engine::Platform::RetainedNode* world)
    : canvas(canvas), world(world), appliedOrigin{NaN, NaN}, appliedSize{NaN, NaN}, appliedScale{NaN, NaN} {}

// Must come before the frame's first draw. The applied values start as NaN, so the first call
// sends size, origin and scale whatever they are.
void UguiImmediateLayer::Begin(Vector2 size, Vector2 origin, Vector2 scale) {
  // Without this, a first draw with the last frame's clip would go on in the old pass, which was
  // not begun for this frame.
  current = nullptr;
  worldSize = size;
  passCount = 0;
  currentHasText = false;
  if (!UguiImmediatePass::Unchanged(appliedSize, size)) {
    appliedSize = size;
    world->SetSizeDelta(size);
  }
  if (!UguiImmediatePass::Unchanged(appliedOrigin, origin)) {
    appliedOrigin = origin;
    world->SetAnchoredPosition({origin.x, -origin.y});
  }
  if (!UguiImmediatePass::Unchanged(appliedScale, scale)) {
    appliedScale = scale;
    world->SetScale(scale);
  }
}

// A text may join a pass that already holds images or texts, since it belongs above the images
// anyway. An image after it may not: image, text, image under one clip takes two passes.
UguiImmediatePass& UguiImmediateLayer::PassForText(const RectF& clip, bool clipping) {
  UguiImmediatePass& pass =
      current != nullptr && !ClipDiffers(clip, clipping) ? *current : StartPass(clip, clipping);
  // Set after StartPass, which clears the flag.
  currentHasText = true;
  return pass;
}

// Passes are held by pointer, so current and the references handed out stay valid when the vector
// grows.
UguiImmediatePass& UguiImmediateLayer::StartPass(const RectF& clip, bool clipping) {
  if (passCount == static_cast<int>(passes.size())) {
    passes.push_back(std::make_unique<UguiImmediatePass>(world, passCount));
  }
  UguiImmediatePass& pass = *passes[static_cast<size_t>(passCount)];
  ++passCount;
  current = &pass;
  pass.Begin(clip, clipping, worldSize);
  currentHasText = false;
  currentClip = clip;
  currentClipping = clipping;
  return pass;
}

// Call after the last draw. A pass that was not used is switched off as a whole and keeps its
// slots until a later frame begins it again.
void UguiImmediateLayer::Finish() {
  for (size_t i = 0; i < passes.size(); ++i) {
    if (static_cast<int>(i) < passCount) {
      passes[i]->Trim();
    } else {
      passes[i]->Deactivate();
    }
  }
}

// Stops at passCount because an unused pass still carries the counts of the last frame that drew
// with it.
bool UguiImmediateLayer::IsEmpty() const {
  for (int i = 0; i < passCount; ++i) {
    const auto& pass = *passes[static_cast<size_t>(i)];
    if (pass.ImageCount() > 0 || pass.TextCount() > 0) {
      return false;
    }
  }
  return true;
}

// A layer without a canvas ignores this.
void UguiImmediateLayer::Visible(bool visible) {
  if (canvas != nullptr && canvas->Enabled() != visible) {
    canvas->SetEnabled(visible);
  }
}

}  // namespace Nuvero::Game
