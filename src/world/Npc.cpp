/*
 * Animates and draws one NPC: Update advances the frame and the attached effects, PaintEntity
 * draws the body from that frame, and PaintInfo puts labels and chat bubble above it. They reach
 * frames, names and stats through GetNpcTemplate, which looks idd up in the shared table and
 * completes the sprite on the way. Templates are shared, so a value written into one shows in
 * other NPCs with the same idd. NPC 72 differs: WorldState supplies its visibility, its extra name
 * line and, when set, its body.
 */
#include "world/Npc.h"

#include <exception>
#include <string>

#include "core/Utils.h"
#include "data/NpcTemplate.h"
#include "data/SpriteFrame.h"
#include "data/TemplateFrames.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/GroundSearch.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// The effect NPC 28 carries, and the picture beside NPC 47.
constexpr int32_t AttachedEffectId = 182;
constexpr int32_t SignImageId = 4139;
constexpr int32_t SignOffsetX = 30;
constexpr int32_t BottomCenter = Graphics::AnchorHorizontalCenter | Graphics::AnchorBottom;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t ServerNameShineColor = static_cast<int32_t>(0xFF01F7FAu);
constexpr int32_t DetailColor = static_cast<int32_t>(0xFF88CC22u);

// "v/v" in decimal.
std::u16string Fraction(int32_t value) {
  // Digits and the minus sign are ASCII, so widening char by char is exact: 100 gives "100/100".
  const std::string digits = std::to_string(value);
  const std::u16string text(digits.begin(), digits.end());
  return text + u"/" + text;
}

// Returned by reference so that DefaultNpcTemplate can fill the slot and ResetForTests can empty
// it.
std::shared_ptr<NpcTemplate>& DefaultSlot() {
  static std::shared_ptr<NpcTemplate> slot;
  return slot;
}

// Null for an index outside the table and for an empty entry inside it; GetNpcTemplate replaces
// both with the default template.
std::shared_ptr<NpcTemplate> TemplateAt(int32_t index) {
  const auto& templates = DataCenter::GetInstance().npcTemplates;
  if (index < 0 || static_cast<size_t>(index) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(index)];
}

}  // namespace

std::shared_ptr<NpcTemplate> Npc::DefaultNpcTemplate() {
  auto& slot = DefaultSlot();
  if (!slot) {
    slot = std::make_shared<NpcTemplate>(0);
    slot->width = 30;
    slot->height = 40;
  }
  return slot;
}

void Npc::ResetForTests() {
  DefaultSlot().reset();
}

// idd must be set before the body runs, because GetNpcTemplate reads it. Width and height are
// copied from the template here, so the template has to be completed first.
Npc::Npc(int32_t initialStatus, int32_t templateId, int32_t x, int32_t y)
    : idd(static_cast<int16_t>(templateId)) {
  kind = EntityKind;
  status = static_cast<int8_t>(initialStatus);
  SetXY(x, y);
  const auto templ = GetNpcTemplate();
  SetSize(templ->width, templ->height);
  dir = Utils::NextInt(2) == 0 ? DirRight : DirLeft;
  if (idd == EffectTemplateId)
    attachedEffects.push_back(std::make_shared<CompositeEffect>(AttachedEffectId, x, y, -1));
}

// The completeness check comes first because GetNpcTemplate calls this on each lookup, several
// times per tick and frame.
void Npc::EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ) {
  if (templ && IsTemplateComplete(*templ)) return;
  CompleteTemplateFrames(templ, DataCenter::GetInstance().npcTemplates);
}

// Falls back to the default template, so callers use the result without a null check.
std::shared_ptr<NpcTemplate> Npc::GetNpcTemplate() const {
  auto templ = TemplateAt(idd);
  if (!templ) templ = DefaultNpcTemplate();
  EnsureTemplateFrames(templ);
  return templ;
}

void Npc::SnapToGround() {
  if (status == StatusHidden) return;
  // With no ground below, cy stays as it is.
  if (const auto ground = FindGroundPointBelow(cx, cy)) cy = ground->y;
}

void Npc::Update() {
  try {
    const WorldState& world = WorldState::Current();
    // Must run before the hidden check below, or NPC 72 could not reappear once its name arrives.
    if (idd == ServerNamedTemplateId) status = world.Npc72Name().empty() ? StatusHidden : StatusStanding;
    const auto templ = GetNpcTemplate();
    // Raises the shared template's own values, so GetHpText and GetSubText then read "100/100"
    // instead of zero.
    if (templ->hp < 1) templ->hp = 100;
    if (templ->mp < 1) templ->mp = 100;
    if (status == StatusHidden) return;
    if (chatBubble && chatBubble->PlaceAndCheckExpired(GetCenterX(), cy - height + 2)) chatBubble.reset();
    // The status doubles as the index of its sequence; a status without one, or with an empty one,
    // shows frame 0.
    if (status >= 0 && static_cast<size_t>(status) < templ->animSequences.size() &&
        !templ->animSequences[static_cast<size_t>(status)].empty()) {
      const auto& sequence = templ->animSequences[static_cast<size_t>(status)];
      // Steps before reading: from index 0, a sequence of three is read at 1, 2, 0, 1. The
      // negative test also catches the int8_t wrapping past 127.
      frameIndex = static_cast<int8_t>(frameIndex + 1);
      if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= sequence.size()) frameIndex = 0;
      animFrame = static_cast<int8_t>(sequence[static_cast<size_t>(frameIndex)]);
    } else {
      animFrame = 0;
    }
    // Walks backwards so that erasing an entry leaves the indices still to visit unchanged.
    for (auto i = attachedEffects.size(); i-- > 0;) {
      const auto effect = attachedEffects[i];
      if (!effect) continue;
      effect->UpdateAttached(*this);
      if (effect->IsFinished())
        attachedEffects.erase(attachedEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  } catch (const std::exception&) {
    // Tried again on the next tick.
  }
}

bool Npc::IsDrawnMirrored() const {
  if (idd == ServerNamedTemplateId) return false;
  return IsFacingRight() || GetNpcTemplate()->indexData == MirroredBodyIndex;
}

bool Npc::ShowsLabels() const {
  return GetNpcTemplate()->indexData != MirroredBodyIndex && !WorldState::Current().IsHudHidden() &&
         status != StatusDead && status != StatusHidden;
}

void Npc::PaintEntity(Graphics& g) {
  try {
    if (status == StatusHidden || Utils::IsStoryDialogShowing()) return;
    auto templ = GetNpcTemplate();
    if (idd == ServerNamedTemplateId) {
      // A negative or unknown look keeps NPC 72's own template.
      const int32_t look = WorldState::Current().Npc72TemplateId();
      if (auto other = look >= 0 ? TemplateAt(look) : nullptr) {
        EnsureTemplateFrames(other);
        templ = std::move(other);
      }
    }
    const auto& frames = templ->frames;
    if (frames.empty()) return;
    // animFrame comes from the NPC's own template, so a borrowed body may have fewer frames; frame
    // 0 is used then.
    const size_t index = animFrame >= 0 && static_cast<size_t>(animFrame) < frames.size() ? animFrame : 0;
    const auto& frame = frames[index];
    if (!frame) return;
    const bool mirrored = IsDrawnMirrored();
    for (const auto& part : frame->parts) {
      // Mirroring flips both offset and rotation: at cx 100, a part with offsetX 8 lands on 92
      // instead of 108.
      const int32_t x = mirrored ? cx - part.offsetX : cx + part.offsetX;
      const int32_t rotation = mirrored ? Utils::GetMirroredTransformAngle(part.transform)
                                        : Utils::GetTransformAngle(part.transform);
      IconManager::DrawCharIcon(g, part.imageId, rotation, x, cy + part.offsetY, BottomCenter);
    }
    if (idd == SignTemplateId)
      IconManager::DrawCharIcon(g, SignImageId, 0, cx + SignOffsetX, cy, BottomCenter);
  } catch (const std::exception&) {
    // Painted again on the next frame.
  }
}

// The bubble goes on top of the labels and is painted even when ShowsLabels is false.
void Npc::PaintInfo(Graphics& g) {
  try {
    PaintLabels(g);
    if (chatBubble) chatBubble->Paint(g);
  } catch (const std::exception&) {
    // Painted again on the next frame.
  }
}

void Npc::PaintLabels(Graphics& g) {
  if (!ShowsLabels()) return;
  WorldState& world = WorldState::Current();
  const auto templ = GetNpcTemplate();
  // Starts 2 px below the top of the body; each line of text first moves y up by one spacing.
  int32_t y = cy - height + 2;
  if (ShowsName()) {
    y -= Graphics::TextSpacing(10);
    if (idd == ServerNamedTemplateId) {
      GameFont::DrawString(GameFont::regular, g, world.Npc72Name(), cx, y, Graphics::AlignCenter, White);
      y -= Graphics::TextSpacing(10);
      GameFont::DrawShineString(GameFont::rockwell, g, templ->name, cx, y, Graphics::AlignCenter,
                                ServerNameShineColor, 3, 0);
    } else {
      GameFont::DrawString(GameFont::regular, g, templ->name, cx, y, Graphics::AlignCenter, White);
      if (!templ->detail.empty()) {
        y -= Graphics::TextSpacing(10);
        GameFont::DrawString(GameFont::regular, g, templ->detail, cx, y, Graphics::AlignCenter, DetailColor);
      }
    }
  }
  // y is now at the topmost line drawn, so the marker sits one spacing above it, or above the head
  // when there is no name.
  if (world.SelectedTarget() == this) world.PaintTargetMarker(g, cx, y - Graphics::TextSpacing(10));
}

std::optional<std::u16string> Npc::GetDisplayName() const {
  if (idd == ServerNamedTemplateId) return WorldState::Current().Npc72Name();
  return GetNpcTemplate()->name;
}

std::optional<std::u16string> Npc::GetHpText() const {
  return Fraction(GetNpcTemplate()->hp);
}

std::optional<std::u16string> Npc::GetSubText() const {
  return Fraction(GetNpcTemplate()->mp);
}

}  // namespace Nuvero::Game
