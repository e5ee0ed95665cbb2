#pragma once

#include "core/MainThread.h"

// Makes the test's thread the main thread, with the client's own queue, which
// the test drains.
class TestMainThread {
 public:
  TestMainThread() { Nuvero::Engine::Platform::MainThread::InitializeOnLoad(); }
  ~TestMainThread() { Nuvero::Engine::Platform::MainThread::InitializeOnLoad(); }

  // Runs what is queued now; true when something ran.
  bool Drain() {
    const bool any = Nuvero::Engine::Platform::MainThread::PendingCount() > 0;
    Nuvero::Engine::Platform::MainThread::ExecutePending();
    return any;
  }
};
