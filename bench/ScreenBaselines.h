#pragma once

#include <benchmark/benchmark.h>

namespace Nuvero::Bench {

// The least a frame of a w x h software target costs the raw library: one blended copy of a
// texture of the target's size over the whole target, as each iteration.
void MeasureFullScreenBlit(benchmark::State& state, int w, int h);
// The least any change of a whole w x h target costs: one memcpy of its pixels, as each iteration.
void MeasureFullScreenMemcpy(benchmark::State& state, int w, int h);
// The same memcpy where neither side is in the caches, as a frame handed to the display is: each
// iteration copies another pair of a set of buffers larger than the caches of a desktop processor
// (on a phone the target itself is larger than them).
void MeasureFullScreenMemcpyFromMemory(benchmark::State& state, int w, int h);

}  // namespace Nuvero::Bench
