#pragma once

#include "stage/Catalogue.h"

namespace practice {

/// Binds the practice of every lesson.
void bindPractices(stage::Catalogue& catalogue);

// The families, each with its lessons.
void bindTwoSidedLinks(stage::Catalogue& catalogue);
void bindTemplatePractices(stage::Catalogue& catalogue);
void bindFreeDrags(stage::Catalogue& catalogue);
void bindMatchings(stage::Catalogue& catalogue);
void bindSortings(stage::Catalogue& catalogue);
void bindChoices(stage::Catalogue& catalogue);
void bindPenMarkings(stage::Catalogue& catalogue);

}  // namespace practice
