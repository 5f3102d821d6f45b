#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Lumerind/Base.h"

namespace Codes {

/// The start screen: the class of the start movie, and so the entry of the whole course.
class Index final : public stage::Clip {
public:
    /// The start movie's name in the content root.
    static constexpr const char* movieName = "Index";

private:
    static constexpr int pageCount = 2;
    static constexpr int halfCount = Lumerind::totalLes / pageCount;

    void init() override;
    void ConfigPath();
    /// Shows the picture of the current page.
    void ConfigMenu();
    void InitUI();
    void InitEvent();
    void PlayAnime();

    void turnToPage(int page);
    void LoadMenu(int lesson);
    void UnloadMenu();
    void SetLogo(bool show);

    Lumerind::Common& common = Lumerind::Common::getInstance();
    std::string lesDir;
    int crtPage = 0;
    std::shared_ptr<stage::Loader> ldMenu;
    Clip* lesContainer = nullptr;
    std::vector<Clip*> mcs;
};

}  // namespace Codes
