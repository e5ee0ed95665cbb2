// The reader of the crafting results: placed items, consumed cells and the refusals of messages
// that cannot be applied as sent.
#include "features/crafting/CraftResultReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/CraftResultFixture.h"
#include "world/Effect.h"

namespace Nuvero::Game::Testing::CraftResultReaderTestFile {
namespace {

using Cell = CraftResultReader::Cell;
using Container = CraftResultReader::Container;

class CraftResultReaderTest : public CraftResultFixture {
 protected:
  // Runs `body` through the reader's handling over the payload; true when it ran to its end.
  bool Run(const std::vector<uint8_t>& payload, const std::function<void(CraftResultReader&)>& body) {
    Message msg(-46, payload);
    // Set only after the body returns. When a read refuses the message, Handle ends the body early
    // and logs the reason, and this stays false.
    bool finished = false;
    CraftResultReader::Handle(msg, [&](CraftResultReader& reader) {
      body(reader);
      finished = true;
    });
    return finished;
  }
};

TEST_F(CraftResultReaderTest, PlacedItemsGoToTheirCellOrAreRefusedWhole) {
  struct Case {
    const char* name;
    int16_t id;
    int16_t recordIndex;
    int8_t container;
    Cell rule;
    size_t dropped;  // bytes left off the end of the payload
    std::optional<int32_t> storedAt;
    const char* reason;
  };
  // WornByType affects only containers 2 and 3: gloves of type 4 sent with index 9 land in cell 4,
  // while the bag and the box use the record's index. The record takes 17 bytes and the container
  // code one more. Dropping 9 of the 18 ends inside the eight-byte number, and dropping 1 leaves a
  // whole item without its container.
  const std::vector<Case> cases = {
      {"bag at the record's index", Sword, 7, 0, Cell::WornByType, 0, 7, nullptr},
      {"storage box", Sword, 3, 1, Cell::WornByType, 0, 3, nullptr},
      {"worn set at the type", Gloves, 9, 2, Cell::WornByType, 0, 4, nullptr},
      {"backup set at the type", Sword, 9, 3, Cell::WornByType, 0, 1, nullptr},
      {"worn set at the record's index", Gloves, 9, 2, Cell::RecordIndex, 0, 9, nullptr},
      {"no such container", Sword, 3, 9, Cell::WornByType, 0, std::nullopt, "container 9 has no cells"},
      {"cell outside the bag", Sword, 20, 0, Cell::WornByType, 0, std::nullopt,
       "container 0 cell 20 outside 20"},
      {"item cut short", Sword, 0, 0, Cell::RecordIndex, 9, std::nullopt, "item cut short"},
      {"container code missing", Sword, 5, 0, Cell::WornByType, 1, std::nullopt, "item container cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    DataWriter w;
    WriteEquipment(w, c.id, 3, c.recordIndex);
    w.WriteByte(c.container);
    const auto payload = Cut(w, w.ToByteArray().size() - c.dropped);
    std::optional<PlacedItemRecord> read;
    Run(payload, [&](CraftResultReader& reader) { read = reader.ReadPlacedItem(c.rule); });
    if (c.storedAt) {
      ASSERT_TRUE(read.has_value());
      // Reading changes no container; only Store puts the item in its cell. A caller can thus read
      // a whole message before it applies any part of it.
      read->Store();
      const auto* cells = Player()->GetItemArray(c.container);
      EXPECT_EQ(cells->at(static_cast<size_t>(*c.storedAt)), read->item);
      // The item takes on the cell it was stored in, not the index of the record: for the gloves
      // above 9 becomes 4.
      EXPECT_EQ(read->item->index, *c.storedAt);
      EXPECT_EQ(read->item->containerType, c.container);
      EXPECT_EQ(read->item->level, 3);
      EXPECT_EQ(BadCraftLines(), 0);
    } else {
      EXPECT_FALSE(read.has_value());
      EXPECT_EQ(BadCraftLines(), 1);
      EXPECT_TRUE(Logged(std::string("[Nuvero-Craft] bad message -46: ") + c.reason));
      // A refused item must leave no trace, so the bag, the worn set and the box are all searched,
      // not just the cell it was meant for.
      for (const auto* cells : {&Player()->arrItemBag, &Player()->arrItemBody, &Player()->arrItemBox})
        for (const auto& item : *cells) EXPECT_EQ(item, nullptr);
    }
  }
}

TEST_F(CraftResultReaderTest, ConsumedCellListsAreCheckedBeforeAnyIsEmptied) {
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
    std::vector<ConsumedSlot> slots;
    const char* reason;
  };
  // A signed count byte comes first, then two bytes for each cell. Five cells need ten bytes and
  // only four follow, so the count is refused before any cell is read. 0xFF is -1 and gives an
  // empty list without an error, whatever follows it.
  const std::vector<Case> cases = {
      {"two cells", {2, 0, 3, 0, 11}, {{0, 3}, {0, 11}}, nullptr},
      {"none", {0}, {}, nullptr},
      {"a negative count is none", {0xFF, 0, 3}, {}, nullptr},
      {"five announced, two sent", {5, 0, 3, 0, 11}, {}, "count 5 does not fit the bytes left"},
      {"a cell outside the bag", {2, 0, 3, 0, 20}, {}, "container 0 cell 20 outside 20"},
      {"a negative cell", {1, 0xFF, 0xFF}, {}, "container 0 cell -1 outside 20"},
      {"no count", {}, {}, "count cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    std::vector<ConsumedSlot> read;
    // The assignment happens only when the whole list was read. With cells 3 and 20 the first is
    // valid, but the result stays empty because 20 is outside the bag.
    const bool finished = Run(c.payload, [&](CraftResultReader& reader) { read = reader.ReadBagSlots(); });
    EXPECT_EQ(finished, c.reason == nullptr);
    EXPECT_EQ(read, c.slots);
    EXPECT_EQ(BadCraftLines(), c.reason ? 1 : 0);
    if (c.reason) {
      EXPECT_TRUE(Logged(std::string("bad message -46: ") + c.reason));
    }
  }
}

TEST_F(CraftResultReaderTest, ContainerCodesOfConsumedCells) {
  struct Case {
    const char* name;
    uint8_t code;
    Container rule;
    std::optional<int32_t> container;
  };
  // WornElseBag keeps codes 2 and 3 and turns others into the bag, so even the box code 1 gives 0.
  // Exact takes the code as it is and refuses one without cells.
  const std::vector<Case> cases = {
      {"worn set", 2, Container::WornElseBag, 2},
      {"backup set", 3, Container::WornElseBag, 3},
      {"storage box read as the bag", 1, Container::WornElseBag, 0},
      {"unknown code read as the bag", 7, Container::WornElseBag, 0},
      {"storage box", 1, Container::Exact, 1},
      {"unknown code refused", 5, Container::Exact, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    std::optional<ConsumedSlot> read;
    // The payload is the code followed by the cell as a two-byte number, here 4.
    Run({c.code, 0, 4}, [&](CraftResultReader& reader) { read = reader.ReadContainerSlot(c.rule); });
    ASSERT_EQ(read.has_value(), c.container.has_value());
    if (c.container) {
      EXPECT_EQ(*read, (ConsumedSlot{*c.container, 4}));
    } else {
      EXPECT_TRUE(Logged("bad message -46: container 5 has no cells"));
    }
  }
}

TEST_F(CraftResultReaderTest, EmptyingAWornCellBringsTheMountEffectInStep) {
  constexpr int32_t MountCell = 16;
  Put(2, MountCell, 789);
  Put(3, MountCell, 789);
  auto& player = *Player();
  // Putting the items in the cells does not create the effect; this call derives it from what is
  // worn. The assertion below makes sure it was there before it is expected to go.
  player.CapNhatEffect100();
  const auto mounted = [&player] {
    return std::any_of(player.vEffect.begin(), player.vEffect.end(),
                       [](const auto& e) { return e && e->id == Effect::MountEffectId; });
  };
  ASSERT_TRUE(mounted());
  // The backup set is not what the character rides.
  CraftResultReader::Empty(ConsumedSlot{3, MountCell});
  EXPECT_EQ(player.arrItemBody2[MountCell], nullptr);
  EXPECT_TRUE(mounted());
  // The list form also gets a cell outside the 20 cells of the bag. It has to skip that one and
  // still empty the mount cell and remove the effect.
  const std::vector<ConsumedSlot> slots = {{2, MountCell}, {0, 40}};
  CraftResultReader::Empty(slots);
  EXPECT_EQ(player.arrItemBody[MountCell], nullptr);
  EXPECT_FALSE(mounted());
}

TEST_F(CraftResultReaderTest, PlainFieldsCutShortReadAsZerosAndAreLoggedOnce) {
  // The bool takes the first byte, and the two bytes left are too few for a long of eight, so the
  // read falls short. Unlike the items and cell lists, plain fields do not end the body: it goes
  // on with zeros.
  Message msg(-123, {1, 0, 0});
  // Starts at -1 so that the 0 checked below can only come from the read.
  int64_t silver = -1;
  CraftResultReader::Handle(
      msg,
      [&](CraftResultReader& reader) {
        EXPECT_TRUE(reader.ReadBool());
        silver = reader.ReadLong();
        EXPECT_EQ(reader.ReadShort(), 0);
      },
      "-123/-10");
  EXPECT_EQ(silver, 0);
  // Only one line is logged for the message, and it carries the label passed to Handle in place of
  // the bare command number.
  EXPECT_EQ(BadCraftLines(), 1);
  EXPECT_TRUE(Logged("[Nuvero-Craft] bad message -123/-10: cut short, zeros read"));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::CraftResultReaderTestFile
