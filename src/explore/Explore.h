#pragma once

#include "stage/Catalogue.h"

// Each binds one kind of activity, in all the lessons that have it.
namespace explore {

void bindScenarios(stage::Catalogue& catalogue);
void bindHotspotExplorations(stage::Catalogue& catalogue);
/// The hotspot explorations that have timers, further sounds or motion.
void bindLivelyExplorations(stage::Catalogue& catalogue);
void bindSwitchExplorations(stage::Catalogue& catalogue);
void bindStickerBoards(stage::Catalogue& catalogue);

}  // namespace explore
