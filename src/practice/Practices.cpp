/*
 * Runs the binder of each listed family on the one catalogue; an unbound movie would open as a
 * plain clip.
 */
#include "practice/Practices.h"

#include "practice/Practice.h"

namespace practice {

void bindPractices(stage::Catalogue& catalogue) {
    for (const auto bindFamily : {bindTwoSidedLinks, bindTemplatePractices, bindFreeDrags, bindMatchings,
                                  bindSortings, bindChoices, bindPenMarkings, bindPageHost}) {
        bindFamily(catalogue);
    }
}

}  // namespace practice
