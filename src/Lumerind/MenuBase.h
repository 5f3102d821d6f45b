#pragma once

#include <string>

#include "Lumerind/Base.h"

namespace Lumerind {

/// Gives a lesson's menu movie its behaviour. It is never in the scene itself; the listeners that it puts
/// on the movie keep it alive, so it must be made with `std::make_shared`.
class MenuBase final : public Base {
public:
    /// `panel` is the menu movie's child `container`, in which the activities show.
    void InitGame(Clip& panel);

private:
    void InitUI();
    void InitEvents();
    /// `path` lacks the movie extension.
    void Load(const std::string& path);
    void ShowLogo(bool show);

    Clip& menuRoot() const { return *container->parent(); }
    std::shared_ptr<MenuBase> self() { return std::static_pointer_cast<MenuBase>(shared()); }

    Clip* container = nullptr;
    Clip* host = nullptr;
};

}  // namespace Lumerind
