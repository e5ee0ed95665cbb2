/*
 * Checks that the clipboard falls back to a store in memory, and that the SDL one throws while SDL
 * video is not running.
 */
#include "platform/ClipboardService.h"

#include <gtest/gtest.h>

#include "platform/SdlClipboardService.h"

using namespace Nuvero::Engine::Platform;

TEST(ClipboardService, InMemoryByDefaultAndAfterReset) {
  ClipboardService::Install(nullptr);
  const auto memory = ClipboardService::Current();
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->GetText(), "");
  memory->SetText("ch\xC3\xA9p");
  EXPECT_EQ(ClipboardService::Current()->GetText(), "ch\xC3\xA9p");
  // Installing null again gives an empty store, so the text set above must not carry over.
  ClipboardService::Install(nullptr);
  EXPECT_EQ(ClipboardService::Current()->GetText(), "");
}

TEST(ClipboardService, SdlNeedsTheVideoSubsystem) {
  SdlClipboardService sdl;  // SDL is not initialised in the tests
  EXPECT_THROW(sdl.GetText(), std::runtime_error);
  EXPECT_THROW(sdl.SetText("x"), std::runtime_error);
}
