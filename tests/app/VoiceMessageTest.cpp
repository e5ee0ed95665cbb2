/*
 * Drives voice messages over real loopback sockets: a recording is framed and uploaded, and a
 * received key is fetched and played. FakeVoiceServer answers for both the upload and the download
 * port from its own thread, keeping each request and sending scripted replies, while the tests run
 * the client side. Time comes from `clockMillis` through a replaced clock source, so hold lengths
 * are exact numbers. Workers post their results to the main thread, so a test that starts one must
 * drain that thread until its condition holds. The recorder, the data centre and the clock are
 * shared by the whole process, so the fixture sets them up and puts them back around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "audio/AudioTestSupport.h"
#include "app/VoiceMessageTask.h"
#include "app/VoiceRecorder.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "platform/TcpSocket.h"

namespace AudioTest {
namespace {

using Nuvero::Game::DataCenter;
using Nuvero::Game::GameScreen;
using Nuvero::Game::Utils;
using Nuvero::Game::VoiceMessageTask;
using Nuvero::Game::VoicePermissionGrantedCallback;
using Nuvero::Game::VoicePlayer;
using Nuvero::Game::VoiceRecordedCallback;
using Nuvero::Game::VoiceRecorder;
using Nuvero::Game::VoiceUploadTask;
using Bytes = std::vector<uint8_t>;

// A voice server on 127.0.0.1: it reads each request whole (the client
// half-closes nothing, so the expected request length is given), records it
// and answers with the next scripted reply.
class FakeVoiceServer {
 public:
  FakeVoiceServer(size_t requestLength, std::vector<Bytes> replies) : replies_(std::move(replies)) {
    // Port 0 lets the system pick a free port, which Port() then reports.
    listener_ = TcpListener::Listen(*IpAddress::Parse("127.0.0.1"), 0);
    thread_ = std::thread([this, requestLength] {
      while (auto client = listener_->Accept()) {
        Bytes request;
        uint8_t buffer[4096];
        while (request.size() < requestLength) {
          // The read is capped at what is still missing, so the loop ends exactly at the expected
          // length. With a wrong `requestLength` the server would wait for bytes that never come,
          // or cut the request short.
          size_t got = client->Read(buffer, std::min(sizeof buffer, requestLength - request.size()));
          if (got == 0) break;
          request.insert(request.end(), buffer, buffer + got);
        }
        Bytes reply;
        {
          std::lock_guard lock(mutex_);
          // Recorded before the reply is written, so a client that has its answer can rely on the
          // request being in Requests().
          requests_.push_back(request);
          if (!replies_.empty()) {
            reply = replies_.front();
            replies_.erase(replies_.begin());
          }
        }
        // With no scripted reply left, the client gets no bytes at all.
        if (!reply.empty()) client->Write(reply.data(), reply.size());
      }
    });
  }
  ~FakeVoiceServer() {
    // Shutdown makes the blocked Accept return nothing, which ends the thread's loop; the join
    // would hang without it.
    listener_->Shutdown();
    thread_.join();
  }
  int Port() const { return listener_->Port(); }
  std::vector<Bytes> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::unique_ptr<TcpListener> listener_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Bytes> replies_;
  std::vector<Bytes> requests_;
};

class VoiceMessageTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    DataCenter::ResetForTests();
    VoiceRecorder::ResetForTests();
    DataCenter::GetInstance().voiceServerHost = "127.0.0.1";
    Utils::SetClockSource({[this] { return clockMillis.load(); }, [](int64_t) { return int64_t{0}; }});
  }
  void TearDown() override {
    // The clock source captures this fixture, so it is removed before the fixture goes away.
    Utils::SetClockSource({});
    GameScreen::GetInstance()->voiceRecordStartTime = 0;
    VoiceRecorder::ResetForTests();
    DataCenter::ResetForTests();
    AudioFixture::TearDown();
  }
  void UseServer(FakeVoiceServer& server) {
    DataCenter::GetInstance().voiceUploadPort = server.Port();
    DataCenter::GetInstance().voiceDownloadPort = server.Port();
  }
  // Runs what workers post until `done` holds (the workers finish on their own).
  template <typename Done>
  bool DrainUntil(Done done) {
    // Sleeps 5 ms when nothing was posted, so the limit is roughly 15 seconds of idle waiting.
    for (int i = 0; i < 3000 && !done(); ++i) {
      if (!mainThread.Drain()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  // Atomic because the clock source may be read from worker threads while a test moves it.
  std::atomic<int64_t> clockMillis{1'000'000};
};

TEST_F(VoiceMessageTest, HoldLengthsGiveTheUploadDuration) {
  struct Case {
    int64_t heldMillis;
    int32_t seconds;
  };
  // The cases fit whole seconds held plus two: 2500 ms gives 2 + 2 = 4 and 1000 ms gives 1 + 2 =
  // 3. A hold under one second gives 0.
  for (const Case& c : {Case{2500, 4}, Case{999, 0}, Case{1000, 3}}) {
    auto recorder = VoiceRecorder::GetInstance();
    GameScreen::GetInstance()->voiceRecordStartTime = clockMillis;
    clockMillis += c.heldMillis;
    recorder->StopRecording();
    EXPECT_EQ(recorder->DurationSeconds(), c.seconds) << c.heldMillis;
    // Stopping clears the start time, so each case has to set it anew.
    EXPECT_EQ(GameScreen::GetInstance()->voiceRecordStartTime, 0);
  }
}

TEST_F(VoiceMessageTest, SamplesTravelLittleEndian) {
  // The low byte goes first: 0x1234 becomes 34 12, -32768 (0x8000) becomes 00 80, and -1 becomes
  // FF FF.
  EXPECT_EQ(VoiceUploadTask::EncodeLittleEndianSamples({0x1234, -32768, -1}),
            (Bytes{0x34, 0x12, 0x00, 0x80, 0xFF, 0xFF}));
  // The fifth byte has no partner to form a sample and is dropped.
  EXPECT_EQ(VoiceMessageTask::DecodeLittleEndianSamples({0x34, 0x12, 0x00, 0x80, 0x7F}),
            (std::vector<int16_t>{4660, -32768}));
}

TEST_F(VoiceMessageTest, AFourSecondRecordingIsUploadedAgainAfterARefusal) {
  // Key "tok" (1 + 3 bytes), length (4), 4 x 8000 samples of 2 bytes.
  const size_t frameLength = 1 + 3 + 4 + 64000;
  // Reply 2 refuses the first attempt and reply 1 accepts the second.
  FakeVoiceServer server(frameLength, {{2}, {1}});
  UseServer(server);
  VoiceRecorder::SetUploadToken(u"tok", clockMillis);
  auto recorder = VoiceRecorder::GetInstance();
  GameScreen::GetInstance()->voiceRecordStartTime = clockMillis;
  // A hold of 2500 ms gives an upload duration of 4 seconds, on which the frame length above
  // rests.
  clockMillis += 2500;
  recorder->StopRecording();
  auto permission = std::make_shared<VoicePermissionGrantedCallback>(recorder, false);
  recorder->callback = std::make_shared<VoiceRecordedCallback>(permission);

  VoiceRecorder::FinishRecording(recorder, std::vector<int16_t>{1, 2, 3}, true);
  // The token is cleared and the recorder replaced once the upload has been accepted, so these two
  // waits mark the end of the whole exchange.
  ASSERT_TRUE(DrainUntil([] { return VoiceRecorder::UploadToken().empty(); }));
  ASSERT_TRUE(DrainUntil([&] { return VoiceRecorder::GetInstance() != recorder; }));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The second attempt must send the same frame, not one rebuilt from changed state.
  EXPECT_EQ(requests[0], requests[1]);
  const Bytes& frame = requests[1];
  ASSERT_EQ(frame.size(), frameLength);
  // One length byte, three key bytes, a four-byte length with the high byte first (0x0000FA00 =
  // 64000), then the three samples, low byte first: 1 + 3 + 4 + 6 = 14 bytes.
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 14),
            (Bytes{0x03, 't', 'o', 'k', 0x00, 0x00, 0xFA, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00}));
  // Three samples are far fewer than the 32000 that four seconds need; the rest is filled with
  // silence.
  EXPECT_TRUE(std::all_of(frame.begin() + 14, frame.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(VoiceMessageTest, AReceivedMessageIsDownloadedAndPlayedAtTwoThousandSamplesPerSecond) {
  // The reply announces 5 bytes, high byte first. They make two samples and one odd byte that is
  // dropped, hence the 2 frames expected below.
  FakeVoiceServer server(4, {{0x00, 0x00, 0x00, 0x05, 0x34, 0x12, 0x00, 0x80, 0x7F}});
  UseServer(server);
  MakeRuntime();
  // Run is called directly on the test thread, so the playback can be checked without draining.
  VoiceMessageTask("key").Run();
  ASSERT_EQ(server.Requests(), (std::vector<Bytes>{{0x03, 'k', 'e', 'y'}}));
  ASSERT_EQ(runtime->VoicePlaybacks().size(), 1u);
  const auto clip = runtime->VoicePlaybacks()[0].Clip;
  EXPECT_EQ(VoicePlayer::SampleRate, 2000);
  EXPECT_EQ(clip->SampleRate(), 2000);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frames(), 2);
  EXPECT_FLOAT_EQ(runtime->VoicePlaybacks()[0].Source->Volume(), 1.0f);
}

TEST_F(VoiceMessageTest, DownloadsRefuseBadLengthsAndKeysThatDoNotFit) {
  // As a signed number the first length is -1, and the second is 0x100001 = 1048577, one above the
  // limit. Each key has three letters, so each request is the 4 bytes the server expects.
  FakeVoiceServer server(4, {{0xFF, 0xFF, 0xFF, 0xFF},
                             {0x00, 0x10, 0x00, 0x01},
                             {0x00, 0x00, 0x00, 0x04, 0x01},
                             {0x00, 0x00, 0x00, 0x00}});
  UseServer(server);
  EXPECT_EQ(Utils::DownloadVoice("neg"), std::nullopt);
  EXPECT_EQ(Utils::DownloadVoice("big"), std::nullopt);  // 1 MiB + 1
  EXPECT_EQ(Utils::DownloadVoice("cut"), std::nullopt);  // closes after 1 of 4 bytes
  // A length of zero is a valid empty message, which callers can tell apart from a failure.
  EXPECT_EQ(Utils::DownloadVoice("nil"), std::optional<Bytes>(Bytes{}));
  EXPECT_EQ(server.Requests().size(), 4u);
  // The key's length travels in one byte, so 255 is the most it can say. A key of 256 must be
  // refused before connecting, not sent with a length wrapped to 0.
  EXPECT_EQ(Utils::DownloadVoice(std::string(256, 'k')), std::nullopt);
  EXPECT_FALSE(Utils::UploadVoice({1, 2}, std::string(256, 'k')));
  EXPECT_EQ(server.Requests().size(), 4u);  // never sent
}

TEST_F(VoiceMessageTest, NoServerMeansAFailedTransfer) {
  DataCenter::GetInstance().voiceDownloadPort = 1;  // nothing listens there
  EXPECT_EQ(Utils::DownloadVoice("x"), std::nullopt);
}

}  // namespace
}  // namespace AudioTest
