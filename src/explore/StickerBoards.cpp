/*
 * Turns a table of sticker boards into bound pages, one for each row. The table is read once,
 * while binding; each page's set-up function keeps its own copy of its row. When that function
 * runs, `setUp` makes a copying game from the row, brings it to its starting state and gives back
 * the action that restarts it.
 */
#include <map>
#include <memory>

#include "Lumerind/Games/CopyPalettes.h"
#include "explore/Activity.h"
#include "explore/Explore.h"

namespace explore {
namespace {

// The rows name these fields in order of declaration, as designated initialisers must, so moving a
// field can stop the table from compiling.
struct Board {
    std::vector<int> limits;  ///< How many copies each sticker gives.
    // Goes to the game as its `plain` scale; rows that leave it out get 2.
    double copyScale = 2;
    double rotateTri = Lumerind::Games::defaultRotateStep;
    bool isSetTop = false;
};

// The number of stickers isn't stored but follows from `limits`: board 4 lists {20, 10}, so it has
// two stickers, which give 20 and 10 copies.
Action setUp(Activity& page, const Board& board) {
    const auto game = std::make_shared<Lumerind::Games::Drag_Free_Copy_Tanmi3>();
    // The cast is needed because braces don't allow the narrowing from `size_t` to `int`.
    game->InitGame(page, {.btnCount = static_cast<int>(board.limits.size()),
                          .limits = board.limits,
                          .scales = {.plain = board.copyScale},
                          .rotateTri = board.rotateTri,
                          .isSetTop = board.isSetTop});
    game->Restart();
    // The lambda shares ownership of the game, which would otherwise lose its last known owner
    // here when `setUp` returns.
    return [game] { game->Restart(); };
}

}  // namespace

void bindStickerBoards(stage::Catalogue& catalogue) {
    const std::map<int, Board> boards{
        {1, {.limits = {1, 1, 2, 2, 3, 1, 1, 1}, .rotateTri = 45}},
        {2, {.limits = {1, 1, 1, 1}, .copyScale = 3, .rotateTri = 45}},
        {3, {.limits = {1, 1, 1, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1}, .copyScale = 1.5}},
        {4, {.limits = {20, 10}}},
        {5, {.limits = {1, 1, 1, 10, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, .copyScale = 1.5}},
        {6, {.limits = {55, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10}}},
        {7, {.limits = {4, 4, 7, 7, 7, 7, 7, 10}}},
        {8, {.limits = {1, 1, 1, 1, 2, 3, 5, 5, 5, 5, 4, 4}}},
        {9, {.limits = {4, 4, 10, 10, 5, 5, 5, 5, 5, 5}}},
        {10, {.limits = {4, 4, 10, 10, 4, 4, 4, 4, 4}}},
        {11, {.limits = {6, 3, 6, 6, 6, 6, 6, 6, 3}}},
        {12, {.limits = {4, 4, 4, 4, 4, 4, 1, 1, 4, 4, 2, 2, 2, 2, 2, 1, 1, 1, 2}}},
        {13,
         {.limits = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 1, 1, 1,
                     1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
          .copyScale = 1.5}},
        {14, {.limits = {9, 9, 7, 7, 7, 7, 7, 7, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 7}}},
        {15, {.limits = {6, 6, 6, 6, 6, 6, 3, 3, 3, 10, 20, 3, 3, 6}}},
        {16, {.limits = {10, 10, 10, 10, 10, 10, 10, 10, 10, 2, 2, 2, 2, 2, 1, 1, 1, 1, 10, 10}}},
        {17,
         {.limits = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}},
        {18,
         {.limits = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}},
        {19, {.limits = {14, 14, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}},
        {20, {.limits = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 1, 1, 1, 1,
                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}}},
        {21, {.limits = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 1, 1, 1,  1,
                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10}}},
        {22, {.limits = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 10, 10, 10, 10, 4, 4, 4}}},
        {23, {.limits = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 10, 10, 10, 10, 2, 2, 2}}},
        {24, {.limits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 11, 2, 2, 2, 2, 1, 1, 1, 1}}},
        {25,
         {.limits = {3, 3, 3, 3, 3, 3, 3, 3, 3, 11, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}}},
        {26, {.limits = {1, 1, 1}, .copyScale = 3, .isSetTop = true}},
        {27, {.limits = {1, 1, 1, 1}, .copyScale = 3}},
        {28, {.limits = {10, 2, 1, 10, 2, 1}, .copyScale = 3}},
    };
    for (const auto& row : boards) {
        // `board` is copied out of the row because the map is gone once this function returns,
        // while the lambda may run later. A reference to the row would then dangle.
        bind(catalogue, row.first, Lumerind::Common::lbTanMi2,
             {[board = row.second](Activity& page) { return setUp(page, board); }});
    }
}

}  // namespace explore
