#pragma once

#include <string>
#include <vector>

#include "Lumerind/Games/Keys.h"
#include "Lumerind/Games/Palette.h"

// The child picks a colour on a palette and clicks items to colour them. A restart selects the first colour.
// A key with fewer entries than there are items fails.
namespace Lumerind::Games {

/// Colours by frame: an item shows frame 1 while uncoloured, and frame c + 2 in colour c.
class Print_Jump {
public:
    struct Setup {
        std::string btnName = "btn";
        int btnCount = 0;
        int colorCount = 0;
        Key ans = {};                     ///< The frame that each item must show.
        std::string colorName = "color";  ///< The prefix of the palette buttons.
    };

    void InitGame(Clip& root, const Setup& setup);
    void Restart();
    bool Check() const;
    /// `key` replaces the set-up key, for later checks too.
    bool Check(const Key& key);
    /// As `Check`, with the entry `anyColouredFrame` and without diagnostic lines.
    bool CheckV2() const;
    const std::vector<Clip*>& Btns() const { return btns_; }

private:
    std::vector<Clip*> btns_;
    Palette palette_;
    Key ans_;
};

/// Colours by tinting the whole item. The palette buttons are `btnC0`, `btnC1` and so on.
class Tinting {
public:
    struct Setup {
        std::string btnName = "btn";
        int btnCount = 0;
        std::vector<Color> colors = {};
        /// Each item's colour, by its index in `colors`. Without a key, every entry is the unset marker.
        Key ans = {};
        Color defaultColor = 0xFFFFFF;  ///< The tint of an uncoloured item.
    };

    void Init(Clip& root, const Setup& setup);
    void Restart();
    const std::vector<Clip*>& Btns() const { return btns_; }

protected:
    /// What the negative entries of a key mean.
    enum class Negatives { Skip, AnyColourOrUncoloured };

    explicit Tinting(Negatives negatives) : negatives_(negatives) {}
    ~Tinting() = default;

    bool judge(const Key& key) const;

    Key ans_;

private:
    int unsetMarker() const;

    Negatives negatives_;
    std::vector<Clip*> btns_;
    std::vector<int> colourOf_;  ///< For each item an index in `colors_`, or the unset marker.
    std::vector<Color> colors_;
    Color defaultColor_ = 0;
    Palette palette_;
};

/// Tinting in whose key any negative entry is `skip`, as is its unset marker.
class Print_Color : public Tinting {
public:
    Print_Color() : Tinting(Negatives::Skip) {}

    bool Check() const { return judge(ans_); }
};

/// Tinting with the key entries `anyColour` and `uncoloured`. The latter is its unset marker.
class Print_Color2 : public Tinting {
public:
    Print_Color2() : Tinting(Negatives::AnyColourOrUncoloured) {}

    bool Check() const { return judge(ans_); }
    /// `key` stands in for the set-up key during this call only.
    bool Check(const Key& key) const { return judge(key); }
};

}  // namespace Lumerind::Games
