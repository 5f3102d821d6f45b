/*
 * Turns a tree of nodes into a movie's JSON and collects the pictures and sounds it needs in the
 * Tree. MovieWriter walks the nodes once: childJson adds each child's placement to what
 * contentJson returns, and clips come back through clipJson for their own children. On the way,
 * the walk also fills the movie's library and sounds, so the JSON is dumped only at the end.
 * Nothing is written to disk here.
 */
#include "output/MovieFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace volume {
namespace fs = std::filesystem;
namespace {

using nlohmann::json;

// Files here are named after what they hold, so that movies share them.
const fs::path sharedPictures = "Volume5/Shared/Pictures";
const fs::path sharedCues = "Volume5/Shared/Cues";

// Keeps three decimals and drops the fraction where none is left: 0.12345 becomes 0.123, and
// 1.9999 becomes the integer 2.
json number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == std::trunc(rounded) ? json(std::lround(rounded)) : json(rounded);
}

// Compares before rounding, so an x of 0.0001 is still written, as 0.
void putUnless(json& object, const char* key, double value, double usual) {
    if (value != usual) object[key] = number(value);
}

json keyJson(const Key& key, const stage::Transform& own) {
    json object{{"frame", key.frame}};
    if (key.x) object["x"] = number(*key.x);
    if (key.y) object["y"] = number(*key.y);
    // A key has one scale for both axes, so a mirrored node keeps its sign here: with an own
    // scaleX of -1, a key of 1.5 gives -1.5 across and 1.5 down.
    if (key.scale) object["scaleX"] = number(std::copysign(*key.scale, own.scaleX));
    if (key.scale) object["scaleY"] = number(*key.scale);
    if (key.rotation) object["rotation"] = number(*key.rotation);
    if (key.alpha) object["alpha"] = number(*key.alpha);
    return object;
}

class MovieWriter {
public:
    MovieWriter(Tree& tree, fs::path file) : tree_(tree), file_(std::move(file)) {}

    void write(const Node& root, const std::map<std::string, Sound>& sounds) {
        for (const auto& [name, sound] : sounds)
            addSound(name, file_.parent_path() / "Sounds" / file_.stem(), sound);
        json rootJson = clipJson(root);
        movie_["root"] = std::move(rootJson);
        tree_.files[file_] = movie_.dump() + '\n';
    }

private:
    // Works on the names alone, so neither file need exist yet. From Volume5/A/m.json, a shared
    // picture is ../Shared/Pictures/ and its name.
    std::string pathTo(const fs::path& other) const { return other.lexically_relative(file_.parent_path()); }

    void addSound(const std::string& name, const fs::path& folder, const Sound& sound) {
        const fs::path mp3 = folder / (name + ".mp3");
        tree_.sounds[mp3] = sound;
        movie_["sounds"][name] = pathTo(mp3);
    }

    json clipJson(const Node& node) {
        json object = json::object();
        // The list keeps the nodes' order. A clip without children gets no "children" entry.
        for (const Node& child : node.children) object["children"].push_back(childJson(child));
        putUnless(object, "frames", node.frames, 1);
        if (!node.stops.empty()) object["stops"] = node.stops;
        if (!node.labels.empty()) object["labels"] = node.labels;
        for (const auto& [frame, sound] : node.cues) {
            // Named by its digest, so a sound cued on several frames or in several movies is
            // stored once.
            addSound(sound.digest(), sharedCues, sound);
            object["cues"][std::to_string(frame)] = sound.digest();
        }
        return object;
    }

    json instanceJson(const Node& node) {
        // Holds only what the clip contains. Name, position and keys are added by childJson, so
        // the same class can be placed twice in different spots and still match.
        const json definition = clipJson(node);
        json& listed = movie_["library"][node.className];
        // Null means that the class is new to this movie. A later clip of that class must be
        // equal, since all its instances share one definition.
        if (!listed.is_null() && listed != definition) {
            throw std::runtime_error(file_.string() + ": two different clips of class " + node.className);
        }
        listed = definition;
        return {{"class", node.className}};
    }

    json pictureJson(const Node& node) {
        // Equal drawings get the same digest and so share one file.
        const fs::path svg = sharedPictures / (digest(node.content) + ".svg");
        tree_.files[svg] = node.content;
        return {{"picture", pathTo(svg)}};
    }

    static json textJson(const Node& node) {
        json object{{"text", node.content},
                    {"width", number(node.size.width)},
                    {"height", number(node.size.height)},
                    {"size", number(node.style.size)}};
        if (node.style.color != 0) object["color"] = hex(node.style.color);
        if (node.style.bold) object["bold"] = true;
        return object;
    }

    json contentJson(const Node& node) {
        if (node.kind == Node::Kind::Picture) return pictureJson(node);
        if (node.kind == Node::Kind::Text) return textJson(node);
        // A clip without a class is written in place; one with a class goes to the library and
        // leaves only a reference.
        return node.className.empty() ? clipJson(node) : instanceJson(node);
    }

    json childJson(const Node& node) {
        json object = contentJson(node);
        if (!node.name.empty()) object["name"] = node.name;
        putUnless(object, "x", node.transform.x, 0);
        putUnless(object, "y", node.transform.y, 0);
        putUnless(object, "scaleX", node.transform.scaleX, 1);
        putUnless(object, "scaleY", node.transform.scaleY, 1);
        putUnless(object, "rotation", node.transform.rotation, 0);
        putUnless(object, "alpha", node.alpha, 1);
        if (!node.visible) object["visible"] = false;
        if (!node.pointer) object["pointer"] = false;
        // The first and last frame on which the child shows, both included.
        if (node.presence) object.update({{"from", node.presence->first}, {"to", node.presence->second}});
        for (const Key& key : node.keys) object["keys"].push_back(keyJson(key, node.transform));
        return object;
    }

    Tree& tree_;
    fs::path file_;
    json movie_;
};

}  // namespace

void addMovie(Tree& tree, const fs::path& file, const Node& root,
              const std::map<std::string, Sound>& sounds) {
    // A fresh writer for each movie starts with an empty library, so a class need only be
    // consistent within one movie.
    MovieWriter(tree, file).write(root, sounds);
}

}  // namespace volume
