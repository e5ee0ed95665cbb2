#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nuvero::Game {

// The failures of one view's draw steps. A step that fails is logged the first
// time each kind of failure (the step, the exception's type and message) shows,
// so a step that keeps failing every frame does not flood the log. Main thread.
class UguiHudFailureLog {
 public:
  // Kinds remembered; later new kinds are still logged, without being remembered.
  static constexpr size_t MaxKinds = 64;

  // Runs the step; a failure is reported and goes no further.
  template <typename Step>
  void Run(std::string_view step, Step&& work) {
    try {
      std::forward<Step>(work)();
    } catch (const std::exception& error) {
      Report(step, error);
    }
  }
  // True when the failure was logged now (its kind was not seen before).
  bool Report(std::string_view step, const std::exception& error);
  size_t Kinds() const { return seen.size(); }

 private:
  std::vector<std::string> seen;
};

}  // namespace Nuvero::Game
