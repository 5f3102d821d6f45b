/*
 * Goes through the six feedback movies, four "dui" and two "cuo", and binds each separately.
 */
#include "Codes/wrong.h"

#include "Lumerind/Common.h"

namespace Codes {

void bindWrong(stage::Catalogue& catalogue) {
    for (const std::string& movie : Lumerind::feedbackMovies()) {
        catalogue.bindClassIn(movie, "wrong", stage::Catalogue::makerOf<wrong>());
    }
}

}  // namespace Codes
