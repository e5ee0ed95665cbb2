/*
 * Writes the whole state of the seasonal event window as one open message. Sample fills an Event
 * with fixed data and OpenFrame serialises whatever Event it is given, section by section in the
 * layout's order. Neither keeps state, so the frame depends on its argument alone.
 */
#include "testserver/EventWindowDesk.h"

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"

namespace Nuvero::Tools {

namespace {

using Game::DataWriter;

constexpr int16_t Sword = 0;
constexpr int16_t Potion = 1;

// Shared by exchange recipes and wedding trays; the count is a signed byte, so at most 127
// materials fit.
void WriteMaterials(DataWriter& body, const std::vector<EventWindowDesk::Material>& materials) {
  body.WriteByte(static_cast<int8_t>(materials.size()));
  for (const auto& material : materials) {
    body.WriteShort(material.templateId);
    body.WriteInt(material.need);
    body.WriteInt(material.held);
  }
}

}  // namespace

EventWindowDesk::Event EventWindowDesk::Sample() {
  Event event;
  // The two zeros after the materials are gold cost and gold held, which OpenFrame leaves out for
  // exchange recipes. The first recipe can be made (3 of 2 potions, 1 of 1 sword); the second has
  // 3 of 10 potions.
  event.recipes = {{0, {{Potion, 2, 3}, {Sword, 1, 1}}, 0, 0, Potion, 5, u""},
                   {1, {{Potion, 10, 3}}, 0, 0, Sword, 1, u""}};
  // The potion fills two separate slots, each showing 1 needed and 3 held. The gold held, 2500,
  // covers the cost of 1000.
  event.weddings = {{0, {{Potion, 1, 3}, {Potion, 1, 3}, {Sword, 1, 1}}, 1000, 2500, Potion, 2, u"Sính lễ"}};
  event.top = {{1, u"Hinata", 52000}, {2, u"Sakura", 31500}, {3, u"Naruto", 12000}, {4, u"Kiba", 800}};
  // Creates all ten places first so that the indexed writes below are valid; places 4 to 10 stay
  // without prizes.
  event.prizes.assign(10, {});
  event.prizes[0] = {{Sword, 1, u""}, {Potion, 20, u""}};
  event.prizes[1] = {{Potion, 10, u""}};
  event.prizes[2] = {{Potion, 5, u""}};
  event.points = 1500;
  event.personalClaimed = 1;
  return event;
}

std::vector<uint8_t> EventWindowDesk::OpenFrame(const Event& event) {
  DataWriter body;
  body.WriteByte(FunctionId);
  body.WriteByte(static_cast<int8_t>(event.recipes.size()));
  for (const auto& recipe : event.recipes) {
    body.WriteByte(recipe.id);
    WriteMaterials(body, recipe.materials);
    body.WriteShort(recipe.rewardTemplate);
    body.WriteInt(recipe.rewardAmount);
  }
  body.WriteByte(static_cast<int8_t>(event.weddings.size()));
  for (const auto& recipe : event.weddings) {
    body.WriteByte(recipe.id);
    WriteMaterials(body, recipe.materials);
    // Trays carry gold and an options text that the recipes above lack, which is why the two lists
    // have separate loops.
    body.WriteInt(recipe.goldCost);
    body.WriteLong(recipe.goldHeld);
    body.WriteShort(recipe.rewardTemplate);
    body.WriteInt(recipe.rewardAmount);
    body.WriteUTF(recipe.options);
  }
  body.WriteByte(static_cast<int8_t>(event.top.size()));
  for (const auto& row : event.top) {
    body.WriteByte(row.rank);
    body.WriteUTF(row.name);
    body.WriteInt(row.points);
  }
  body.WriteBoolean(event.ended);
  body.WriteInt(event.topClaimed);
  // The message has no count of places, so exactly ten are written: missing ones go out as empty
  // lists and those beyond the tenth are dropped.
  for (size_t place = 0; place < 10; ++place) {
    const std::vector<Prize> none;
    const auto& prizes = place < event.prizes.size() ? event.prizes[place] : none;
    body.WriteByte(static_cast<int8_t>(prizes.size()));
    for (const auto& prize : prizes) {
      body.WriteShort(prize.templateId);
      body.WriteInt(prize.amount);
      body.WriteUTF(prize.options);
    }
  }
  body.WriteInt(event.points);
  body.WriteInt(event.commonClaimed);
  body.WriteInt(event.personalClaimed);
  return ServerFrames::Plain(Command, body.ToByteArray());
}

}  // namespace Nuvero::Tools
