// The practices that are records of templates, as the games are.
#include <memory>

#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/CopyPalettes.h"
#include "Lumerind/Games/Jigsaw.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Board.h"
#include "practice/Practice.h"
#include "practice/Practices.h"

namespace practice {

void bindTemplatePractices(stage::Catalogue& catalogue) {
    using namespace games;
    const auto bind = [&](int lesson, const Record& record, IntroToggle intro = IntroToggle::Framework) {
        const auto setUp = [record](Clip& root) {
            const auto board = std::make_shared<Board>(root, record);
            Mechanic mechanic{[board] { board->restart(); }};
            if (record.verdict) mechanic.panduan = [board] { return board->isRight(); };
            return mechanic;
        };
        bindPractice(catalogue, lesson, setUp, intro);
    };

    // Two groups to count; the counters beside the cards are not judged.
    bind(5, {.templates = {use<Drag_FillNum>({.btnNums = range(5, 9), .ans = {6, 5}}),
                           use<Drag_Free_Copy>(
                               {.btnCount = 2, .btnName = "btnA", .limits = {5, 6}, .isSetTop = true})},
             .verdict = templateCheck()});

    // Two groups of five pieces, each in any order on its own five areas.
    ListKey groups(5, range(0, 4));
    groups.resize(10, range(5, 9));
    bind(6, {.templates = {use<Drag_Fill2>({.ans = range(0, 9)})},
             .verdict = checkBy(&Drag_Fill2::Check2, groups)});

    bind(12,
         {.templates = {use<Drag_FillNumCopy>({.btnNums = range(1, 6), .limits = each(3), .ans = {6, 6, 6}})},
          .verdict = templateCheck()});

    bind(13, {.templates = {use<Drag_FillNum>({.btnNums = range(1, 6), .ans = {5, 4, 3, 2, 1}})},
              .verdict = templateCheck()});

    // Free play.
    bind(14, {.templates = {use<Drag_Free_NoCopy>({.btnCount = 13, .rotateTri = 90})}});

    // 3 and 6, either way round, make 9; 5 and 5 make 10.
    bind(23, {.templates = {cardsToTen(each(6), {3, 6, 9, 5, 5, 10})},
              .verdict = setUpKeyOr({{6, 3, 9, 5, 5, 10}})});

    bind(25, {.templates = {use<Drag_FillNum>({.btnNums = range(29, 34), .ans = {33}})},
              .verdict = templateCheck()});

    // Five pairs: item 0 with item 1, 2 with 3, and so on.
    bind(28,
         {.templates = {use<Link_Single4>({.ans = {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}})},
          .verdict = templateCheck()},
         IntroToggle::StopAll);
}

}  // namespace practice
