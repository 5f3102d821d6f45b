/*
 * Turns a parsed movie file into a movie definition, refusing whatever breaks a limit at the value
 * to blame. Sounds come first, then the library's classes, then the root, because cues name sounds
 * and children name classes. Clips are read recursively: each reads its timeline, then its
 * children, and hands its weight up to the clip around it. A class is read once and its definition
 * shared, but its weight is added again at each use, so a small file can't expand without bound.
 */
#include "movie/Reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <utility>

namespace movie {
namespace {

using stage::ChildDef;
using stage::ClipDef;
using stage::Track;

/// One of the six numbers that a child is given, and that its keys can move.
struct Number {
    std::string_view key;
    Track::Property property;
    Range range;
};

// Drives both a child's starting values and its keys, so a key is held to the same range as the
// value that it moves.
constexpr std::array numbers{
    Number{"x", Track::Property::X, limits::position},
    Number{"y", Track::Property::Y, limits::position},
    Number{"scaleX", Track::Property::ScaleX, limits::scale},
    Number{"scaleY", Track::Property::ScaleY, limits::scale},
    Number{"rotation", Track::Property::Rotation, limits::rotation},
    Number{"alpha", Track::Property::Alpha, limits::alpha},
};

// The binding goes by position, not by name, and the array is indexed by the property's numeric
// value. Reordering the transform's members or the properties without this array would move the
// wrong number.
double& numberOf(ChildDef& child, Track::Property property) {
    auto& [x, y, scaleX, scaleY, rotation] = child.transform;
    const std::array inOrderOfProperties{&x, &y, &scaleX, &scaleY, &rotation, &child.alpha};
    return *inOrderOfProperties.at(static_cast<std::size_t>(property));
}

Range framesOf(const ClipDef& clip, int first = 1) {
    return {static_cast<double>(first), static_cast<double>(clip.frames)};
}

/// None unless `digits` is a number and nothing else.
std::optional<unsigned> numberIn(std::string_view digits, int base) {
    unsigned number = 0;
    const char* end = digits.data() + digits.size();
    // For an unsigned number this takes no sign, space or "0x", and a number too large gives an
    // error. "12a" stops before its end, and so is turned down as well.
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

stage::Color readColor(const Value& value) {
    constexpr std::string_view form = "#rrggbb";
    const std::string& text = value.text(limits::nameBytes);
    // The length has to be checked, since the digits alone would let "#fff" through as 0x000FFF.
    // "#ff8000" gives 0xFF8000.
    if (text.size() == form.size() && text.starts_with('#')) {
        if (const auto color = numberIn(text.substr(1), 16)) return *color;
    }
    value.refuse("must have the form " + inQuotes(form));
}

stage::TextDef readText(const Value& text, Record& child) {
    stage::TextStyle style;
    style.box = {child.require("width").number(limits::side), child.require("height").number(limits::side)};
    style.size = child.require("size").number(limits::textSize);
    if (const Value* color = child.find("color")) style.color = readColor(*color);
    style.bold = child.boolean("bold", style.bold);
    style.font = child.name("font", style.font);
    return {.text = text.text(limits::textBytes), .style = std::move(style)};
}

// Turns keys that are listed by frame into tracks that are listed by property. Keys of x 0 and
// alpha 1 at frame 1, then x 50 at frame 10, give an x track with two keys and an alpha track with
// one. A property that no key mentions gets no track.
std::vector<Track> readTracks(const std::list<Value>& keys, const ClipDef& parent) {
    std::map<Track::Property, std::vector<Track::Key>> keyed;
    int previous = 0;
    for (const Value& value : keys) {
        Record key(value);
        const Value& frameValue = key.require("frame");
        const int frame = frameValue.wholeNumber(framesOf(parent));
        // Strictly rising frames leave every track sorted, with at most one key to a frame.
        // Starting from 0 lets the first key stand on frame 1.
        if (frame <= previous) frameValue.refuse("must be later than the key before it");
        previous = frame;
        for (const Number& number : numbers) {
            if (const Value* given = key.find(number.key)) {
                keyed[number.property].push_back({.frame = frame, .value = given->number(number.range)});
            }
        }
        key.refuseUnknownKeys();
    }

    std::vector<Track> tracks;
    tracks.reserve(keyed.size());
    for (auto& [property, itsKeys] : keyed)
        tracks.push_back({.property = property, .keys = std::move(itsKeys)});
    return tracks;
}

/// The keys that every kind of child may have.
void readPlacement(Record& record, const ClipDef& parent, ChildDef& child) {
    child.name = record.name("name", child.name);
    for (const Number& number : numbers) {
        double& value = numberOf(child, number.property);
        // The value already in the child serves as the default when the key is left out.
        value = record.number(number.key, number.range, value);
    }
    child.visible = record.boolean("visible", child.visible);
    child.pointer = record.boolean("pointer", child.pointer);
    child.from = record.wholeNumber("from", framesOf(parent), child.from);
    // Has to follow "from", which is the least that it may be. In a parent of 20 frames, a child
    // from frame 5 may end on 5 to 20, and ends on 20 if nothing is said.
    child.to = record.wholeNumber("to", framesOf(parent, child.from), parent.frames);
    child.tracks = readTracks(record.elements("keys"), parent);
}

stage::StageDef readStage(const Value& value) {
    Record record(value);
    stage::StageDef format;
    format.size.width = record.number("width", limits::stageSide, format.size.width);
    format.size.height = record.number("height", limits::stageSide, format.size.height);
    format.fps = record.number("fps", limits::fps, format.fps);
    record.refuseUnknownKeys();
    return format;
}

/// What an object comes to once every class in it is expanded.
struct Bulk {
    // Starts at 1 for the object itself, so a picture weighs one object.
    std::size_t objects = 1;
    std::size_t textBytes = 0;
    std::size_t depth = 0;  ///< Of clips within clips.

    /// Refuses `child` if it takes this past a limit.
    void add(const Bulk& more, const Value& child) {
        objects += more.objects;
        textBytes += more.textBytes;
        // A picture has depth 0 and leaves its clip at 1; a clip that holds such a clip comes to
        // 2.
        depth = std::max(depth, more.depth + 1);
        if (objects > limits::objects) {
            child.refuse("makes more than " + std::to_string(limits::objects) + " objects in all");
        }
        if (textBytes > limits::allTextBytes) {
            child.refuse("makes more than " + std::to_string(limits::allTextBytes) + " bytes of text in all");
        }
    }
};

void checkDepth(std::size_t depth, const Value& clip) {
    if (depth > limits::clipDepth) {
        clip.refuse("nests clips more than " + std::to_string(limits::clipDepth) + " deep");
    }
}

// Good for one file: `read` moves the finished movie out, and a refusal midway leaves the depth
// count as it was.
class Reader {
public:
    explicit Reader(Assets& assets) : assets_(assets) {}

    stage::MovieDef read(const Value& file) {
        Record record(file);
        const Value& root = record.require("root");
        const auto& library = record.members("library");
        const auto& sounds = record.members("sounds");
        if (const Value* format = record.find("stage")) movie_.stage = readStage(*format);
        record.refuseUnknownKeys();

        for (const Value& sound : sounds) movie_.sounds[sound.key()] = assets_.file(sound);
        for (const Value& source : library) {
            if (source.key().empty()) source.refuse("a class needs a name");
            // All names are entered before any class is read, so a class may use one that comes
            // later in the library.
            classes_[source.key()].source = &source;
        }
        // Reads the classes that nothing uses, too, so their mistakes are refused all the same.
        for (const Value& source : library) readClass(source.key(), source);
        movie_.root = readLoneClip(root, {}).definition;
        return std::move(movie_);
    }

private:
    struct WeighedClip {
        std::shared_ptr<const ClipDef> definition;
        Bulk bulk;
    };
    /// A class is read when it is first needed; one that is needed while it is being read contains itself.
    struct Class {
        // Points into the parsed file, which must outlive the reading.
        const Value* source = nullptr;
        bool begun = false;
        WeighedClip clip;
    };

    const WeighedClip& readClass(const std::string& name, const Value& use) {
        const auto found = classes_.find(name);
        if (found == classes_.end()) use.refuse("the library has no class " + inQuotes(name));
        Class& entry = found->second;
        // The mark is set before the reading starts. If class A has a child of class A, the inner
        // call finds it begun but still without a definition, and refuses that child.
        if (!std::exchange(entry.begun, true)) entry.clip = readLoneClip(*entry.source, name);
        if (!entry.clip.definition) use.refuse("class " + inQuotes(name) + " contains itself");
        // A class that was read earlier, higher up, may be used deeper down. With 30 clips open,
        // one that is 3 deep would reach 33, past the limit of 32.
        checkDepth(depth_ + entry.clip.bulk.depth, use);
        return entry.clip;
    }

    /// The root or a class, which has none of a child's keys.
    WeighedClip readLoneClip(const Value& value, const std::string& className) {
        Record record(value);
        WeighedClip clip = readClip(value, record, className);
        record.refuseUnknownKeys();
        return clip;
    }

    // The record may be that of a child written in place, where the clip's keys and the placement
    // keys share one object. Unknown keys are therefore left to the caller, who refuses them once
    // both sets have been read.
    WeighedClip readClip(const Value& value, Record& record, const std::string& className) {
        checkDepth(++depth_, value);
        ClipDef clip{.className = className};
        // Comes before the children, whose frames are checked against this clip's length.
        readTimeline(record, clip);

        Bulk bulk{.depth = 1};
        std::set<std::string> names;
        for (const Value& childValue : record.elements("children")) {
            Record childRecord(childValue);
            ChildDef child;
            bulk.add(readContent(childValue, childRecord, child), childValue);
            readPlacement(childRecord, clip, child);
            childRecord.refuseUnknownKeys();
            // Only names that are given must differ; any number of siblings may go without.
            if (!child.name.empty() && !names.insert(child.name).second) {
                childRecord.require("name").refuse("a sibling is also called " + inQuotes(child.name));
            }
            clip.children.push_back(std::move(child));
        }
        --depth_;
        return {.definition = std::make_shared<const ClipDef>(std::move(clip)), .bulk = bulk};
    }

    void readTimeline(Record& record, ClipDef& clip) const {
        // Comes first, as the labels, stops and cues below must lie within it.
        clip.frames = record.wholeNumber("frames", limits::frames, clip.frames);
        for (const Value& label : record.members("labels")) {
            clip.labels[label.key()] = label.wholeNumber(framesOf(clip));
        }
        for (const Value& stop : record.elements("stops"))
            clip.stops.insert(stop.wholeNumber(framesOf(clip)));
        for (const Value& cue : record.members("cues")) {
            // Frames are the keys of an object here, and so arrive as text. One that is no number
            // becomes 0, which the range check refuses.
            const unsigned frame = numberIn(cue.key(), 10).value_or(0);
            if (frame == 0 || std::cmp_greater(frame, clip.frames)) {
                cue.refuse("the key must be a frame from 1 to " + std::to_string(clip.frames));
            }
            const std::string& sound = cue.text(limits::nameBytes);
            if (!movie_.sounds.contains(sound)) cue.refuse("the movie has no sound " + inQuotes(sound));
            // Keys that differ as text can mean the same frame, as "7" and "07" do.
            if (!clip.cues.emplace(frame, sound).second) cue.refuse("that frame already has a cue");
        }
    }

    /// The keys that say what `child` is.
    Bulk readContent(const Value& value, Record& record, ChildDef& child) {
        // The first of "picture", "text" and "class" that is present decides the kind. With none
        // of them, the child is a clip written in place.
        if (const Value* path = record.find("picture")) {
            child.content = readPicture(*path, record);
            return {};
        }
        if (const Value* text = record.find("text")) {
            const auto& field = child.content.emplace<stage::TextDef>(readText(*text, record));
            // A text without a font of its own counts the default one. The set spans the whole
            // movie, so a repeated font adds nothing.
            fonts_.insert(field.style.font);
            if (fonts_.size() > limits::fonts) {
                value.refuse("the movie has more than " + std::to_string(limits::fonts) + " different fonts");
            }
            return {.textBytes = field.text.size()};
        }
        const Value* name = record.find("class");
        // Takes a copy of the class's entry, whose definition stays shared among all of its
        // instances.
        const WeighedClip clip =
            name != nullptr ? readClass(name->text(limits::nameBytes), *name) : readClip(value, record, {});
        child.content = clip.definition;
        return clip.bulk;
    }

    stage::PictureDef readPicture(const Value& path, Record& child) {
        const stage::Size shown{child.number("width", limits::side, 0),
                                child.number("height", limits::side, 0)};
        auto picture = assets_.picture(path, shown);
        const stage::Size own = picture->size();
        // Each side falls back by itself, and proportions are not kept: a picture of 200 by 100
        // given only a width of 50 is shown at 50 by 100.
        return {.picture = std::move(picture),
                .size = {shown.width > 0 ? shown.width : own.width,
                         shown.height > 0 ? shown.height : own.height}};
    }

    Assets& assets_;
    stage::MovieDef movie_;
    std::map<std::string, Class> classes_;
    std::set<std::string> fonts_;
    std::size_t depth_ = 0;  ///< How many clips are being read. Its limit also bounds the recursion.
};

}  // namespace

stage::MovieDef readMovie(const Value& file, Assets& assets) { return Reader(assets).read(file); }

}  // namespace movie
