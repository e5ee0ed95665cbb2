/*
 * Drives the static Clipboard against an in-memory service, both from the main thread and from
 * workers. On the main thread a read or write reaches the service at once; a worker's call needs
 * the main thread to drain, and a read that isn't served in time answers from a cache. Text is
 * UTF-16 at the Clipboard and UTF-8 in the service.
 */
#include "core/Clipboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/TestMainThread.h"
#include "platform/ClipboardService.h"

using Nuvero::Engine::Platform::Clipboard;
using Nuvero::Engine::Platform::ClipboardService;
using Nuvero::Engine::Platform::MemoryClipboardService;

namespace {

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_ = std::make_shared<MemoryClipboardService>();
    // Clipboard and the installed service are static, so both are put back after each test;
    // otherwise cached text would reach the next one.
    ClipboardService::Install(system_);
    Clipboard::ResetForTests();
  }
  void TearDown() override {
    ClipboardService::Install(nullptr);
    Clipboard::ResetForTests();
  }
  std::shared_ptr<MemoryClipboardService> system_;
};

class FailingClipboard : public ClipboardService {
 public:
  std::string GetText() override { throw std::runtime_error("no clipboard"); }
  void SetText(std::string_view) override { throw std::runtime_error("no clipboard"); }
};

TEST_F(ClipboardTest, MainThreadReadsAndWritesTheSystemClipboard) {
  TestMainThread main;
  EXPECT_EQ(Clipboard::GetText(), u"");
  system_->SetText("Xin ch\xC3\xA0o");
  EXPECT_EQ(Clipboard::GetText(), u"Xin chào");
  Clipboard::SetText(u"đã chép");
  EXPECT_EQ(system_->GetText(), "\xC4\x91\xC3\xA3 ch\xC3\xA9p");
}

TEST_F(ClipboardTest, WorkerReadIsServedByTheMainThread) {
  TestMainThread main;
  system_->SetText("from main");
  std::atomic<bool> done{false};
  std::u16string seen;
  std::thread worker([&] {
    seen = Clipboard::GetText();
    done = true;
  });
  while (!done) {
    // The worker's read finishes with the service's text only if this thread drains meanwhile.
    // Joining first would leave it the empty cache, as in the next test.
    main.Drain();
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(seen, u"from main");
}

TEST_F(ClipboardTest, WorkerGetsTheCacheWhenTheMainThreadIsBusy) {
  TestMainThread main;  // never drained while the worker waits
  system_->SetText("system");
  std::u16string seen = u"unset";
  std::thread([&] { seen = Clipboard::GetText(); }).join();
  EXPECT_EQ(seen, u"");  // nothing was read or set yet

  std::u16string afterSet;
  std::thread([&] {
    Clipboard::SetText(u"abc");
    afterSet = Clipboard::GetText();
  }).join();
  EXPECT_EQ(afterSet, u"abc");
  // The worker already sees its own "abc" from the cache, while the service keeps "system" until
  // the posted write runs.
  EXPECT_EQ(system_->GetText(), "system");
  main.Drain();  // the posted write, then the late refreshes
  EXPECT_EQ(system_->GetText(), "abc");
  EXPECT_EQ(Clipboard::GetText(), u"abc");
}

TEST_F(ClipboardTest, FailuresFallBackToTheCache) {
  TestMainThread main;
  Clipboard::SetText(u"kept");
  ClipboardService::Install(std::make_shared<FailingClipboard>());
  EXPECT_EQ(Clipboard::GetText(), u"kept");
  EXPECT_NO_THROW(Clipboard::SetText(u"next"));
  // The failed write still updates the cache, so the failing read after it gives "next" and not
  // "kept".
  EXPECT_EQ(Clipboard::GetText(), u"next");
}

}  // namespace
