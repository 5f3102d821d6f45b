#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "stage/Geometry.h"

// What a movie file says, already checked. Definitions never change; the stage makes instances of them.
namespace stage {

class Picture;
struct ClipDef;

struct PictureDef {
    std::shared_ptr<const Picture> picture;
    Size size;
};

struct TextStyle {
    Size box;
    double size = 0;
    Color color = 0x000000;
    bool bold = false;
    std::string font = "Andika";

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextDef {
    std::string text;
    TextStyle style;
};

/// How one number of a child follows its parent's frames.
struct Track {
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };
    struct Key {
        int frame = 1;
        double value = 0;
    };

    Property property = Property::X;
    std::vector<Key> keys;  ///< At least one, with rising frames.
};

struct ChildDef {
    std::variant<std::shared_ptr<const ClipDef>, PictureDef, TextDef> content;
    std::string name;
    Transform transform;
    double alpha = 1;
    bool visible = true;
    bool pointer = true;
    int from = 1;  ///< The first and last frame of the parent on which the child is present.
    int to = 1;
    std::vector<Track> tracks;
};

struct ClipDef {
    std::string className;           ///< Empty for a clip written in place.
    std::vector<ChildDef> children;  ///< Bottom first.
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;
    std::map<int, std::string> cues;  ///< Frame -> library sound.
};

struct StageDef {
    Size size{1920, 1080};
    double fps = 30;
};

struct MovieDef {
    std::shared_ptr<const ClipDef> root;
    /// The files' names in the content tree, by sound name. The files need not exist.
    std::map<std::string, std::string, std::less<>> sounds;
    StageDef stage;
};

}  // namespace stage
