#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "kit/Figure.h"
#include "kit/Layout.h"

namespace volume {

/// A child's path from the page's root ("panelHost/btn0"), or a point on the screen.
using Place = std::variant<std::string, Point>;

/// One thing that a child does. Made by `tap`, `drag` and `wait`.
struct Move {
    std::optional<Place> from;
    std::optional<Place> to;
    int milliseconds = 0;
};
using Moves = std::vector<Move>;

Move tap(Place place);
/// Ends with the registration point of what is dragged on `to`.
Move drag(Place from, Place to);
Move wait(int milliseconds);
Moves operator+(Moves first, const Moves& then);

/// One way to play a page from its start, and what the check button must then say.
struct Trial {
    enum class Outcome { Cheer, Fail, Play };

    Outcome outcome = Outcome::Play;
    Moves moves;
};

/// One activity. The builder adds the backdrop, the sentence, `host` and the standard buttons.
struct Page {
    enum class Intro {
        Narrated,  ///< The player speaks the sentence from a narration file.
        Cued,      ///< The player's button only silences, so its second frame speaks the sentence.
        None,
    };

    /// What to do: written at the top, and spoken.
    std::string sentence;
    Intro intro = Intro::Narrated;
    bool board = true;  ///< Off for a scene that plays on the backdrop itself.
    /// Where the board lies: shorter than usual on a page whose cards take two rows beneath it.
    Rect boardFrame = layout::board;
    bool restart = true;  ///< Off where the restart button would have nothing to do.
    bool rotate = false;

    Node root;                              ///< Its children, and the root's timeline if it needs one.
    std::map<std::string, Sound> sounds;    ///< The library sounds that the player asks for by name.
    std::map<int, std::string> narrations;  ///< The numbered narrations.

    /// The first is the one that the contact sheet shows. The check button is drawn if one is judged.
    std::vector<Trial> trials;
    /// Children that the player's restart leaves as they are.
    std::vector<std::string> outlivesRestart;
    /// For a page that another page loads: what to do on that one to bring it up.
    std::optional<Moves> via;
    /// On a page where tapping one thing and then another joins them by a line: the pairs that a solution
    /// joins. The line runs between the middles of the two, or between their positions.
    std::vector<std::pair<std::string, std::string>> joined;
    bool joinsPositions = false;
    /// Things to touch, by their paths, that are drawn to lie on each other as interleaved stars do. Each is
    /// touched only where it is drawn, so the boxes of two of them may overlap.
    std::set<std::string> interleaved;

    void add(Node child) { root.children.push_back(std::move(child)); }
    /// Puts `figure` in the middle of `room`, and gives its blanks where they then lie. Throws if it is too
    /// big.
    std::vector<Blank> place(const Figure& figure, Rect room = layout::work);
    /// Where the child of that name lies. Throws if there is none.
    Point positionOf(const std::string& name) const;

    void cheers(Moves moves) { trials.push_back({Trial::Outcome::Cheer, std::move(moves)}); }
    void fails(Moves moves) { trials.push_back({Trial::Outcome::Fail, std::move(moves)}); }
    /// Free play: every tap and drag must change the picture or make a sound.
    void plays(Moves moves) { trials.push_back({Trial::Outcome::Play, std::move(moves)}); }
    bool isJudged() const;
};

}  // namespace volume
