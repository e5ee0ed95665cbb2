#pragma once

namespace Nuvero::Game {

// While a pass lives, Utils::IsStoryDialogShowing gives the answer it had when the
// pass began: for a paint, which switches no screen, and asks once for each entity it
// draws. Passes nest; game thread only.
class StoryDialogPass {
 public:
  StoryDialogPass();
  ~StoryDialogPass();
  StoryDialogPass(const StoryDialogPass&) = delete;
  StoryDialogPass& operator=(const StoryDialogPass&) = delete;

 private:
  bool outerActive;
  bool outerShowing;
};

}  // namespace Nuvero::Game
