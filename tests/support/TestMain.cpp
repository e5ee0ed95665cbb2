// The test binary's entry: every test starts from the process state of a fresh process, so the
// tests pass in any order within one process (--gtest_shuffle) as well as one per process.
#include <gtest/gtest.h>

#include "app/ProcessState.h"

namespace {

class ResetProcessState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Nuvero::Game::ProcessState::Reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override { Nuvero::Game::ProcessState::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetProcessState);
  return RUN_ALL_TESTS();
}
