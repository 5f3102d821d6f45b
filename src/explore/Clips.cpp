/*
 * Passes one instruction on to a whole row of clips and returns the row, so that calls can be
 * chained.
 */
#include "explore/Clips.h"

namespace explore {

Clips::Clips(const Clip& parent, std::string_view prefix, int first, int last)
    : clips_(Lumerind::numberedChildren(parent, prefix, last - first + 1, first)), first_(first) {}

const Clips& Clips::show(bool visible) const {
    for (Clip* clip : clips_) clip->visible = visible;
    return *this;
}

// The whole row is hidden before the pick. The result counts from 0, whatever number the clip had
// in its row.
Clips Clips::showOnly(int number) const { return hide()[number].show(); }

const Clips& Clips::goTo(int frame) const {
    Lumerind::Common::SetMcsFrame(clips_, frame);
    return *this;
}

const Clips& Clips::playFrom(int frame) const {
    for (Clip* clip : clips_) clip->gotoAndPlay(frame);
    return *this;
}

}  // namespace explore
