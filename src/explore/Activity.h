#pragma once

#include <functional>
#include <string>

#include "Lumerind/Base.h"
#include "explore/Clips.h"
#include "stage/Catalogue.h"

namespace explore {

class Activity;

/// What one lesson's movie does beyond the standard buttons.
struct Variant {
    /// Sets the movie up, and gives its restart; none for a scene without a restart button.
    std::function<Action(Activity&)> setUp;
    Lumerind::IntroToggle intro = Lumerind::IntroToggle::Framework;
};

/// The class of a scenario ("qingjing"), a first exploration ("tanmi1") or a sticker board ("tanmi2").
/// All three are free play.
class Activity final : public Lumerind::Base {
public:
    Activity(std::string label, Variant variant) : label_(std::move(label)), variant_(std::move(variant)) {}

    Clips clip(std::string_view childName) const { return Clips(child(childName)); }
    Clips clips(std::string_view prefix, int first, int last) const { return {*this, prefix, first, last}; }

    void onClick(std::string_view childName, Action action) const;
    /// A click on `a1` to `a<count>` runs `effect` with that number.
    void onSilentHotspots(int count, const std::function<void(int)>& effect) const;
    /// The same, after the hotspot sound `sond`.
    void onHotspots(int count, const std::function<void(int)>& effect) const;
    /// Plays one of the activity's numbered narrations.
    void narrate(int number) { common.PlayGameSd(true, crtLes, number); }

private:
    void init() override;

    std::string label_;
    Variant variant_;
};

void bind(stage::Catalogue& catalogue, int lesson, const std::string& label, Variant variant);

}  // namespace explore
