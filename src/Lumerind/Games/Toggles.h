#pragma once

#include <string>
#include <vector>

#include "Lumerind/Games/ColourGate.h"
#include "Lumerind/Games/Keys.h"

namespace Lumerind::Games {

/// Items that each click flips between two frames.
class Click_Switch {
public:
    struct Setup {
        int btnDefaultFrame = 1;
        int btnJumpFrame = 2;
        Key ans = {};  ///< The frame that each item must show. Items beyond its end are not judged.
        int btnCount = 0;
        std::string btnName = "btn";
    };

    void Init(Clip& root, const Setup& setup);
    void Restart();
    bool Check() const { return Check(ans_); }
    /// `key` stands in for the set-up key during this call only.
    bool Check(const Key& key) const;

protected:
    ColourGate gate_;
    std::vector<Clip*> btns_;

private:
    Key ans_;
    int btnDefaultFrame_ = 1;
};

/// `Click_Switch` behind the colour gate.
class Click_SwitchV2 : public Click_Switch {
public:
    struct Setup {
        int btnDefaultFrame = 1;
        int btnJumpFrame = 2;
        Key ans = {};
        int btnCount = 0;
        std::string color = "color0";
        std::string btnName = "btn";
    };

    void Init(Clip& root, const Setup& setup);
};

/// `Click_SwitchV2` on items named "btn", with a diagnostic line for every click that passes the gate.
class Click_JumpV2 : public Click_SwitchV2 {
public:
    struct Setup {
        int btnDefaultFrame = 1;
        int btnJumpFrame = 2;
        Key ans = {};
        int btnCount = 0;
        std::string color = "color0";
    };

    void Init(Clip& root, const Setup& setup);
};

}  // namespace Lumerind::Games
