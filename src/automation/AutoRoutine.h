#pragma once

#include <memory>

namespace Nuvero::Game {

// A step of automation spread over game ticks: each Resume runs until the routine has to wait
// (Paused) or has finished (Done). Cleanup runs once, when the routine finishes or when the chain
// it belongs to is abandoned after a failure; a routine that runs a child cleans the child first.
class AutoRoutine {
 public:
  // Running: go on at once (after the child a step started); Paused: wait for the next pump.
  enum class Status { Running, Paused, Done };

  virtual ~AutoRoutine() = default;

  // One resume: Paused or Done. A failure thrown here abandons the chain (the caller runs
  // Abandon).
  Status Resume() {
    if (finished) return Status::Done;
    for (;;) {
      if (child) {
        if (child->Resume() == Status::Paused) return Status::Paused;
        child.reset();
      }
      const Status status = Step();
      if (status == Status::Running) continue;
      if (status == Status::Done) Finish();
      return status;
    }
  }
  // Runs the cleanup of every routine still running in the chain, innermost first.
  void Abandon() { Finish(); }
  bool IsDone() const { return finished; }

 protected:
  // One step of the routine's own state machine. A step may start a child with Run: the child is
  // resumed before the next Step, which follows within the same pump once the child has ended.
  virtual Status Step() = 0;
  virtual void Cleanup() {}
  void Run(std::unique_ptr<AutoRoutine> routine) { child = std::move(routine); }

 private:
  void Finish() {
    if (child) {
      child->Abandon();
      child.reset();
    }
    if (finished) return;
    finished = true;
    Cleanup();
  }

  std::unique_ptr<AutoRoutine> child;
  bool finished = false;
};

}  // namespace Nuvero::Game
