/*
 * Turns a SetUp into the root clip of a practice movie and binds it to the lesson's path. On
 * init() the clip runs the SetUp on itself, keeps the Mechanic that comes back, and wires its
 * restart, and its check if there is one, to the page's buttons. The paged lesson has a host clip
 * instead, which loads one of two movies at a time, each with a Mechanic of its own.
 */
#include "practice/Practice.h"

#include "Lumerind/GuideVoice.h"

namespace practice {
namespace {

using stage::Catalogue;

constexpr int pagedLesson = 16;

// Both the binding of a hosted page and the host's loader take the name from here, so that they
// agree: page 2 is "baobao2".
std::string pageName(int number) { return "baobao" + std::to_string(number); }

/// A page with a mechanic, and the check button that goes with it.
class Sheet : public Lumerind::Base {
protected:
    explicit Sheet(SetUp setUp) : setUp_(std::move(setUp)) { crtLes = Common::lbBaobao; }

    /// Gives the restart.
    Action InitGame() {
        // Has to wait for init(): the children that a SetUp looks up by name are not yet placed in
        // the constructor.
        mechanic_ = setUp_(*this);
        // Without a panduan the button isn't even looked up, so a free-play movie may lack it;
        // child() would throw.
        if (mechanic_.panduan) AddBtnEvent(child("btnCheck"), [this] { ShowCheer(mechanic_.panduan()); });
        return [this] { mechanic_.restart(); };
    }

private:
    SetUp setUp_;
    Mechanic mechanic_;
};

class baobao final : public Sheet {
public:
    baobao(SetUp setUp, IntroToggle intro) : Sheet(std::move(setUp)), intro_(intro) {}

private:
    void init() override {
        AddIntroEvent(intro_);
        AddBtnEvent(child("btnReturn"));
        PlayTitle(true);
        AddBtnEvent(child("btnRestart"), InitGame());
    }

    IntroToggle intro_;
};

class HostedPage final : public Sheet {
public:
    HostedPage(SetUp setUp, int number) : Sheet(std::move(setUp)), number_(number) {}

private:
    void init() override {
        child("fanhui").on(Pointer::Click, InitGame());
        Lumerind::wireGuideVoice(*this,
                                 {.sound = "s_b" + std::to_string(number_), .stopsAllSounds = number_ == 1});
    }

    int number_;
};

class PageHost final : public Lumerind::Base {
    void init() override {
        crtLes = Common::lbBaobao;
        AddBtnEvent(child("btnReturn"));
        PlayTitle(true);

        Clip& next = child("_next");
        // The reference outlives the returned pointer because addLoader() also stores the loader
        // among this clip's children.
        const auto show = [this, &next, &loader = *addLoader()](int page) {
            // Loading the page that is shown would start it afresh, and lose the child's work on it.
            if (page == shown_) return;
            shown_ = page;
            loader.load(common.mainDir + pageName(page) + stage::movieExtension);
            next.visible = page == 1;
        };
        next.on(Pointer::Click, [show] { show(2); });
        child("_prev").on(Pointer::Click, [show] { show(1); });
        show(1);
    }

    // No page has the number 0, so the first show(1) gets past the test and loads.
    int shown_ = 0;
};

}  // namespace

void bindPractice(Catalogue& catalogue, int lesson, SetUp setUp, IntroToggle intro) {
    catalogue.bindMovie(Lumerind::lessonMovie(lesson, "baobao"),
                        Catalogue::makerOf<baobao>(std::move(setUp), intro));
}

void bindHostedPage(Catalogue& catalogue, int number, SetUp setUp) {
    catalogue.bindMovie(Lumerind::lessonMovie(pagedLesson, pageName(number)),
                        Catalogue::makerOf<HostedPage>(std::move(setUp), number));
}

void bindPageHost(Catalogue& catalogue) {
    catalogue.bindMovie(Lumerind::lessonMovie(pagedLesson, "baobao"), Catalogue::makerOf<PageHost>());
}

}  // namespace practice
