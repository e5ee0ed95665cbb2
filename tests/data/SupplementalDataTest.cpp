/*
 * Checks how the supplementary tables are loaded: from a cached copy if there is one, otherwise
 * from a list of addresses that are tried in order until the tables are filled. A local HTTP
 * server serves prepared files and records the requested paths, which is how the tests see what
 * was fetched. The load runs in the background and reports through the main-thread queue, so a
 * test starts it, drains the queue until the loading flag drops, and then looks at the tables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/CacheFixture.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "gamedata/GameDataWriter.h"
#include "gamedata/SampleWorld.h"
#include "support/LocalHttpServer.h"
#include "data/AnimEffectTemplate.h"
#include "data/EffectTemplate.h"

namespace Nuvero::Game::SupplementalDataTestFile {
namespace {

// The sample world fills its animated effects up to the last id a play-through asks for.
constexpr size_t SampleAnimations = Tools::SampleWorld::LastEffectTemplate + 1;

using Bytes = std::vector<uint8_t>;
using Tests::LocalHttpServer;
using Tools::GameDataDescription;
using Tools::GameDataWriter;

class SupplementalDataTest : public Tests::CacheFixture {
 protected:
  void SetUp() override {
    CacheFixture::SetUp();
    // The timeout is global, so the old value is kept and restored in TearDown for the tests that
    // follow.
    oldTimeOut_ = Utils::timeOut.load();
    Utils::timeOut = 2000;
  }
  void TearDown() override {
    // The server stops first, because its handler uses members of this fixture that are about to
    // go away.
    local_.Stop();
    Utils::timeOut = oldTimeOut_;
    CacheFixture::TearDown();
  }

  static DataCenter& Data() { return DataCenter::GetInstance(); }

  // Serves `files` by path; everything else is 404. Every request is recorded.
  void Serve(std::map<std::string, Bytes> files) {
    // Filled before the server starts and not changed afterwards, so the handler reads it without
    // the lock. The list of paths does need the lock, since the server's threads add to it while
    // the test may read it.
    files_ = std::move(files);
    local_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_.push_back(req.path);
      }
      auto found = files_.find(req.path);
      if (found == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(std::string(found->second.begin(), found->second.end()), "application/octet-stream");
    });
    local_.Start();
    Data().dataUrl = local_.Url("/");
  }

  // Runs the main-thread queue until the load has ended.
  void WaitForLoad() {
    // The time limit turns a load that hangs into a failed check instead of a test run that never
    // ends.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Data().loadingSupplementalData && std::chrono::steady_clock::now() < limit) {
      mainThread_.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // This assertion leaves just this helper; the calling test goes on, so its later checks may
    // fail as well.
    ASSERT_FALSE(Data().loadingSupplementalData);
  }

  // The addresses asked for, in order; the retries of one address count once.
  std::vector<std::string> Paths() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> distinct;
    // Just neighbouring repeats are merged: A, A, B, A becomes A, B, A, so a later return to an
    // address stays visible.
    for (const auto& path : paths_) {
      if (distinct.empty() || distinct.back() != path) distinct.push_back(path);
    }
    return distinct;
  }

  // Leaves out chosen blocks, so that a test decides which table a file can fill and whether the
  // loader must go on to the next source.
  static GameDataDescription Blocks(bool waypoints, bool anims) {
    GameDataDescription world = Tools::SampleWorld::Small();
    if (!waypoints) world.waypoints.clear();
    if (!anims) world.anims.clear();
    return world;
  }

  // Fills the two main tables, so that the waypoints and animations decide whether anything has to
  // be fetched.
  static void FillMainTables() {
    Data().effectTemplates = {std::make_shared<EffectTemplate>(0)};
    Data().itemTemplates = {std::make_shared<ItemTemplate>(0)};
  }

  LocalHttpServer local_;
  std::map<std::string, Bytes> files_;
  std::mutex mutex_;
  std::vector<std::string> paths_;
  int32_t oldTimeOut_ = 0;
};

TEST_F(SupplementalDataTest, CompleteTablesFetchNothing) {
  // Even with no files the server runs and records requests, so an empty path list proves that
  // nothing was asked for.
  Serve({});
  FillMainTables();
  Data().dataWayPoint = {std::vector<int16_t>(14)};
  Data().animEffectTemplates = {std::make_shared<AnimEffectTemplate>()};
  Data().mobTemplates = {std::make_shared<MobTemplate>(0)};
  Data().EnsureSupplementalDataLoaded();
  EXPECT_FALSE(Data().loadingSupplementalData);
  EXPECT_TRUE(Paths().empty());
  // The frame completion did not run either.
  EXPECT_TRUE(Data().mobTemplates[0]->animSequences.empty());
}

TEST_F(SupplementalDataTest, SourcesAreFetchedInOrderUntilTheTablesAreFilled) {
  // The first source (second address) brings the waypoints, the second the animations.
  Serve({{"/arr_data_game2.bin", GameDataWriter::WriteSupplemental(Blocks(true, false))},
         {"/data/data2.bin",
          GameDataWriter::Compress(GameDataWriter::WriteSupplemental(Blocks(false, true)))}});
  FillMainTables();
  // The monster starts without sequences, so the ten found at the end show that the frame
  // completion ran after the load.
  Data().mobTemplates = {std::make_shared<MobTemplate>(0)};
  Data().EnsureSupplementalDataLoaded();
  // The flag is already set when the call returns. The second call depends on that: it sees the
  // flag and leaves the running load alone, and the path list below would show a second round of
  // requests.
  ASSERT_TRUE(Data().loadingSupplementalData);
  // A call while the load runs does nothing.
  Data().EnsureSupplementalDataLoaded();
  WaitForLoad();
  EXPECT_EQ(Paths(),
            (std::vector<std::string>{"/data/arr_data_game2.bin", "/arr_data_game2.bin", "/data/data2.bin"}));
  EXPECT_EQ(Data().dataWayPoint.size(), 1u);
  EXPECT_EQ(Data().animEffectTemplates.size(), SampleAnimations);
  EXPECT_EQ(Data().projectileEffectTemplates.size(), 1u);
  // Every monster got at least its ten one-frame sequences.
  EXPECT_EQ(Data().mobTemplates[0]->animSequences.size(), 10u);
}

TEST_F(SupplementalDataTest, AFirstSourceWithEverythingSkipsTheSecond) {
  Serve({{"/data/arr_data_game2.bin", GameDataWriter::WriteSupplemental(Blocks(true, true))}});
  FillMainTables();
  Data().EnsureSupplementalDataLoaded();
  WaitForLoad();
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/data/arr_data_game2.bin"}));
  EXPECT_EQ(Data().dataWayPoint.size(), 1u);
}

TEST_F(SupplementalDataTest, CachedCopyIsReadWithoutDownloadsAndLargeBodiesAreTemplateUpdates) {
  // 374 long-named options make the body a template update message of more than 50000 bytes.
  GameDataDescription world = Blocks(true, true);
  // The 374 options sent end up as 395 table entries. The last one has a "(+34)" name instead of
  // the long one, so the loader appends 21 entries of its own.
  world.options.assign(374, {std::u16string(150, u'a'), 1, 0, u"7"});
  const Bytes body = GameDataWriter::WriteTemplateUpdate(world);
  // Guards the premise of the test: a smaller body would not be taken for a template update, and
  // the later checks would fail for the wrong reason.
  ASSERT_GE(body.size(), 50000u);
  // Cached under the file name without its extension, and written before the load starts so that
  // it is found first.
  CacheStore::Write("arr_data_game2", body);
  Serve({});
  Data().EnsureSupplementalDataLoaded();
  WaitForLoad();
  EXPECT_TRUE(Paths().empty());
  ASSERT_EQ(Data().itemOptionTemplates.size(), 395u);
  EXPECT_EQ(Data().itemOptionTemplates[394]->name, u"(+34) Tăng công kích kĩ năng: +#%");
  EXPECT_EQ(Data().effectTemplates.size(), 12u);
  EXPECT_EQ(Data().itemTemplates.size(), 2u);
  EXPECT_EQ(Data().animEffectTemplates.size(), SampleAnimations);
}

TEST_F(SupplementalDataTest, FilesOfThreeBytesOrFewerAreIgnored) {
  // These three bytes already hold the sequence that the next call reads. They are ignored for
  // their length alone, and one more byte makes the same data count.
  Data().ReadSupplementalDataSmart({0x01, 0x01, 0x07});
  EXPECT_TRUE(Data().charFrameSequences.empty());
  Data().ReadSupplementalDataSmart({0x01, 0x01, 0x07, 0x00});
  EXPECT_EQ(Data().charFrameSequences, (std::vector<std::vector<uint8_t>>{{7}}));
}

TEST_F(SupplementalDataTest, NoSiteAndNoCopiesStillCompletesTheFrames) {
  FillMainTables();
  Data().dataUrl.clear();
  Data().mobTemplates = {std::make_shared<MobTemplate>(0)};
  Data().EnsureSupplementalDataLoaded();
  // With no address and no cached copy the load ends inside the call, so there is nothing to wait
  // for. The frame completion still runs, and the monster can be drawn with its ten sequences.
  EXPECT_FALSE(Data().loadingSupplementalData);
  EXPECT_EQ(Data().mobTemplates[0]->animSequences.size(), 10u);
}

}  // namespace
}  // namespace Nuvero::Game::SupplementalDataTestFile
