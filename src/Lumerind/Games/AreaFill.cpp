/*
 * Wires draggable pieces to numbered areas and judges which piece lies on which. Each Init finds
 * the areas first, because the number of pieces defaults to theirs or equals it, and a drop then
 * snaps the piece onto an area. The checks hand areas and pieces to areasHold, while the variant
 * with values also keeps a list of snaps, from which getAreas works out each area's value.
 */
#include "Lumerind/Games/AreaFill.h"

#include "Lumerind/Games/Placement.h"

namespace Lumerind::Games {

bool AreaFill::Check(const Key& key) const {
    ListKey accepted;
    // A negative entry becomes an empty list and any other a list of one, so {2, -1} turns into
    // {{2}, {}}.
    for (const int entry : key) accepted.push_back(entry < 0 ? Key{} : Key{entry});
    return areasHold(areas, Btns(), accepted);
}

void AreaFill::findAreas(Clip& root, const std::string& prefix, const Key& key, std::optional<int> count) {
    ans = key;
    areas = numberedChildren(root, prefix, count.value_or(key.size()));
}

void Drag_Fill::Init(Clip& root, const Setup& setup) {
    findAreas(root, setup.areaName, setup.ans, setup.areas);
    wirePieces(root, setup.btnName, setup.btnCount.value_or(areas.size()),
               {.onDrop = [this](const Piece& piece) { snap(*piece.clip, areas, inBox); }});
}

bool Drag_Fill2::Check2(const ListKey& key) const { return areasHold(areas, Btns(), key); }

void Drag_FillAdvancedV2::Init(Clip& root, const Setup& setup) {
    findAreas(root, setup.areaName, setup.ans, setup.areas);
    wirePieces(root, setup.btnName, std::ssize(areas),
               {.onDrop = [this](const Piece& piece) { drop(piece); }});
    btnsNum = setup.btnsNum;
    // Pads with 0 or cuts to one value per piece, so that getAreas can look up any piece that has
    // snapped.
    btnsNum.resize(btns.size());
    isMatrix = setup.isMatrix;
}

void Drag_FillAdvancedV2::Restart() {
    goHome(isMatrix);
    snapped_.clear();
}

std::vector<Drag_FillAdvancedV2::Area> Drag_FillAdvancedV2::getAreas() const {
    std::vector<Area> valued;
    for (Clip* area : areas) valued.push_back({.clip = area});
    // Later snaps overwrite earlier ones. With the values {5, 7}, piece 0 and then piece 1 on the
    // same area give 7, and 5 again once piece 1 has left.
    for (const auto& [piece, area] : snapped_) valued[area].num = btnsNum[piece];
    return valued;
}

void Drag_FillAdvancedV2::drop(const Piece& piece) {
    Clip& clip = *piece.clip;
    // The piece's earlier entry goes first, so that a piece is listed at most once and a fresh
    // snap counts as the latest.
    std::erase_if(snapped_, [&](const Snapped& earlier) { return earlier.piece == piece.index; });
    const auto area = snap(clip, areas, inBox);
    if (area) snapped_.push_back({.piece = piece.index, .area = *area});

    if (isMatrix) {
        // The transform is taken whole from the area or from piece.trans, so the place reached by
        // the drop is put back afterwards.
        const Point place = clip.position();
        clip.setTransform(area ? areas[*area]->transform() : piece.trans);
        clip.moveTo(place);
    }
}

}  // namespace Lumerind::Games
