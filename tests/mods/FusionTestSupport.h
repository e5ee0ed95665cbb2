#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Message.h"
#include "core/TestMainThread.h"
#include "mods/HopTheFx.h"
#include "net/SessionTestSupport.h"
#include "platform/PlatformTexture.h"
#include "support/ManualClock.h"
#include "support/TempDataFolder.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {

// A received disciple message built field by field.
class DiscipleBytes {
 public:
  DiscipleBytes(int sub, int32_t charId) {
    out.WriteByte(sub);
    out.WriteInt(charId);
  }
  DiscipleBytes& Byte(int v) {
    out.WriteByte(v);
    return *this;
  }
  DiscipleBytes& Int(int32_t v) {
    out.WriteInt(v);
    return *this;
  }
  DiscipleBytes& Long(int64_t v) {
    out.WriteLong(v);
    return *this;
  }
  DiscipleBytes& Bytes(const std::vector<uint8_t>& data) {
    for (uint8_t b : data) out.WriteByte(b);
    return *this;
  }
  Message Build() { return Message(-119, out.writer->ToByteArray()); }

 private:
  Message out{-119};
};

// PNG bytes of a plain picture.
inline std::vector<uint8_t> PlainPng(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0x80);
  return Engine::Platform::PlatformTexture::EncodePng(width, height, rgba);
}

// The player (id 7) on a captured connection, with the manual clock and the
// worker threads of the fusion form run in place.
class FusionFixture : public ::testing::Test, public SessionFixture {
 protected:
  static constexpr int32_t MyId = 7;

  void SetUp() override {
    Character::GetInstance()->idEntity = MyId;
    connection = std::make_shared<ServerConnection>("memory", 0);
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
    HopTheFx::chayNen = [this](std::function<void()> work, const std::string& name) {
      threads.push_back(name);
      work();
    };
  }

  std::vector<std::string> SentFrames() { return TakeSentFramesHex(*connection); }
  // Runs what the worker threads posted.
  void Settle() {
    while (mainThread.Drain()) {
    }
  }

  Tests::TempDataFolder folder{"nuvero-fusion"};
  TestMainThread mainThread;
  Tests::ManualClock clock;
  std::shared_ptr<ServerConnection> connection;
  std::vector<std::string> threads;
};

}  // namespace Nuvero::Game::Testing
