#pragma once

#include <vector>

#include "Lumerind/Common.h"

namespace explore {

using Lumerind::Action;
using Lumerind::Clip;

/// One clip or a numbered row of them, all told the same thing at once.
class Clips {
public:
    explicit Clips(Clip& clip) : clips_{&clip} {}
    /// The children `prefix` + `first` to `prefix` + `last`.
    Clips(const Clip& parent, std::string_view prefix, int first, int last);

    /// The one with that number in its name.
    Clips operator[](int number) const { return Clips(*clips_.at(number - first_)); }
    const std::vector<Clip*>& all() const { return clips_; }

    const Clips& show(bool visible = true) const;
    const Clips& hide() const { return show(false); }
    /// Hides all but the one with that number, and gives that one.
    Clips showOnly(int number) const;
    /// Goes to the frame and stays there.
    const Clips& goTo(int frame) const;
    const Clips& playFrom(int frame) const;

private:
    std::vector<Clip*> clips_;
    int first_ = 0;
};

}  // namespace explore
