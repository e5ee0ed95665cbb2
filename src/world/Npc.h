#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class ChatBubble;
class CompositeEffect;
class NpcTemplate;

// A non-player character standing on the map: a shopkeeper, quest giver or
// other service point. It never moves; it animates through the sequence of its
// status, may carry attached effects, and shows its name and title above it.
// Statuses: 0 standing, others animate their own sequence, 4 no labels, 6 hidden.
class Npc final : public StandingEntity {
 public:
  // Special templates: an effect attached at creation; drawn further back with a
  // sign beside it; named and drawn as the game screen says.
  static constexpr int16_t EffectTemplateId = 28;
  static constexpr int16_t SignTemplateId = 47;
  static constexpr int16_t ServerNamedTemplateId = 72;
  // Bodies of this index are always drawn mirrored and show no labels.
  static constexpr int16_t MirroredBodyIndex = 235;

  static constexpr Kind EntityKind = Kind::Npc;

  Npc() { kind = EntityKind; }
  // Faces a random side; the size comes from the template.
  Npc(int32_t initialStatus, int32_t templateId, int32_t x, int32_t y);

  // The template at `idd`, or the shared blank one; its sprite completed.
  std::shared_ptr<NpcTemplate> GetNpcTemplate() const;
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another NPC template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ);
  // Stands the NPC on the ground below it unless it is hidden (status 6).
  void SnapToGround();

  // One tick: visibility of NPC 72, animation and attached effects; errors are
  // swallowed and the NPC tries again next tick.
  void Update();
  void PaintEntity(Graphics& g) override;
  void PaintInfo(Graphics& g) override;

  int32_t GetLayer() const override { return idd == SignTemplateId ? 4 : 3; }
  bool IsNonPlayerCharacter() const override { return true; }
  std::optional<std::u16string> GetDisplayName() const override;
  std::optional<std::u16string> GetHpText() const override;
  std::optional<std::u16string> GetSubText() const override;
  // idd mod 5 + 1.
  int32_t GetElement() const { return idd % 5 + 1; }

  // Whether the body is drawn mirrored: facing right or a mirrored body (never NPC 72).
  bool IsDrawnMirrored() const;
  // Whether name, title, marker and bubble are shown at all, and whether the name is.
  bool ShowsLabels() const;
  bool ShowsName() const { return idd > 1; }

  int16_t idd = 0;
  std::shared_ptr<ChatBubble> chatBubble;
  int8_t animFrame = 0;
  std::vector<std::shared_ptr<CompositeEffect>> attachedEffects;

  // The blank template of ids outside the table: id 0, no name, 30 x 40.
  static std::shared_ptr<NpcTemplate> DefaultNpcTemplate();
  static void ResetForTests();

 private:
  void PaintLabels(Graphics& g);
};

}  // namespace Nuvero::Game
