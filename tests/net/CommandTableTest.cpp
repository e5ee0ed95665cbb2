/*
 * Checks how CommandTable routes a message to a handler by its command alone or, for a family, by
 * the sub-command in the first payload byte. Dispatch tells through its result whether a handler
 * was found, even when that handler throws. Messages are built in memory and handlers leave their
 * traces in local variables, so no connection is needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/ClientFixture.h"
#include "core/Message.h"
#include "net/CommandTable.h"

namespace Nuvero::Game::CommandTableTestFile {
namespace {

using Engine::Platform::LogLevel;
using Nuvero::Testing::LogCapture;

std::shared_ptr<Message> Received(int8_t cmd, std::vector<uint8_t> payload) {
  return std::make_shared<Message>(cmd, std::move(payload));
}

TEST(CommandTableTest, UnknownCommandsAndSubCommandsAreIgnored) {
  CommandTable table;
  int calls = 0;
  table.RegisterSub(-122, -128, [&](Message&) { ++calls; });
  // -128 is registered as a sub-command of -122, so it must not match as a command of its own.
  for (int8_t cmd : {int8_t{127}, int8_t{-128}, int8_t{5}})
    EXPECT_FALSE(table.Dispatch(*Received(cmd, {1, 2})));
  // A family without the sub-command, and a family message without payload (its sub-command reads as 0).
  EXPECT_FALSE(table.Dispatch(*Received(-122, {0x90})));
  EXPECT_FALSE(table.Dispatch(*Received(-122, {})));
  EXPECT_EQ(calls, 0);
}

TEST(CommandTableTest, FamilyHandlerSeesTheSubCommandAndTheRestOfThePayload) {
  CommandTable table;
  int8_t seen = 0;
  int8_t next = 0;
  table.RegisterSub(-122, -127, [&](Message& msg) {
    // Inside a family handler cmd holds the sub-command, 0x81 or -127, and reading starts after
    // it, at 0x07.
    seen = msg.cmd;
    next = msg.ReadByte();
  });
  EXPECT_TRUE(table.Dispatch(*Received(-122, {0x81, 0x07})));
  EXPECT_EQ(seen, -127);
  EXPECT_EQ(next, 7);
}

TEST(CommandTableTest, AFailingHandlerIsLoggedWithCommandSubCommandAndBytesLeftAndTheNextMessageRuns) {
  CommandTable table;
  table.RegisterSub(-124, -128, [](Message& msg) {
    msg.ReadByte();
    throw std::runtime_error("bad record");
  });
  int later = 0;
  table.Register(-110, [&](Message&) { ++later; });
  LogCapture log;
  EXPECT_TRUE(table.Dispatch(*Received(-124, {0x80, 0x01, 0x02, 0x03})));
  // Of the four payload bytes the sub-command takes one and the handler one before it throws,
  // which leaves two.
  EXPECT_EQ(log.Count(LogLevel::Error, "cmd=-124 subCmd=-128 bytesAvailable=2: bad record"), 1);
  EXPECT_TRUE(table.Dispatch(*Received(-110, {})));
  EXPECT_EQ(later, 1);
}

TEST(CommandTableTest, ARegistrationReplacesTheEarlierOne) {
  CommandTable table;
  int first = 0;
  int second = 0;
  table.Register(22, [&](Message&) { ++first; });
  table.Register(22, [&](Message&) { ++second; });
  table.Dispatch(*Received(22, {}));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Nuvero::Game::CommandTableTestFile
