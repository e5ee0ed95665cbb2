/*
 * Checks how server list text becomes the groups, current server and next connection address held
 * in DataCenter. ParseServerList fills that state or throws. ApplyServerList builds on it by
 * choosing a server, with the remembered address in CacheStore coming first, and by falling back
 * when the text is unreadable. The reload functions then move the address of a server already
 * chosen. All of this state is global, so the fixture resets it around each test and keeps the
 * cache in a temporary folder.
 */
#include "screens/ServerListLoadTask.h"

#include <gtest/gtest.h>

#include "app/ClientFixture.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "net/Session.h"
#include "platform/Config.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Game::ServerListLoadTaskTestFile {
namespace {

using Engine::Platform::Config;
using Engine::Platform::LogLevel;

class ServerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config config;
    // Becomes the address of the built-in list's server, which the fallback test expects.
    config.Set("defaultHost", "game.example");
    Config::SetCurrent(config);
    DataCenter::ResetForTests();
    Engine::Platform::MainThread::InitializeOnLoad();
    folder.emplace("nuvero-serverlist");
  }
  void TearDown() override {
    folder.reset();
    DataCenter::ResetForTests();
    Config::SetCurrent(Config());
  }
  DataCenter& data() { return DataCenter::GetInstance(); }
  std::optional<Tests::TempDataFolder> folder;
};

// A server line reads name = id:host:port:check port, then optionally a status and the select
// mark. Spaces around the equals sign are dropped. The status is shown in brackets after the name,
// and a server without one shows its bare name.
TEST_F(ServerListTest, AGroupWithAStatusAndTheSelectMark) {
  ServerListLoadTask::ParseServerList(data(),
                                      u"id = Miền Bắc\r\nRồng Xanh = 3:a.example:2907:2908:Mới:true\r\n"
                                      u"Hổ Trắng = 4:b.example:6868:6869\r\n");
  ASSERT_EQ(data().arrayServers.size(), 1u);
  const auto& group = *data().arrayServers[0];
  EXPECT_EQ(group.nameServers, u"Miền Bắc");
  ASSERT_EQ(group.servers.size(), 2u);
  const auto& first = *group.servers[0];
  EXPECT_EQ(first.id, 3);
  EXPECT_EQ(first.ip, "a.example");
  EXPECT_EQ(first.port, 2907);
  EXPECT_EQ(first.portCheck, 2908);
  EXPECT_TRUE(first.SELECT);
  EXPECT_EQ(first.GetName(), u"Rồng Xanh (Mới)");
  // The server points back at the very group object that lists it, not at a copy.
  EXPECT_EQ(first.array, &group);
  EXPECT_EQ(data().currentServer, group.servers[0]);
  EXPECT_EQ(group.servers[1]->GetName(), u"Hổ Trắng");
  // The address of the last line read, until a server is applied.
  EXPECT_EQ(data().ipServer, "b.example");
  EXPECT_EQ(data().portServer, 6868);
  // A copy never carries the mark.
  EXPECT_FALSE(first.CloneServer()->SELECT);
  EXPECT_EQ(first.CloneServer()->GetName(), first.GetName());
}

// Of the three lines only server 3 stays. A prefix other than "close" is kept apart from the name:
// "HOT:Mới" gives TEXT "HOT" and name "Mới".
TEST_F(ServerListTest, ClosedLinesAreLeftOutInAnyCase) {
  ServerListLoadTask::ParseServerList(data(),
                                      u"id=Nhóm\nclose:Cũ = 1:a:2907:2908\nClOsE:Cũ hơn=2:b:2907:2908\n"
                                      u"HOT:Mới=3:c:2907:2908\n");
  ASSERT_EQ(data().arrayServers[0]->servers.size(), 1u);
  const auto& kept = *data().arrayServers[0]->servers[0];
  EXPECT_EQ(kept.TEXT, u"HOT");
  EXPECT_EQ(kept.name, u"Mới");
  // Unmarked: the last server of the last group.
  EXPECT_EQ(data().currentServer->id, 3);
}

// Server 101 goes to selectServer and takes its whole group with it, including the ordinary server
// A. "Hai" has no servers and goes too, so "Ba" becomes group 0 and its server 3 the current one.
TEST_F(ServerListTest, TheHiddenEntryDropsItsGroupAndALabelOnlyGroupAfterIt) {
  ServerListLoadTask::ParseServerList(data(),
                                      u"id=Một\r\nA=1:a:2907:2908\r\nẨn=101:h:2907:2908\r\n"
                                      u"id=Hai\r\n"
                                      u"id=Ba\r\nC=3:c:2907:2908\r\n");
  ASSERT_EQ(data().arrayServers.size(), 1u);
  EXPECT_EQ(data().arrayServers[0]->nameServers, u"Ba");
  ASSERT_NE(data().selectServer, nullptr);
  EXPECT_EQ(data().selectServer->id, 101);
  EXPECT_EQ(data().selectServer->ip, "h");
  EXPECT_EQ(data().currentServer->id, 3);
}

// After the check port, "|" separates two versions, the kind and a last field that is split at
// "@". For T, "x" is not a number and the second version is absent, so both read as -1.
TEST_F(ServerListTest, OptionalFieldsGiveVersionsKindAndExtraValues) {
  ServerListLoadTask::ParseServerList(data(), u"id=G\nS=7:s:2907:2908|131|140|5|key@code@app\nT=8:t:1:2|x\n");
  const auto& s = *data().arrayServers[0]->servers[0];
  EXPECT_EQ(s.version1, 131);
  EXPECT_EQ(s.version2, 140);
  EXPECT_EQ(s.typeServer, 5);
  EXPECT_EQ(s.arrayData, (std::vector<std::u16string>{u"key", u"code", u"app"}));
  const auto& t = *data().arrayServers[0]->servers[1];
  EXPECT_EQ(t.version1, -1);
  EXPECT_EQ(t.version2, -1);
  EXPECT_TRUE(t.arrayData.empty());
  // Arguments are the fields, the index and the default. Spaces and a plus sign are accepted, so "
  // +12 " gives 12, while index 3 of a one-field list gives the default 9.
  EXPECT_EQ(ServerListLoadTask::ParseOptionalField({u"", u" +12 "}, 1, -1), 12);
  EXPECT_EQ(ServerListLoadTask::ParseOptionalField({u""}, 3, 9), 9);
}

// A single bad line fails the whole list, as does a group left without servers or a text without a
// group. The connection port must be 1 to 65535, and an id of 40000 is refused.
TEST_F(ServerListTest, UnreadableListsFail) {
  for (const char16_t* text :
       {u"id=G\nno equals sign\n", u"id=G\nS=1:s:65536:2908\n", u"id=G\nS=1:s:0:2908\n",
        u"id=G\nS=1:s:-1:2908\n", u"id=G\nS=1:s:2907:65536\n", u"id=G\nS=40000:s:2907:2908\n",
        u"id=G\nS=1:s\n", u"id=G\nS=x:s:2907:2908\n", u"id=G\n", u"no group at all"}) {
    // Cleared on each pass, so a current server found below could only come from the text being
    // tried.
    DataCenter::ResetForTests();
    EXPECT_THROW(ServerListLoadTask::ParseServerList(data(), text), std::exception)
        << TextUtils::ToUtf8(text);
    EXPECT_EQ(data().currentServer, nullptr);
  }
}

// The connection port runs from 1 to 65535, while the check port may also be 0, as server A shows.
TEST_F(ServerListTest, PortsCoverTheWholeUnsignedRange) {
  ServerListLoadTask::ParseServerList(data(), u"id=G\nA=1:a:1:0\nB=2:b:32768:32769\nC=3:c:65535:65535\n");
  const auto& servers = data().arrayServers[0]->servers;
  ASSERT_EQ(servers.size(), 3u);
  EXPECT_EQ(servers[0]->port, 1);
  EXPECT_EQ(servers[0]->portCheck, 0);
  EXPECT_EQ(servers[1]->port, 32768);
  EXPECT_EQ(servers[1]->portCheck, 32769);
  EXPECT_EQ(servers[2]->port, 65535);

  // The high port is remembered as written and found again by the next list.
  ServerListLoadTask::ApplyServerList(u"id=G\nA=1:a:2907:2908\nB=2:b:50000:50001:Tốt:true\n");
  EXPECT_EQ(data().portServer, 50000);
  EXPECT_EQ(CacheStore::ReadUTF(ServerListLoadTask::LastServerCacheKey), u"b:50000");
  ServerListLoadTask::ParseServerList(data(), u"id=G\nB=2:b:50000:50001\nA=1:a:2907:2908\n");
  // B now comes first and has no mark, so neither position nor mark would pick it. It is found by
  // the remembered "b:50000" alone.
  const auto last = ServerListLoadTask::FindLastSelectedServer(data());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->id, 2);
}

TEST_F(ServerListTest, ApplyingPrefersTheLastUsedServerAndFallsBackOnAnUnreadableList) {
  const std::u16string list = u"id=G\nA=1:a.example:2907:2908:Tốt:true\nB=2:B.Example:2909:2910\n";
  // The remembered address beats the select mark on A, and its host matches "B.Example" whatever
  // the case. The address then used keeps the list's spelling.
  CacheStore::WriteUTF(ServerListLoadTask::LastServerCacheKey, std::string_view("b.example:2909"));
  ServerListLoadTask::ApplyServerList(list);
  ASSERT_NE(data().currentServer, nullptr);
  EXPECT_EQ(data().currentServer->id, 2);
  EXPECT_EQ(data().ipServer, "B.Example");
  EXPECT_EQ(data().portServer, 2909);

  // A list that cannot be read leaves the last groups; the remembered server is applied.
  Nuvero::Testing::LogCapture log;
  ServerListLoadTask::ApplyServerList(u"id=G\nbroken line\n");
  EXPECT_EQ(log.Count(LogLevel::Error, "[Nuvero-ServerList] Lỗi parse serverlist"), 1);
  EXPECT_EQ(data().currentServer->id, 2);

  // Nothing remembered that is listed: the built-in list's one server on the default host.
  CacheStore::WriteUTF(ServerListLoadTask::LastServerCacheKey, std::string_view("gone:1"));
  // The groups kept from before hold no "gone:1", so this time they do not help and the built-in
  // list replaces them. The record is then overwritten with the address applied.
  ServerListLoadTask::ApplyServerList(u"");
  ASSERT_NE(data().currentServer, nullptr);
  EXPECT_EQ(data().currentServer->name, u"Nuvé Rô");
  EXPECT_EQ(data().arrayServers[0]->nameServers, u"Xóm Hồi Ức");
  EXPECT_EQ(data().ipServer, "game.example");
  EXPECT_EQ(data().portServer, 2907);
  EXPECT_EQ(data().currentServer->portCheck, 2908);
  EXPECT_EQ(CacheStore::ReadUTF(ServerListLoadTask::LastServerCacheKey), u"game.example:2907");
}

// An empty base address means the configured one. Otherwise the file name is appended with exactly
// one slash, whether or not the base ends in one.
TEST_F(ServerListTest, TheListAddressAndTheLoggedText) {
  Config config;
  config.Set("serverListUrl", "https://site.example/serverlist.txt");
  Config::SetCurrent(config);
  EXPECT_EQ(ServerListLoadTask::ServerListAddress(""), "https://site.example/serverlist.txt");
  EXPECT_EQ(ServerListLoadTask::ServerListAddress("http://d/"), "http://d/serverlist.txt");
  EXPECT_EQ(ServerListLoadTask::ServerListAddress("http://d"), "http://d/serverlist.txt");
  // Line ends become " | " and each "@" part of the last field is masked, so those values never
  // reach the log. The numeric fields stay readable.
  EXPECT_EQ(ServerListLoadTask::TextForLog(u"id=G\r\nS=1:s:1:2|1|2|5|key@code@secret\r\nT=2:t:1:2"),
            "id=G | S=1:s:1:2|1|2|5|***@***@*** | T=2:t:1:2");
}

TEST_F(ServerListTest, TheReloadReadsNoOptionalFieldsAndMovesTheCurrentServer) {
  ServerListLoadTask::ParseServerList(data(), u"id=G\nA=1:old.example:2907:2908\nB=2:b:2907:2908:Tốt:true\n");
  // An empty text is refused and leaves the current server as it was.
  EXPECT_FALSE(ServerListLoadTask::ReloadServerList(u""));
  EXPECT_EQ(data().currentServer->id, 2);
  // Server 2 was current at host "b". The reload returns its new host and changes both the stored
  // connection address and the server object, so the two stay in step.
  EXPECT_EQ(ServerListLoadTask::ApplyReloadedServerAddress(u"id=G\nB=2:new.example:2907:2908\n", "b"),
            "new.example");
  EXPECT_EQ(data().ipServer, "new.example");
  EXPECT_EQ(data().currentServer->ip, "new.example");
  // The "|" fields are not cut off: the check port no longer reads.
  EXPECT_FALSE(ServerListLoadTask::ReloadServerList(u"id=G\nB=2:x:2907:2908|131\n"));
}

}  // namespace
}  // namespace Nuvero::Game::ServerListLoadTaskTestFile
