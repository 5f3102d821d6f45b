/*
 * Turns JSON text into a tree of values and lets callers ask each value for the type they need.
 * `parse` feeds the text to a SAX parser, whose events `Builder` turns into nodes linked to their
 * parents. Those links let `refuse` work out a value's path when a typed getter finds a fault, and
 * throw it in a `ContentError`. `Record` wraps an object and ticks off the keys it is asked for,
 * so `refuseUnknownKeys` belongs after the last lookup.
 */
#include "movie/Value.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "stage/Platform.h"
#include "stage/Trace.h"

namespace movie {
namespace {

// Getters return references, so the empty list for a key left out has to outlive the call.
const std::list<Value> noValues;

// In UTF-8, bytes of the form 10xxxxxx continue a character: "é" is C3 A9, and A9 & C0 is 80.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U; }

// Steps back from byte 100 so that the cut never splits a character: if a two-byte character
// begins at byte 99, 99 bytes are kept.
std::string shortened(std::string_view text) {
    std::size_t length = 100;
    if (text.size() <= length) return std::string(text);
    while (length > 0 && continuesCharacter(text[length])) --length;
    return std::string(text.substr(0, length)) + "...";
}

[[noreturn]] void refuseBroken(std::string_view json, std::size_t offset, const std::string& fault) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (const char byte : json.substr(0, offset)) {
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if (!continuesCharacter(byte)) {
            ++column;
        }
    }
    throw stage::ContentError("line " + std::to_string(line) + ", column " + std::to_string(column) +
                              ": broken JSON: " + fault);
}

/// The parser's complaint, without its preamble and without the raw bytes that it quotes.
std::string gistOf(const nlohmann::json::exception& error) {
    // The parser reports a number that overflows a double with this type of exception.
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr) return "number too large";
    constexpr std::string_view preambleEnd = " - ";
    std::string_view gist = error.what();
    // The tail goes first, so that a " - " among the quoted bytes can't be taken for the end of
    // the preamble. Where either mark is absent, that end of the text stays whole.
    gist = gist.substr(0, gist.find("; last read"));
    if (const auto at = gist.find(preambleEnd); at != std::string_view::npos) {
        gist.remove_prefix(at + preambleEnd.size());
    }
    return std::string(gist);
}

}  // namespace

// Callbacks return true or throw, so the parser never stops quietly halfway.
class Value::Builder final : public nlohmann::json::json_sax_t {
public:
    Builder(std::string_view json, Value& top) : json_(json), top_(top) {}

    bool null() override { return add(Type::Null) != nullptr; }
    bool boolean(bool value) override {
        add(Type::Boolean)->boolean_ = value;
        return true;
    }
    bool number_integer(number_integer_t value) override { return number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t& /*digits*/) override { return number(value); }
    bool string(string_t& value) override {
        add(Type::Text)->text_ = value;
        return true;
    }
    bool binary(binary_t& /*value*/) override { return null(); }

    bool start_array(std::size_t /*size*/) override { return open(Type::List); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t /*size*/) override { return open(Type::Object); }
    bool key(string_t& name) override {
        if (name.size() > limits::nameBytes) {
            // The member doesn't exist yet, so the object that would hold it is blamed.
            open_.back()->refuse("has a key longer than " + std::to_string(limits::nameBytes) + " bytes");
        }
        key_ = name;
        return true;
    }
    bool end_object() override {
        // The views point into the members' own keys, which stay put while the set lives. This has
        // to run before `close` takes the object off the stack.
        std::set<std::string_view> keys;
        for (const Value& member : open_.back()->parts_) {
            if (!keys.insert(member.key_).second) member.refuse("is given twice");
        }
        return close();
    }

    bool parse_error(std::size_t bytesRead, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        // The parser's count includes the byte it stopped at: 3 bytes read means offset 2.
        refuseBroken(json_, bytesRead - 1, gistOf(error));
    }

private:
    // The first value fills `top_`; later ones join the innermost open container. Pointers to them
    // stay valid because a `std::list` doesn't move its elements as it grows. Taking the key
    // empties `key_`, so that elements of a list have none.
    Value* add(Type type) {
        Value* value = &top_;
        if (!open_.empty()) {
            value = &open_.back()->parts_.emplace_back();
            value->parent_ = open_.back();
            value->key_ = std::exchange(key_, {});
        }
        value->type_ = type;
        return value;
    }
    bool number(double value) {
        add(Type::Number)->number_ = value;
        return true;
    }
    bool open(Type type) {
        open_.push_back(add(type));
        // The container is already counted here, so exactly `jsonDepth` levels pass. The bound
        // also limits the recursion in `place` and in destroying the tree.
        if (open_.size() > limits::jsonDepth) {
            open_.back()->refuse("is nested more than " + std::to_string(limits::jsonDepth) + " deep");
        }
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::string_view json_;
    Value& top_;
    // The containers not yet closed, outermost first.
    std::vector<Value*> open_;
    std::string key_;
};

std::unique_ptr<const Value> Value::parse(std::string_view json) {
    // The parser would take a NUL for the end of the file.
    if (const auto at = json.find('\0'); at != std::string_view::npos) refuseBroken(json, at, "a NUL byte");

    // The top value lives on the heap, so its address, which its parts hold as `parent_`, survives
    // the return.
    auto top = std::make_unique<Value>();
    Builder builder(json, *top);
    nlohmann::json::sax_parse(json, &builder);
    return top;
}

bool Value::boolean() const {
    expect(Type::Boolean, "true or false");
    return boolean_;
}

double Value::number(Range range) const {
    expect(Type::Number, "a number");
    if (number_ < range.least || number_ > range.most) {
        std::ostringstream fault;
        // The default of 6 digits would show 1000000.5 as 1e+06.
        fault.precision(std::numeric_limits<double>::digits10);
        fault << "must be from " << range.least << " to " << range.most << ", not " << number_;
        refuse(fault.str());
    }
    return number_;
}

// Accepts 2.0 but not 2.5. The range has to lie within that of `int`, or the cast is undefined.
int Value::wholeNumber(Range range) const {
    const double value = number(range);
    if (value != std::floor(value)) refuse("must be a whole number");
    return static_cast<int>(value);
}

const std::string& Value::text(std::size_t mostBytes) const {
    expect(Type::Text, "a text");
    if (text_.size() > mostBytes) refuse("is longer than " + std::to_string(mostBytes) + " bytes");
    if (text_.find('\0') != std::string::npos) refuse("must not hold a NUL character");
    return text_;
}

const std::list<Value>& Value::elements() const {
    expect(Type::List, "a list");
    return parts_;
}

const std::list<Value>& Value::members() const {
    expect(Type::Object, "an object");
    return parts_;
}

void Value::refuse(const std::string& fault) const {
    throw stage::ContentError(stage::printable((parent_ != nullptr ? place() : "top level") + ": " + fault));
}

void Value::expect(Type type, const char* description) const {
    if (type_ != type) refuse(std::string("must be ") + description);
}

// Builds the path from the outside in: the second "b" in {"a": [{"b": 1}, {"b": 2}]} is at a[1].b.
// An empty key shows as a pair of quotation marks.
std::string Value::place() const {
    if (parent_ == nullptr) return {};
    const std::string outer = parent_->place();
    if (parent_->type_ == Type::Object) {
        return (outer.empty() ? outer : outer + '.') + (key_.empty() ? inQuotes(key_) : shortened(key_));
    }
    const auto& siblings = parent_->parts_;
    // Elements don't store their index, so it is counted by comparing addresses.
    const auto self = std::ranges::find_if(siblings, [this](const Value& value) { return &value == this; });
    return outer + '[' + std::to_string(std::distance(siblings.begin(), self)) + ']';
}

// Keeps a reference and pointers into the tree, which must outlive the record. Throws if the value
// isn't an object.
Record::Record(const Value& object) : object_(object) {
    for (const Value& member : object.members()) unasked_.push_back(&member);
}

const Value* Record::find(std::string_view key) {
    for (const Value& member : object_.members()) {
        if (member.key() != key) continue;
        // Asking again for the same key still finds it, since only the list of unasked members
        // shrinks.
        std::erase(unasked_, &member);
        return &member;
    }
    return nullptr;
}

const Value& Record::require(std::string_view key) {
    const Value* value = find(key);
    if (value == nullptr) object_.refuse("lacks " + inQuotes(key));
    return *value;
}

// Names the first leftover in the order of the file.
void Record::refuseUnknownKeys() const {
    if (!unasked_.empty()) unasked_.front()->refuse("unknown key");
}

// Only a missing key gives `otherwise`: an explicit null is present, and is refused as the wrong
// type.
bool Record::boolean(std::string_view key, bool otherwise) {
    const Value* value = find(key);
    return value != nullptr ? value->boolean() : otherwise;
}

// The range applies to the file's value, not to `otherwise`.
double Record::number(std::string_view key, Range range, double otherwise) {
    const Value* value = find(key);
    return value != nullptr ? value->number(range) : otherwise;
}

int Record::wholeNumber(std::string_view key, Range range, int otherwise) {
    const Value* value = find(key);
    return value != nullptr ? value->wholeNumber(range) : otherwise;
}

std::string Record::name(std::string_view key, const std::string& otherwise) {
    const Value* value = find(key);
    return value != nullptr ? value->text(limits::nameBytes) : otherwise;
}

const std::list<Value>& Record::elements(std::string_view key) {
    const Value* value = find(key);
    return value != nullptr ? value->elements() : noValues;
}

const std::list<Value>& Record::members(std::string_view key) {
    const Value* value = find(key);
    return value != nullptr ? value->members() : noValues;
}

std::string inQuotes(std::string_view text) { return '"' + shortened(text) + '"'; }

}  // namespace movie
