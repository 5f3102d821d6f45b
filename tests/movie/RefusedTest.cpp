/*
 * Feeds the loader broken, oversized and misplaced movies and pictures and checks that a fault
 * costs one diagnostic line and leaves the player working. The free functions build the input:
 * some wrap a fragment of JSON in a small movie, others make SVG, base64 and PNG bytes with chosen
 * faults. The fixture lays out a content tree with links that lead astray, and its expectRefusal()
 * loads a file, compares the start of the line and clicks a button. The last test holds input that
 * comes close to the limits and must still play.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <fstream>

#include "movie/Limits.h"
#include "support/Player.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
namespace limits = movie::limits;
using namespace std::string_literals;

/// `count` copies of `pattern`, in which "#" stands for the copy's number and "@" for the next.
std::string repeated(const std::string& pattern, std::size_t count) {
    // The number counts from 0: "[#,@]" with a count of 2 gives "[0,1][1,2]". A count of 0 gives
    // an empty text.
    std::string result;
    for (std::size_t number = 0; number < count; ++number) {
        for (const char character : pattern) {
            if (character == '#' || character == '@') {
                result += std::to_string(character == '#' ? number : number + 1);
            } else {
                result += character;
            }
        }
    }
    return result;
}

// The keys go in as raw JSON. With none, the result is the 12 characters {"root": {}}, which is
// why text put after it is reported at column 13.
std::string withRoot(const std::string& keys) { return R"({"root": {)" + keys + "}}"; }
// The empty first child puts the tested one at index 1, so a message that always named the first
// would be noticed. With 5 frames, "from", "to" and the key frames have a range to break.
std::string withChild(const std::string& keys) {
    return withRoot(R"("frames": 5, "children": [{}, {)" + keys + "}]");
}
std::string withText(const std::string& keys) { return withChild(R"("width": 9, "height": 9, )" + keys); }
std::string withLibrary(const std::string& classes) {
    return R"({"root": {}, "library": {)" + classes + "}}";
}
std::string withSound(const std::string& path) {
    return R"({"root": {}, "sounds": {"pop": ")" + path + "\"}}";
}
std::string withPicture(const std::string& path) { return withChild(R"("picture": ")" + path + '"'); }

// The root counts as the first level, so a depth of 3 gives two nested lists of children. The
// depth must be at least 1, as 0 would wrap round to a huge count.
std::string nestedClips(std::size_t depth) {
    return withRoot(repeated(R"("children": [{)", depth - 1) + repeated("}]", depth - 1));
}

/// Classes "c0" to "c<links>", each of which holds `instances` of the next.
std::string chainOfClasses(std::size_t links, std::size_t instances, const std::string& last = "{}") {
    // chainOfClasses(2, 1) gives c0 holding c1, c1 holding c2, and c2 with the body passed as the
    // last one.
    std::string link = R"("c#": {"children": [{"class": "c@"})";
    for (std::size_t more = 1; more < instances; ++more) link += R"(, {"class": "c@"})";
    // With 2 instances a class doubles what the next one makes. Over 30 links, each class counted
    // with its contents, c17 comes to 16,383 objects and c16 to 32,767, so a limit of 20,000 is
    // passed at the second child of c16.
    return repeated(link + "]},", links) + "\"c" + std::to_string(links) + "\": " + last;
}

std::string svg(const std::string& attributes, const std::string& body = {}) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + body + "</svg>";
}

std::string base64(std::string_view bytes) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0U);
        // A group of count bytes needs count + 1 digits, and the rest is padding. The single byte
        // "a", 0x61, makes the group 0x610000, the digits 24 and 16, and so "YQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string compressed(const std::string& raw) {
    // compressBound() gives room for the worst case. compress2() replaces the length by the size
    // it used, and without the cut to that size, zeros would follow the stream.
    std::string data(compressBound(raw.size()), '\0');
    uLongf length = data.size();
    compress2(reinterpret_cast<Bytef*>(data.data()), &length, reinterpret_cast<const Bytef*>(raw.data()),
              raw.size(), Z_BEST_COMPRESSION);
    data.resize(length);
    return data;
}

/// A PNG of grey pixels whose image data is `idats`, a chunk each.
std::string pngOf(std::uint32_t width, std::uint32_t height, const std::vector<std::string>& idats) {
    // A chunk is the length of its data, the type, the data and a CRC. The CRC covers type and
    // data but not the length, hence the joined text.
    const auto chunk = [](std::string_view type, const std::string& data) {
        std::string whole;
        const auto number = [&whole](std::uint32_t value) {
            for (int shift = 24; shift >= 0; shift -= 8) whole += static_cast<char>(value >> shift & 0xFF);
        };
        number(static_cast<std::uint32_t>(data.size()));
        const std::string typed = std::string(type) + data;
        whole += typed;
        number(
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
        return whole;
    };
    std::string header;
    for (const std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift & 0xFF);
    // Eight bits a sample, colour type 0 for grey, the standard compression and filtering, and no
    // interlacing. The s suffix keeps the zero bytes, at which a plain literal would end.
    header += "\x08\x00\x00\x00\x00"s;
    std::string file = "\x89PNG\r\n\x1A\n"s + chunk("IHDR", header);
    // The chunks' data joins into one compressed stream, so a caller can cut the stream anywhere,
    // even inside its checksum.
    for (const std::string& data : idats) file += chunk("IDAT", data);
    return file + chunk("IEND", "");
}

/// The filtered rows of a grey picture.
std::string greyRows(std::uint32_t width, std::uint32_t height) {
    std::string rows;
    // Each row starts with a filter byte, 0 for none, so a row is width + 1 bytes: 8 by 8 pixels
    // take 72.
    for (std::uint32_t row = 0; row < height; ++row) rows += '\0' + std::string(width, '\x80');
    return rows;
}

/// A PNG of grey pixels whose compressed rows run on for `past` zero bytes more.
std::string png(std::uint32_t width, std::uint32_t height, std::size_t past = 0) {
    // A picture of 1,048,576 pixels or more gets no rows at all. 30000 by 30000 would need 900 MB
    // of them, and its header alone is enough to announce the size. The 64-bit product keeps large
    // sides from wrapping.
    const bool isSmall = std::uint64_t{width} * height < (1 << 20);
    return pngOf(width, height,
                 {compressed((isSmall ? greyRows(width, height) : "") + std::string(past, '\0'))});
}

/// A start screen with one button, in a content tree that has traps in it and another tree beside it.
class Refused : public testing::Test {
protected:
    Refused() {
        ground_.screen["button"].on(stage::Pointer::Click, [this] { ++clicks_; });

        // A valid movie, so that refusing it through the link or by its path can only be due to
        // where it lies.
        outside_.write("movie.json", withRoot(""));
        fs::create_directory_symlink(outside_.root(), root() / "door");
        fs::create_symlink(outside_.root() / "box.svg", root() / "link.svg");
        fs::create_symlink("../nothing.mp3", root() / "dangling.mp3");
        // The folder "nothing" doesn't exist. Taken as mere text, "nothing/.." cancels out and the
        // rest leads through "door" into the other tree.
        fs::create_symlink("nothing/../door/box.svg", root() / "detour.svg");
        fs::create_symlink("circle.svg", root() / "circle.svg");
        // Links as many as the system follows on one path, from chain1.svg to the picture.
        for (int link = 0; link < 40; ++link) {
            fs::create_symlink("chain" + std::to_string(link + 1) + ".svg",
                               root() / ("chain" + std::to_string(link) + ".svg"));
        }
        // This is one link more in the chain: chain1.svg takes 40 links to reach the picture and
        // plays, chain0.svg takes 41 and is refused.
        fs::create_symlink("box.svg", root() / "chain40.svg");
        // Opening a FIFO to read waits for a writer, and there is none here, so a loader that
        // simply opened the path would hang.
        EXPECT_EQ(mkfifo((root() / "pipe").c_str(), S_IRWXU), 0);
    }

    const fs::path& root() const { return ground_.content.root(); }
    /// The other tree, as a path from this one.
    std::string outside() const { return fs::relative(outside_.root(), root()); }
    void write(const std::string& path, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of the statement, so the whole file is
        // there before it is loaded.
        std::ofstream(root() / path) << bytes;
    }

    /// The diagnostic lines that loading `path` gives.
    std::vector<std::string> load(const std::string& path) {
        // Lines left from an earlier load would spoil the count of exactly one in expectRefusal().
        ground_.player.forget();
        loader_->load(path);
        ground_.player.settle();
        return ground_.player.lines();
    }

    // The start is compared as a prefix, so a case may leave out the end of a long reason. The
    // loader must be left without children, and one click must be counted as exactly one.
    void expectRefusal(const std::string& path, const std::string& start) {
        SCOPED_TRACE(start);
        const auto lines = load(path);
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        const std::string expected = "error: " + path + ": " + start;
        EXPECT_EQ(lines[0].substr(0, expected.size()), expected);
        EXPECT_TRUE(loader_->children().empty());

        clicks_ = 0;
        ground_.screen.click("button");
        EXPECT_EQ(clicks_, 1);
    }

private:
    TempContent outside_;
    Playground ground_{movieOf({box("button", {300, 300})})};
    // Made from ground_, so it must stay declared after it.
    std::shared_ptr<stage::Loader> loader_ = ground_.screen.root().addLoader();
    int clicks_ = 0;
};

TEST_F(Refused, AFaultCostsOneLineThatNamesFileAndPlace) {
    write("scribble.svg", "not a picture");
    write("scribble.png", "\x89PNG\r\n\x1a\n and no more");
    write("vast.svg", svg(R"(width="90000" height="90000")"));
    write("nosy.svg", svg(R"(width="9" height="9")", R"(<image href="box.svg" width="9" height="9"/>)"));
    // Each has 4,000,000 pixels. The first 25 make 100,000,000, and the one at index 25 is the
    // first that is too much.
    for (int page = 0; page < 26; ++page) {
        write("page" + std::to_string(page) + ".svg", svg(R"(width="2000" height="2000")"));
    }
    // One text of the greatest length is allowed. With five doubling links c1 comes to 16 of them,
    // which fit, and c0 to 32, which don't, so its second child is named.
    const std::string longText =
        R"({"width": 9, "height": 9, "size": 9, "text": ")" + std::string(limits::textBytes, 'a') + "\"}";

    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1, column 1: broken JSON"},
        {"{\n\"é\": {,}}", "line 2, column 7: broken JSON"},
        {withRoot("") + "x", "line 1, column 13: broken JSON"},
        {withRoot("") + "\0x"s, "line 1, column 13: broken JSON"},
        {"[\"\xff\"]", "line 1, column 3: broken JSON"},
        {"[1e999]", "line 1, column 6: broken JSON: number too large"},
        {withChild(R"("x": 1, "x": 2)"), "root.children[1].x: is given twice"},

        {"{}", R"(top level: lacks "root")"},
        {R"({"root": {}, "title": 1})", "title: unknown key"},
        {R"({"root": {}, "stage": {"depth": 1}})", "stage.depth: unknown key"},
        {withRoot(R"("x": 1)"), "root.x: unknown key"},
        {withRoot(R"("a\nb\u001b\u009b": 1)"), "root.a?b??: unknown key"},
        {withChild(R"("size": 9)"), "root.children[1].size: unknown key"},
        {withChild(R"("picture": "box.svg", "frames": 2)"), "root.children[1].frames: unknown key"},
        {withChild(R"("keys": [{"frame": 1, "visible": true}])"),
         "root.children[1].keys[0].visible: unknown"},
        {withText(R"("text": "")"), R"(root.children[1]: lacks "size")"},

        {"[]", "top level: must be an object"},
        {withRoot(R"("children": {})"), "root.children: must be a list"},
        {withChild(R"("x": "1")"), "root.children[1].x: must be a number"},
        {withChild(R"("name": null)"), "root.children[1].name: must be a text"},
        {withChild(R"("visible": 0)"), "root.children[1].visible: must be true or false"},
        {withRoot(R"("frames": 1.5)"), "root.frames: must be a whole number"},
        {withText(R"("text": "", "size": 9, "color": "#12345g")"),
         "root.children[1].color: must have the form"},

        {withRoot(R"("frames": 0)"), "root.frames: must be from 1 to 100000, not 0"},
        {withRoot(R"("frames": 4294967297)"), "root.frames: must be from 1 to 100000, not 4294967297"},
        {withRoot(R"("labels": {"end": 2})"), "root.labels.end: must be from 1 to 1"},
        {withRoot(R"("stops": [1, 2])"), "root.stops[1]: must be from 1 to 1"},
        {withRoot(R"("cues": {"2": "pop"})"), "root.cues.2: the key must be a frame from 1 to 1"},
        {withRoot(R"("cues": {"1st": "pop"})"), "root.cues.1st: the key must be a frame"},
        {withChild(R"("y": -1e300)"), "root.children[1].y: must be from"},
        {withChild(R"("from": 3, "to": 2)"), "root.children[1].to: must be from 3 to 5"},
        {withChild(R"("keys": [{"frame": 6}])"), "root.children[1].keys[0].frame: must be from 1 to 5"},
        {withChild(R"("keys": [{"frame": 2}, {"frame": 2}])"),
         "root.children[1].keys[1].frame: must be later"},
        {withChild(R"("keys": [{"frame": 1, "alpha": 2}])"),
         "root.children[1].keys[0].alpha: must be from 0"},
        {withChild(R"("picture": "box.svg", "width": 0)"), "root.children[1].width: must be from"},
        {withText(R"("text": "", "size": 1e6)"), "root.children[1].size: must be from"},
        {R"({"root": {}, "stage": {"fps": 0}})", "stage.fps: must be from"},

        {withRoot(R"("children": [{"name": "a"}, {"name": "a"}])"),
         "root.children[1].name: a sibling is also"},
        {withChild(R"("class": "card")"), R"(root.children[1].class: the library has no class "card")"},
        {withRoot(R"("cues": {"1": "pop"})"), R"(root.cues.1: the movie has no sound "pop")"},
        {withLibrary(R"("": {})"), R"(library."": a class needs a name)"},
        {withLibrary(chainOfClasses(2, 1, R"({"children": [{"class": "c0"}]})")),
         R"(library.c2.children[0].class: class "c0" contains itself)"},

        {withSound("../pop.mp3"), R"(sounds.pop: "../pop.mp3": the path leaves the content root)"},
        {withSound("/pop.mp3"), R"(sounds.pop: "/pop.mp3": the path leaves)"},
        {withSound("door/pop.mp3"), R"(sounds.pop: "door/pop.mp3": the path leaves)"},
        {withSound("dangling.mp3"), R"(sounds.pop: "dangling.mp3": the path leaves)"},
        {withPicture("link.svg"), R"(root.children[1].picture: "link.svg": the path leaves)"},
        {withPicture("detour.svg"), R"(root.children[1].picture: "detour.svg": the path leaves)"},
        {withPicture("circle.svg"),
         R"(root.children[1].picture: "circle.svg": the path's links go round in a circle, or number more than 40)"},
        {withPicture("chain0.svg"),
         R"(root.children[1].picture: "chain0.svg": the path's links go round in a circle, or number more than 40)"},
        {withPicture(R"(box.svg\u0000.png)"), "root.children[1].picture: must not hold a NUL"},

        {withPicture("none.svg"), R"(root.children[1].picture: "none.svg": the file is missing)"},
        {withPicture("pipe"), R"(root.children[1].picture: "pipe": it is not an ordinary file)"},
        {withPicture("scribble.svg"), R"(root.children[1].picture: "scribble.svg": )"},
        {withPicture("scribble.png"), R"(root.children[1].picture: "scribble.png": )"},
        {withPicture("nosy.svg"), R"(root.children[1].picture: "nosy.svg": )"},
        {withPicture("vast.svg"), R"(root.children[1].picture: "vast.svg": )"},

        {withRoot("") + std::string(limits::fileBytes, ' '), "the file is larger than"},
        {std::string(limits::fileBytes, '['), repeated("[0]", limits::jsonDepth) + ": is nested more than"},
        {nestedClips(limits::clipDepth + 1),
         "root" + repeated(".children[0]", limits::clipDepth) + ": nests"},
        {withLibrary(chainOfClasses(20'000, 1)), "library.c32: nests clips more than 32 deep"},
        {withLibrary(chainOfClasses(31, 1) + R"(, "top": {"children": [{"class": "c0"}]})"),
         "library.top.children[0].class: nests clips more than 32 deep"},
        {withLibrary(chainOfClasses(30, 2)), "library.c16.children[1]: makes more than 20000 objects"},
        {withLibrary(chainOfClasses(5, 2, R"({"children": [)" + longText + "]}")),
         "library.c0.children[1]: makes more than 100000 bytes of text"},
        {withText(R"("size": 9, "text": ")" + std::string(limits::textBytes + 1, 'a') + '"'),
         "root.children[1].text: is longer than"},
        {withRoot(R"("children": [)" + repeated(R"({"picture": "page#.svg"},)", 26) + "{}]"),
         "root.children[25].picture: the movie's pictures have more than"},
        {withRoot(R"("children": [)" +
                  repeated(R"({"text": "", "width": 9, "height": 9, "size": 9, "font": "#"},)", 33) + "{}]"),
         "root.children[32]: the movie has more than 32 different fonts"},
        {R"({"root": {}, "sounds": {)" + repeated(R"("s#": "#.mp3",)", limits::paths) +
             R"("last": "z.mp3"}})",
         "sounds.last: the movie has more than 1000 different paths"},
    };
    for (const auto& [file, start] : cases) {
        write("bad.json", file);
        expectRefusal("bad.json", start);
    }
}

TEST_F(Refused, AHostilePictureCostsOneLineAndThePlayerGoesOn) {
    const std::string sized = R"(width="100" height="100")";
    // Wraps a PNG in an SVG as a data URL, so that the checks on a PNG file can be shown to hold
    // for an embedded one too.
    const auto embedded = [&](const std::string& png) {
        return svg(sized, "<image width='9' height='9' href='data:image/png;base64," + base64(png) + "'/>");
    };
    const std::string crash = "the picture brings down its decoder";
    std::string blurs = "<filter id='f'><feGaussianBlur stdDeviation='80'/></filter>";
    for (int layer = 0; layer < 40; ++layer) blurs += "<rect width='4096' height='4096' filter='url(#f)'/>";
    // The texts reach a font size in the millions by different ways: 4e6pt is about 5.3 million
    // px, and 400000em and 40000000% are both 400,000 times the inherited size. The 64 MiB of
    // zeros in "runsOn" shrink to a small file, so their fault shows only when they are unpacked,
    // whereas "heavy" is over 16 MiB as a file.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"size.svg", svg(sized, "<text y='50' font-size='5e6'>A</text>"), crash},
        {"style.svg", svg(sized, "<text y='50' style='font-size: 5e6px'>A</text>"), crash},
        {"sheet.svg", svg(sized, "<style>text { font-size: 5000000px }</style><text y='50'>A</text>"), crash},
        {"em.svg", svg(sized, "<text y='50' font-size='400000em'>A</text>"), crash},
        {"pt.svg", svg(sized, "<text y='50' font-size='4e6pt'>A</text>"), crash},
        {"percent.svg", svg(sized, "<text y='50' font-size='40000000%'>A</text>"), crash},
        {"tspan.svg", svg(sized, "<text y='50'><tspan font-size='5e6'>A</tspan></text>"), crash},
        {"group.svg", svg(sized, "<g font-size='5e6'><text y='50'>A</text></g>"), crash},
        {"slow.svg", svg(R"(width="4096" height="4096")", blurs), "the picture takes too long to read"},
        {"vast.png", png(30000, 30000), "the picture has more than 8192 pixels a side"},
        {"embedsVast.svg", embedded(png(30000, 30000)), "the picture has more than 8192 pixels a side"},
        {"runsOn.png", png(64, 64, 64 << 20), "the picture's data runs on past its rows"},
        {"embedsRunsOn.svg", embedded(png(64, 64, 64 << 20)), "the picture's data runs on past its rows"},
        {"heavy.png", png(64, 64) + std::string(17 << 20, '\0'), "the file is larger than 16 MiB"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        write(name, bytes);
        write("bad.json", withPicture(name));
        expectRefusal("bad.json", "root.children[1].picture: \"" + name + "\": " + reason);
    }
    write("good.json", withPicture("box.svg"));
    EXPECT_EQ(load("good.json"), std::vector<std::string>{});
    // A picture from the same builder plays, so the PNGs above are refused for their size or data
    // and not for their form.
    write("plain.png", png(64, 64));
    write("good.json", withPicture("plain.png"));
    EXPECT_EQ(load("good.json"), std::vector<std::string>{});
}

TEST_F(Refused, APngsDataMustEndWithItsRowsInAFileAsInAnSvg) {
    const std::string rows = greyRows(8, 8);
    const std::string whole = compressed(rows);
    // The data ends with a check of four bytes.
    const std::string unchecked = whole.substr(0, whole.size() - 4);
    const std::string broken = "the picture is a broken PNG";
    const std::string runsOn = "the picture's data runs on past its rows";
    // Where the chunks are cut doesn't matter, even inside the check or with an empty one at the
    // end. Too much is either a byte that unpacks after the last row or raw bytes after the
    // stream. Too little is a lacking row of 9 bytes or half a stream, and a check that doesn't
    // match is broken too. An empty reason means that the picture plays.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{whole}, ""},
        {{unchecked, whole.substr(unchecked.size())}, ""},
        {{whole, ""}, ""},
        {{compressed(rows + '\0')}, runsOn},
        {{whole + "more"}, runsOn},
        {{whole, "more"}, runsOn},
        {{compressed(rows.substr(0, rows.size() - 9))}, broken},
        {{whole.substr(0, whole.size() / 2)}, broken},
        {{unchecked + "\0\0\0\0"s}, broken},
        {{unchecked, "\0\0\0\0"s}, broken},
    };
    int files = 0;
    for (const auto& [idats, reason] : cases) {
        const std::string png = pngOf(8, 8, idats);
        const std::string name = "rows" + std::to_string(++files);
        write(name + ".png", png);
        write(name + ".svg",
              svg(R"(width="8" height="8")",
                  "<image width='8' height='8' href='data:image/png;base64," + base64(png) + "'/>"));
        for (const std::string& file : {name + ".png", name + ".svg"}) {
            write("rows.json", withPicture(file));
            if (reason.empty()) {
                EXPECT_EQ(load("rows.json"), std::vector<std::string>{}) << file;
            } else {
                expectRefusal("rows.json", "root.children[1].picture: \"" + file + "\": " + reason);
            }
        }
    }
}

TEST_F(Refused, AMovieMustBeAnOrdinaryFileInsideTheRoot) {
    expectRefusal("none.json", "the file is missing");
    expectRefusal("pipe", "it is not an ordinary file");
    expectRefusal("door/movie.json", "the path leaves the content root");
    expectRefusal(outside() + "/movie.json", "the path leaves the content root");
    // An absolute path is refused even though it leads into the root itself.
    expectRefusal(root() / "Index.json", "the path leaves the content root");
}

TEST_F(Refused, NamesAndReasonsPrintAsTheirCharactersWithEachUnshownOneReplaced) {
    struct Case {
        std::string name;     ///< Of a movie that is missing.
        std::string printed;  ///< As its line names it.
    };
    const std::vector<Case> cases{
        {"plain été 日本 🙂.json", "plain été 日本 🙂.json"},
        {"csi\x9b"
         "2J.json",
         "csi?2J.json"},
        {"\xff\xfe\x80\xbf.json", "????.json"},
        {"cut\xe2\x80.json", "cut??.json"},
        {"end\xf0\x9f\x99", "end???"},
        {"long\xc0\xaf\xe0\x80\xaf.json", "long?????.json"},
        {"half\xed\xa0\x80.json", "half???.json"},
        {"past\xf4\x90\x80\x80\xf5\x80\x80\x80.json", "past????????.json"},
        {"c1\xc2\x9b\xc2\x85\xc2\x80\xc2\x9f.json", "c1????.json"},
        {"c0\x1b[2J\r\x7f.json", "c0?[2J??.json"},
        {"\u202egpj.json", "?gpj.json"},
        {"\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069\u200e\u200f\u061c.json", "???????????.json"},
        {"hidden\u200b\u2060\ufeff\u00ad\u2028\u2029\U000e0041.json", "hidden???????.json"},
        {"\u2067\xa0\u00a0\u200a\u2070.json", "??\u00a0\u200a\u2070.json"},
    };
    for (const auto& [name, printed] : cases) {
        EXPECT_EQ(load(name), std::vector<std::string>{"error: " + printed + ": the file is missing"});
    }

    // A reason quotes what the movie wrote, which JSON lets hold the same characters.
    write("bidi.json", withPicture(R"(\u202egpj.\u2066svg\u0085\u061c)"));
    EXPECT_EQ(load("bidi.json"),
              std::vector<std::string>{
                  R"(error: bidi.json: root.children[1].picture: "?gpj.?svg??": the file is missing)"});
}

TEST_F(Refused, WhatStopsJustShortOfAFaultPlays) {
    // The link is absolute but ends inside the root, which is what counts.
    fs::create_symlink(root() / "box.svg", root() / "alias.svg");
    // The target is missing but inside the root, unlike that of dangling.mp3, so loading gives no
    // line.
    fs::create_symlink("nothing.mp3", root() / "silent.mp3");
    write("page.svg", svg(R"(width="2000" height="2000")"));

    // In the second movie, limits::objects - 1 children and the root make exactly the limit. The
    // hundred spellings of page.svg are one file, which counts once; counted each time it would be
    // 400,000,000 pixels. Names must differ only among siblings, and case makes a difference. The
    // three bytes before one movie are the UTF-8 byte order mark.
    for (const std::string& file : {
             nestedClips(limits::clipDepth),
             withRoot(R"("children": [)" + repeated("{},", limits::objects - 2) + "{}]"),
             withRoot(R"("children": [)" + repeated(R"({"picture": "#/../page.svg"},)", 100) + "{}]"),
             withRoot(
                 R"("frames": 2.0, "children": [{"name": "a"}, {"name": "A", "children": [{"name": "a"}]}])"),
             "\xef\xbb\xbf" + withPicture("alias.svg"),
             withPicture("chain1.svg"),
             withSound("silent.mp3"),
         }) {
        write("good.json", file);
        EXPECT_EQ(load("good.json"), std::vector<std::string>{}) << file.substr(0, 100);
    }
}

}  // namespace
}  // namespace tests
