/*
 * Wires number cards to answer areas, as sources that give copies or as pieces that move
 * themselves, and hands either kind to `checkCards` with the key. Each `Init` gets the cards
 * labelled and wired and the areas found, and ends with a restart. `Drag_FillNum_AndJump` hooks
 * `onSnap_`, which `drop` calls after a snap, to set its pictures' frames.
 */
#include "Lumerind/Games/NumberCards.h"

#include <algorithm>

#include "Lumerind/Games/Placement.h"
#include "stage/Trace.h"

namespace Lumerind::Games {

namespace {

/// What lies under the pointer decides, so a copy let go over another copy doesn't snap.
void snapToDropTarget(Clip& copy, const std::string& areaName) {
    const stage::Node* target = copy.dropTarget();
    if (!target) return;
    // The drop target is taken as something inside the area, which makes its parent the candidate.
    const Clip& area = *target->parent();
    // Containing the name is enough: `area` accepts `area3`.
    if (area.name.find(areaName) == std::string::npos) return;
    copy.moveTo(area.position());
    stage::trace(area.name);
    stage::trace("abc");
}

}  // namespace

void Drag_FillNumCopy::Init(Clip& root, const Setup& setup) {
    const auto sizeAsSource = [](Clip& copy, const Clip& source, std::size_t) {
        copy.scaleX = source.scaleX;
        copy.scaleY = source.scaleY;
    };
    const auto drop = [areaName = setup.areaName](Clip& copy) { snapToDropTarget(copy, areaName); };
    wireSources(root, labelCards(root, setup.btnName, setup.btnNums), setup.limits,
                {.raise = true, .onCopy = sizeAsSource, .onDrop = drop});
    findAreas(root, setup.areaName, setup.ans, setup.areas);
    Restart();
}

bool Drag_FillNumCopy::Check(const CardTexts& key) {
    // Here an `emptyArea` entry is understood; `Drag_FillNum` checks without that option.
    return checkCards(AddedBtns(), key, {.complaint = "wrong", .knowsEmptyArea = true});
}

void Drag_FillNum::Init(Clip& root, const Setup& setup) {
    // Set before `Restart` and the drops, which read it.
    isTransform = setup.isTransform;
    labelCards(root, setup.btnName, setup.btnNums);
    wirePieces(root, setup.btnName, std::ssize(setup.btnNums),
               {.onDrop = [this](const Piece& card) { drop(card); }});
    findAreas(root, setup.areaName, setup.ans, setup.areas);
    Restart();
}

void Drag_FillNum::Restart() { goHome(isTransform); }

bool Drag_FillNum::Check(const CardTexts& key) { return checkCards(Btns(), key, {}); }

void Drag_FillNum::drop(const Piece& card) {
    if (const auto area = snap(*card.clip, areas, inBox)) {
        if (onSnap_) onSnap_(*card.clip, *area);
        if (isTransform) card.clip->setTransform(areas[*area]->transform());
    } else if (isTransform) {
        // Off the areas, the card gets back the rotation kept in `trans`, which an earlier area
        // may have replaced.
        card.clip->rotation = card.trans.rotation;
    }
}

void Drag_FillNum_AndJump::Init(Clip& root, const Setup& setup) {
    Drag_FillNum::Init(root, {.btnName = setup.btnName,
                              .areaName = setup.areaName,
                              .btnNums = setup.btnNums,
                              .ans = setup.ans,
                              .areas = setup.areas,
                              .isTransform = setup.isTransform});
    jumps = numberedChildren(root, setup.jumpName, std::ssize(setup.jumpArea));
    onSnap_ = [this, jumpArea = setup.jumpArea](const Clip& card, std::size_t area) {
        // With `jumpArea` {2, 0}, a card reading 7 on area 0 sends picture 1 to frame 8. A text
        // that is no number gives frame 1, and an area without a picture changes nothing.
        const auto found = std::ranges::find(jumpArea, static_cast<int>(area));
        if (found == jumpArea.end()) return;
        jumps[found - jumpArea.begin()]->gotoAndStop(numberOf(card.textField("txt").text) + 1);
    };
    // The base's `Init` has restarted the cards only; this also puts the pictures on frame 1.
    Restart();
}

void Drag_FillNum_AndJump::Restart() {
    Drag_FillNum::Restart();
    Common::SetMcsFrame(jumps, 1);
}

}  // namespace Lumerind::Games
