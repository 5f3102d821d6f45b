#pragma once

#include <memory>

#include "Lumerind/Common.h"

namespace Lumerind::Games {

/// One degree anticlockwise. It does not switch the rotate button off.
inline constexpr double defaultRotateStep = -1;

/// The clip that the rotate button turns.
class CurrentItem {
public:
    CurrentItem() = default;
    CurrentItem(const CurrentItem&) = delete;
    CurrentItem& operator=(const CurrentItem&) = delete;

    /// If `root` has a `btnRotate`, each click on it turns the current item clockwise by `degrees`.
    void wireRotateButton(Clip& root, double degrees);

    void set(Clip& clip) { clip_ = clip.shared(); }
    void clear() { clip_.reset(); }
    /// Null if there is none, or if it has been removed.
    Clip* get() const;

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace Lumerind::Games
