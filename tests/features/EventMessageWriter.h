/*
 * Builds the payload of the event window's open message: the writing methods append to one
 * DataWriter and return the message itself, so calls chain, and Data gives the bytes written so
 * far. Neither order nor counts are checked here. A caller writes a count with Byte and then that
 * many Recipe rows, does the same for Wedding and Top, and ends with Tail.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DataWriter.h"

namespace Nuvero::Game::Testing {

struct EventMaterial {
  int16_t id;
  int32_t need;
  int32_t held;
};

// The open message after the function id, written from its layout.
struct EventMessage {
  DataWriter out;

  EventMessage& Byte(int8_t value) {
    out.WriteByte(value);
    return *this;
  }
  // A count byte, then ten bytes a material: id in two, need and held in four each. The count is
  // narrowed to a signed byte, so a list must stay within 127.
  EventMessage& Materials(const std::vector<EventMaterial>& list) {
    out.WriteByte(static_cast<int8_t>(list.size()));
    for (const auto& m : list) {
      out.WriteShort(m.id);
      out.WriteInt(m.need);
      out.WriteInt(m.held);
    }
    return *this;
  }
  EventMessage& Recipe(int8_t id, const std::vector<EventMaterial>& list, int16_t reward = 7,
                       int32_t amount = 1) {
    out.WriteByte(id);
    Materials(list);
    out.WriteShort(reward);
    out.WriteInt(amount);
    return *this;
  }
  EventMessage& Wedding(int8_t id, const std::vector<EventMaterial>& list, int32_t cost, int64_t gold) {
    out.WriteByte(id);
    Materials(list);
    out.WriteInt(cost);
    out.WriteLong(gold);
    out.WriteShort(9);
    out.WriteInt(1);
    out.WriteUTF(u"Sính lễ đẹp");
    return *this;
  }
  EventMessage& Top(int8_t rank, const std::u16string& name, int32_t points) {
    out.WriteByte(rank);
    out.WriteUTF(name);
    out.WriteInt(points);
    return *this;
  }
  // Ended, claimed, the ten groups (group g has sizes[g] items) and the three numbers.
  EventMessage& Tail(bool ended, int32_t claimed, const std::vector<int8_t>& sizes, int32_t points,
                     int32_t commonMask, int32_t personalMask) {
    out.WriteBoolean(ended);
    out.WriteInt(claimed);
    for (size_t g = 0; g < 10; ++g) {
      // Groups past the end of sizes are written as empty, so {} still gives ten zero counts.
      const int8_t k = g < sizes.size() ? sizes[g] : 0;
      out.WriteByte(k);
      for (int8_t i = 0; i < k; ++i) {
        out.WriteShort(static_cast<int16_t>(20 + i));
        out.WriteInt(1);
        out.WriteUTF(u"");
      }
    }
    out.WriteInt(points);
    out.WriteInt(commonMask);
    out.WriteInt(personalMask);
    return *this;
  }
  std::vector<uint8_t> Data() const { return out.ToByteArray(); }
};

}  // namespace Nuvero::Game::Testing
