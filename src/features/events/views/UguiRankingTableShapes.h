#pragma once

#include "features/events/TableShapes.h"
#include "features/events/views/UguiRankingFillBatch.h"

namespace Nuvero::Game {

// The table shapes drawn into a fill batch (between its Begin and End): the same rectangles the
// immediate painter draws. A scroll thumb stands in its list's own coordinates, so its batch
// shares the list's parent origin.
class UguiRankingTableShapes : public Tabs::TableShapes {};

}  // namespace Nuvero::Game
