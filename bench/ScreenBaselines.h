#pragma once

#include <benchmark/benchmark.h>

namespace Nuvero::Bench {

// The least a frame of a w x h software target costs the raw library: one blended copy of a
// texture of the target's size over the whole target, as each iteration.
void MeasureFullScreenBlit(benchmark::State& state, int w, int h);

}  // namespace Nuvero::Bench
