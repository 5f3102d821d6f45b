/*
 * Judges an SVG before anything draws it, by parsing it as plain XML and estimating what drawing
 * would cost. A first pass over the tree records each element with its own effort, its children
 * and the ids it refers to, and throws at once on outside files or unsuitable embedded images. A
 * second pass starts at the document and adds up efforts through children and references alike, so
 * shared content is paid for at each use. The second pass needs the first to be complete, because
 * a reference may come before the element it names.
 */
#include "pictures/SvgCheck.h"

#include <glib.h>
#include <libxml/parser.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "pictures/Documents.h"

namespace pictures {

using decoding::Owned;
namespace {

using stage::ContentError;

// Effort is counted in plain elements, each as often as references bring it in.
constexpr int maxEffort = 50'000;
// At 500 each, 99 filter steps cost 49,500 and leave 500 for everything else, the document's own 1
// included; a hundredth step exceeds the limit.
constexpr int filterStepEffort = 500;
constexpr int pixelsPerEffort = 1000;
constexpr int pathBytesPerEffort = 200;
constexpr int maxDepth = 64;
constexpr int maxOctaves = 10;

std::string_view viewOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// The library hands over a fresh buffer that the caller must free, hence the copy. Entity
// references within the node are expanded in it, so a value assembled from entities is checked in
// full.
std::string contentOf(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string copy(viewOf(content));
    xmlFree(content);
    return copy;
}

// Strips blanks and quotes from both ends: " '#a' " becomes "#a". Text made of nothing else
// becomes empty, since npos + 1 wraps to 0.
std::string_view unquoted(std::string_view text) {
    constexpr std::string_view padding = " \t\r\n\"'";
    text.remove_prefix(std::min(text.find_first_not_of(padding), text.size()));
    return text.substr(0, text.find_last_not_of(padding) + 1);
}

ContentError pullsInFiles() { return ContentError("the picture pulls in another file"); }
ContentError tooComplex() { return ContentError("the picture is too complex"); }

/// The size in the frame header of a JPEG, found by walking its segments.
stage::Size sizeOfJpeg(std::string_view file) {
    const auto byteAt = [file](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    // Two bytes, high one first: 0x02 0x80 is 2 * 256 + 128 = 640. The unsigned cast in byteAt
    // keeps bytes from 0x80 up from turning negative.
    const auto numberAt = [&](std::size_t at) { return byteAt(at) * 256.0 + byteAt(at + 1); };
    if (!file.starts_with("\xFF\xD8")) return {};
    for (std::size_t at = 2; at + 9 < file.size();) {
        if (byteAt(at) != 0xFF) return {};
        const unsigned marker = byteAt(at + 1);
        // These have no length field to skip by. A repeated 0xFF is padding, so only one byte is
        // passed and the next may still be the marker's start.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The header holds the marker, a two-byte length and one byte of precision, then height at
        // 5 and width at 7. The loop's bound keeps the last byte read, at + 8, inside the file.
        if (isFrame) return {numberAt(at + 7), numberAt(at + 5)};
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // is thus followed by one at 20.
        at += 2 + static_cast<std::size_t>(numberAt(at + 2));
    }
    return {};
}

/// The size of the PNG or JPEG in a "data:" address, read from its header: none of its pixels are decoded.
stage::Size embeddedSize(std::string_view address) {
    const bool isPng = address.starts_with("data:image/png;base64,");
    if (!isPng && !address.starts_with("data:image/jpeg;base64,"))
        throw ContentError("the picture embeds something other than a PNG or JPEG");
    std::string bytes(address.substr(address.find(',') + 1));
    gsize length = 0;
    // The decoder requires more than one character. Shorter data skips it, leaving the length 0
    // and the bytes empty.
    if (bytes.size() > 1) g_base64_decode_inplace(bytes.data(), &length);
    bytes.resize(length);
    const stage::Size size = isPng ? checkPng(bytes) : sizeOfJpeg(bytes);
    if (size == stage::Size{}) throw ContentError("the picture embeds a broken JPEG");
    return size;
}

/// The elements of a document, and what each brings in when it is drawn.
class Survey {
public:
    explicit Survey(const xmlDoc& document) { visitAll(document.children, 0); }

    void checkEffort() const {
        int effort = 0;
        spend(0, 0, effort);
    }

private:
    // What one element costs by itself, and where its further costs lie. Children are indexes into
    // elements_, while references remain ids until spend looks them up.
    struct Element {
        int effort = 1;
        std::vector<std::size_t> children;
        std::vector<std::string> references;
    };

    void visitAll(const xmlNode* first, std::size_t parent) {
        for (const xmlNode* node = first; node; node = node->next) {
            const std::string_view name = viewOf(node->name);
            if (node->type == XML_ELEMENT_NODE) {
                // The index is noted before visit appends the element, so the current size is
                // exactly the place it will take.
                elements_[parent].children.push_back(elements_.size());
                visit(*node);
            } else if (node->type == XML_DTD_NODE) {
                // Entity declarations sit inside the DTD node, so its children are walked too.
                visitAll(node->children, parent);
            } else if (node->type == XML_ENTITY_DECL) {
                checkEntity(*reinterpret_cast<const xmlEntity*>(node));
            } else if (node->type == XML_PI_NODE && name == "xml-stylesheet") {
                throw pullsInFiles();
            }
        }
    }

    /// Drawing programs use entities as short names for plain text; any other use would hide from this
    /// survey.
    static void checkEntity(const xmlEntity& entity) {
        constexpr std::size_t maxLength = 256;
        if (entity.SystemID) throw pullsInFiles();
        const std::string_view text = viewOf(entity.content);
        if (text.size() > maxLength || text.find_first_of("<&") != text.npos) throw tooComplex();
    }

    void visit(const xmlNode& node) {
        const std::size_t index = elements_.size();
        if (index > maxEffort) throw tooComplex();
        Element& element = elements_.emplace_back();
        const std::string_view tag = viewOf(node.name);
        // Any tag starting with "fe" is priced as a filter step, since such a step works on whole
        // areas of pixels rather than on one shape.
        if (tag.starts_with("fe")) element.effort = filterStepEffort;
        if (tag == "style") noteStyle(contentOf(&node), element);

        for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
            const std::string_view name = viewOf(attribute->name);
            const std::string value = contentOf(reinterpret_cast<const xmlNode*>(attribute));
            if (name == "id") {
                // With duplicate ids, emplace keeps the first element.
                ids_.emplace(value, index);
            } else if (name == "href") {
                // Attribute names come without their namespace prefix, so this covers xlink:href
                // as well. A link's target is exempt because it isn't needed for drawing.
                if (tag != "a") noteAddress(unquoted(value), element);
            } else if (name == "d" || name == "points") {
                // Long outlines cost extra: 1,000 bytes add 5, and fewer than 200 add nothing.
                element.effort += static_cast<int>(value.size() / pathBytesPerEffort);
            } else if (name == "numOctaves") {
                if (g_ascii_strtod(value.c_str(), nullptr) > maxOctaves) throw tooComplex();
            } else {
                // Any other attribute may hold a url(), as fill="url(#g)" does, so all are
                // searched like style text.
                noteStyle(value, element);
            }
        }
        // Has to come last: visiting children appends to elements_, which may move its storage and
        // leave `element` dangling.
        visitAll(node.children, index);
    }

    static void noteStyle(std::string_view style, Element& element) {
        constexpr std::string_view opening = "url(";
        std::string folded(style);
        // Only ASCII letters change, so both strings keep the same length and offsets found in the
        // folded one fit the original. The address is cut from the original because ids are
        // case-sensitive.
        std::ranges::transform(folded, folded.begin(), g_ascii_tolower);
        if (folded.find("@import") != folded.npos) throw pullsInFiles();
        for (auto at = folded.find(opening); at != folded.npos; at = folded.find(opening, at)) {
            const auto start = at + opening.size();
            at = folded.find(')', start);
            // If the closing bracket is missing, `at` is npos: the address runs to the end of the
            // text, and the next search finds nothing and ends the loop.
            const std::string_view address = unquoted(style.substr(start, at - start));
            // Data with no fragment is an embedded font, which is never read.
            if (!address.starts_with("data:") || address.find('#') != address.npos)
                noteAddress(address, element);
        }
    }

    // A fragment is noted for spend, embedded data must be a PNG or JPEG and is charged by its
    // area, and an empty address is ignored. Anything else counts as another file. An image of
    // 1000 by 1000 pixels adds 1,000.
    static void noteAddress(std::string_view address, Element& element) {
        if (address.starts_with('#')) {
            element.references.emplace_back(address.substr(1));
        } else if (address.starts_with("data:")) {
            const stage::Size size = embeddedSize(address);
            checkPictureSize(size);
            element.effort += static_cast<int>(size.width * size.height / pixelsPerEffort);
            if (element.effort > maxEffort) throw tooComplex();
        } else if (!address.empty()) {
            throw pullsInFiles();
        }
    }

    /// Stops at the limit, so it is quick even if the references multiply or go round in a circle.
    void spend(std::size_t index, int depth, int& effort) const {
        const Element& element = elements_[index];
        // Each reference costs 1 even if its id doesn't exist. Two references to a group worth 10
        // add 2 here and 20 through the recursion below.
        effort += element.effort + static_cast<int>(element.references.size());
        // Testing on entry to each element bounds the recursion: a circle of references gains
        // depth with every step, so it fails once past 64.
        if (effort > maxEffort || depth > maxDepth) throw tooComplex();
        for (const std::size_t child : element.children) spend(child, depth + 1, effort);
        for (const std::string& id : element.references) {
            if (const auto found = ids_.find(id); found != ids_.end())
                spend(found->second, depth + 1, effort);
        }
    }

    std::vector<Element> elements_{1};  ///< The first stands for the document.
    std::map<std::string, std::size_t> ids_;
};

}  // namespace

void checkSvg(std::string_view text) {
    // Counted before parsing, since a parsed element takes many times the room of its text.
    if (std::ranges::count(text, '<') > 2 * maxEffort || std::ranges::count(text, '&') > maxEffort)
        throw tooComplex();
    // Entities are left unsubstituted in the tree, so their declarations can be checked by the
    // survey. NONET bars the parser from the network, and the other two flags keep it from
    // printing messages.
    const Owned<xmlDoc, xmlFreeDoc> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document) throw ContentError("the picture is neither a PNG nor a well-formed SVG");
    Survey(*document).checkEffort();
}

}  // namespace pictures
