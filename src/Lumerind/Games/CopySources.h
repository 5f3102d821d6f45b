#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Lumerind/Common.h"
#include "Lumerind/Games/CurrentItem.h"
#include "Lumerind/Games/Keys.h"

namespace Lumerind::Games {

/// The base of the templates whose sources never move: a press pulls a copy out of one, into `host`, until
/// it has given its limit and hides.
class CopySources {
public:
    /// Shows every source again and empties `host`, also of what others have put there.
    void Restart();

    /// The copy released last, or null.
    Clip* CrtBtn() const { return crtBtn.get(); }
    std::vector<Clip*> Btns() const;
    /// The copies that are still in `host`, in the order they were made.
    std::vector<Clip*> AddedBtns() const;

protected:
    struct Handling {
        /// A press on a copy puts it on top of the others.
        bool raise = false;
        /// Gives a new copy of source number `index` its size.
        std::function<void(Clip& copy, const Clip& source, std::size_t index)> onCopy;
        std::function<void(Clip& copy)> onDrop = [](Clip&) {};
    };

    CopySources() = default;
    ~CopySources() = default;

    void wireSources(Clip& root, const std::vector<Clip*>& sources, const Limits& limits, Handling handling);

    CurrentItem crtBtn;

private:
    struct Source {
        Clip* clip;
        stage::Transform trans;
        int limit;
        int count = 0;

        bool isOver() const { return count >= limit; }
    };

    void CopyBtn(std::size_t index);

    Clip* host = nullptr;
    std::vector<Source> btns;
    /// Weak, because another template that shares `host` may empty it.
    std::vector<std::weak_ptr<Clip>> addedBtns;
    Handling handling_;
};

}  // namespace Lumerind::Games
