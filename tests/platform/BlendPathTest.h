#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/SoftwareBlend.h"

namespace Nuvero::Engine::Platform {

// A fixture that runs each of its tests under every blend path, so that each
// is held to the same pixels; the paths this CPU lacks are skipped.
class BlendPathTest : public testing::TestWithParam<BlendPath> {
 protected:
  void SetUp() override {
    if (GetParam() > WidestBlendPath()) GTEST_SKIP() << "this CPU lacks the instructions";
    SetBlendPathForTests(GetParam());
  }
  void TearDown() override { SetBlendPathForTests(WidestBlendPath()); }
};

inline auto EveryBlendPath() {
  return testing::Values(BlendPath::Plain, BlendPath::Sse2, BlendPath::Avx2);
}

inline const char* BlendPathText(BlendPath path) {
  const char* names[] = {"Plain", "Sse2", "Avx2"};
  return names[static_cast<int>(path)];
}

inline std::string BlendPathName(const testing::TestParamInfo<BlendPath>& info) {
  return BlendPathText(info.param);
}

inline void PrintTo(BlendPath path, std::ostream* out) {
  *out << BlendPathText(path);
}

}  // namespace Nuvero::Engine::Platform
