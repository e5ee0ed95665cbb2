#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "support/Fixtures.h"

namespace Nuvero::Testing {

// A picture of w x h: diagonal bands of two colours, `band` pixels wide, so
// that any shift, cut or stretch shows.
inline std::shared_ptr<Game::GameImage> Bands(int w, int h, uint32_t a, uint32_t b, int band = 16) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      const uint32_t c = ((x + y) / band) % 2 == 0 ? a : b;
      p[0] = static_cast<uint8_t>(c >> 16);
      p[1] = static_cast<uint8_t>(c >> 8);
      p[2] = static_cast<uint8_t>(c);
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

// A shot that exists and matches its committed picture within the shared tolerance (the picture
// is rewritten first when NUVERO_WRITE_FIXTURES is set).
inline ::testing::AssertionResult MatchesFixture(const std::string& name, int w, int h,
                                                 const std::vector<uint8_t>& shot) {
  if (shot.empty()) return ::testing::AssertionFailure() << name << ": no shot";
  const auto diff = Tests::CompareWithFixture(name, w, h, shot, 8);
  if (!diff.loaded) return ::testing::AssertionFailure() << name << ": no committed picture";
  if (diff.channelsOff != 0)
    return ::testing::AssertionFailure() << name << ": " << diff.channelsOff << " channels off";
  return ::testing::AssertionSuccess();
}

// With NUVERO_WRITE_FIXTURES set, a window's own painting is kept beside the fixtures while they
// are looked at; never committed.
inline void KeepLegacyShot(const std::string& name, int w, int h, const std::vector<uint8_t>& shot) {
  if (std::getenv("NUVERO_WRITE_FIXTURES") != nullptr) Tests::CompareWithFixture(name, w, h, shot, 8);
}

// A rectangle of the shot (screen pixels) where two paintings differ on purpose.
struct Allowed {
  int32_t x, y, w, h;
  const char* why;
};

// Where two shots differ by more than 8 in a channel (the shared tolerance) outside the allowed
// rectangles: the channels and pixels off and their box (screen pixels).
struct ShotDifference {
  size_t channels = 0;
  size_t pixels = 0;
  int left = 0, top = 0, right = -1, bottom = -1;
};

inline ShotDifference DifferenceOutside(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w,
                                        int h, const std::vector<Allowed>& allowed) {
  ShotDifference d{0, 0, w, h, -1, -1};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool skip = false;
      for (const Allowed& r : allowed)
        skip = skip || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
      if (skip) continue;
      size_t channels = 0;
      for (int k = 0; k < 4; ++k) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4 + k;
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > 8) ++channels;
      }
      if (channels == 0) continue;
      d.channels += channels;
      ++d.pixels;
      d.left = std::min(d.left, x);
      d.top = std::min(d.top, y);
      d.right = std::max(d.right, x);
      d.bottom = std::max(d.bottom, y);
    }
  }
  return d;
}

// Channels further apart than the shared tolerance outside the allowed rectangles; the box of
// the differing pixels (screen pixels) is reported.
inline size_t ChannelsOffOutside(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int h,
                                 const std::vector<Allowed>& allowed) {
  const ShotDifference d = DifferenceOutside(a, b, w, h, allowed);
  if (d.channels != 0) {
    ADD_FAILURE() << "differences from (" << d.left << ", " << d.top << ") to (" << d.right << ", "
                  << d.bottom << ") of " << w << " x " << h;
  }
  return d.channels;
}

// The shot against the committed tests/fixtures/<name> outside the allowed rectangles (the
// picture is written there first under NUVERO_WRITE_FIXTURES: check it by eye); none when the
// fixture is missing or of another size.
inline std::optional<ShotDifference> DifferenceFromFixtureOutside(const std::string& name,
                                                                  const std::vector<uint8_t>& rgba, int w,
                                                                  int h,
                                                                  const std::vector<Allowed>& allowed) {
  Tests::WriteFixtureIfAsked(name, w, h, rgba);
  int fw = 0, fh = 0;
  const auto fixture = Tests::PixelsOfPng(Tests::FixturePath(name), fw, fh);
  if (fw != w || fh != h || fixture.size() != rgba.size()) return std::nullopt;
  return DifferenceOutside(fixture, rgba, w, h, allowed);
}

// Channels off against the committed picture outside the allowed rectangles; a fixture that is
// missing or of another size fails.
inline size_t ChannelsOffFixtureOutside(const std::string& name, const std::vector<uint8_t>& rgba, int w,
                                        int h, const std::vector<Allowed>& allowed) {
  const auto d = DifferenceFromFixtureOutside(name, rgba, w, h, allowed);
  if (!d) {
    ADD_FAILURE() << "no fixture " << name << " of " << w << " x " << h;
    return rgba.size();
  }
  if (d->channels != 0) {
    ADD_FAILURE() << "differences from (" << d->left << ", " << d->top << ") to (" << d->right << ", "
                  << d->bottom << ") of " << w << " x " << h;
  }
  return d->channels;
}

}  // namespace Nuvero::Testing
