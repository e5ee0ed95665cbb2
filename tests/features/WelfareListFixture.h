#pragma once

// A welfare list as the server writes it, for the welfare window's tests and its view's.
#include <cstdint>
#include <string>
#include <vector>

#include "core/DataWriter.h"

namespace Nuvero::Game::Testing {

// One entry of a welfare list: its text and its cells' claimable flags (ids 1, 2, ...).
struct EntrySpec {
  std::u16string text;
  std::vector<bool> claimable;
  int32_t id = 7;
  bool package = false;
  bool bought = false;
};

class WelfareList {
 public:
  WelfareList& Group(const std::u16string& name, const std::vector<EntrySpec>& entries) {
    out.WriteUTF(name);
    out.WriteByte(static_cast<int8_t>(entries.size()));
    for (const EntrySpec& entry : entries) {
      out.WriteUTF(u"Mục");
      out.WriteInt(entry.id);
      out.WriteUTF(entry.text);
      out.WriteBoolean(entry.package);
      out.WriteByte(static_cast<int8_t>(entry.claimable.size()));
      for (size_t i = 0; i < entry.claimable.size(); ++i) {
        out.WriteShort(static_cast<int16_t>(nextId++));
        out.WriteUTF(u"Quà");
        out.WriteShort(3);
        // A counted item of template 4.
        out.WriteShort(4);
        out.WriteBoolean(false);
        out.WriteLong(0);
        out.WriteInt(2);
        out.WriteShort(0);
        out.WriteBoolean(entry.claimable[i]);
      }
      out.WriteBoolean(entry.bought);
    }
    ++groups;
    return *this;
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(groups)};
    const auto body = out.ToByteArray();
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
  }

 private:
  DataWriter out;
  int32_t groups = 0;
  int32_t nextId = 1;
};

}  // namespace Nuvero::Game::Testing
