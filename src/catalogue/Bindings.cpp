/*
 * Gathers the code bound to movies and library classes into one catalogue, to which the start
 * movie and then the modules add their own.
 */
#include "catalogue/Bindings.h"

#include "Codes/Index.h"
#include "Codes/wrong.h"
#include "explore/Explore.h"
#include "games/Games.h"
#include "practice/Practices.h"

namespace catalogue {

stage::Catalogue bindings() {
    using stage::Catalogue;

    Catalogue all;
    all.bindMovie(Codes::Index::movieName, Catalogue::makerOf<Codes::Index>());
    Codes::bindWrong(all);
    games::bindGames(all);
    practice::bindPractices(all);
    explore::bindScenarios(all);
    explore::bindHotspotExplorations(all);
    explore::bindLivelyExplorations(all);
    explore::bindSwitchExplorations(all);
    explore::bindStickerBoards(all);
    return all;
}

// Uses the same name under which `bindings` registers the start movie, so the two cannot drift
// apart.
std::string startMovie() { return Codes::Index::movieName + stage::movieExtension; }

}  // namespace catalogue
