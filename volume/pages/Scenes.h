#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"
#include "pages/Stories.h"

// Scenes and explorations: free pages that play on the backdrop.
namespace volume {

/// Where a row of things stands on the ground.
inline constexpr Point onTheGround{960, 700};
/// The middle of the room between the sentence and the tray.
inline constexpr Point midScene{960, 540};

struct Scene {
    std::string sentence;
    std::vector<Node> children;
    /// Each face becomes a button of its name in the tray. The page's trial taps them in turn.
    std::vector<Node> buttons;
    /// By a button's name, a part of the screen that answers as it does: a child who hears "tap the penguin"
    /// taps the big one.
    std::map<std::string, Rect> alsoTapped;
    Page::Intro intro = Page::Intro::Narrated;
    bool board = false;
    /// The library sounds and numbered narrations, beside the hotspot sound `sond` that every such page has.
    std::map<std::string, Sound> sounds;
    std::map<int, std::string> narrations;
    std::vector<std::string> outlivesRestart;
};

/// A page without a restart button.
Page scenePage(const Scene& scene);
/// A page with a restart button.
Page explorationPage(const Scene& scene);

/// A face for a button: a number, a sum or an emoji.
Node words(const std::string& name, const std::string& writing);
Node picture(const std::string& name, const std::string& glyph);
/// A button of that name, wherever it is put.
Node tapTarget(const Node& face);

/// `things`, each bobbing to a beat of its own.
Figure lively(Figure things);

/// A few quiet seconds, to be played in a loop.
Sound ambience(double pitch);
/// The clouds `c1` to `c4`, which the player drifts across the sky.
std::vector<Node> driftingClouds();

/// Four rows of five, each of which parts in its own way when its button is tapped. The buttons show the
/// parts as two numbers, or with `dotFaces` as two rows of dots.
Page slideApartPage(const std::string& sentence, const std::vector<std::string>& glyphs, bool restart,
                    bool dotFaces = false);

/// Two groups that jump on a tap, and a button that shows their sum. `extra` jumps with the first button
/// only.
Page jumpingSumScene(const std::string& sentence, const Things& first, const Things& second,
                     const Things& extra = {});

}  // namespace volume
