#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "movie/Limits.h"

namespace movie {

/// A JSON value that knows its place in its file. Asking it for what it isn't throws a `ContentError` that
/// names that place.
class Value {
public:
    /// Refuses broken JSON, a key given twice, and nesting past the limit.
    static std::unique_ptr<const Value> parse(std::string_view json);

    Value() = default;
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    bool boolean() const;
    double number(Range range) const;
    int wholeNumber(Range range) const;
    /// Valid UTF-8 with no NUL in it.
    const std::string& text(std::size_t mostBytes) const;
    const std::list<Value>& elements() const;
    /// An object's values, in the order of the file.
    const std::list<Value>& members() const;
    /// What this member of an object is called.
    const std::string& key() const { return key_; }

    [[noreturn]] void refuse(const std::string& fault) const;

private:
    enum class Type { Null, Boolean, Number, Text, List, Object };
    class Builder;

    void expect(Type type, const char* description) const;
    std::string place() const;

    Type type_ = Type::Null;
    bool boolean_ = false;
    double number_ = 0;
    std::string text_;
    std::list<Value> parts_;
    const Value* parent_ = nullptr;
    std::string key_;
};

/// An object with a fixed set of keys: those that it is asked for.
class Record {
public:
    explicit Record(const Value& object);

    /// Null if the key is left out.
    const Value* find(std::string_view key);
    const Value& require(std::string_view key);
    void refuseUnknownKeys() const;

    // Each gives `otherwise` if the key is left out.
    bool boolean(std::string_view key, bool otherwise);
    double number(std::string_view key, Range range, double otherwise);
    int wholeNumber(std::string_view key, Range range, int otherwise);
    std::string name(std::string_view key, const std::string& otherwise);

    // Each is empty if the key is left out.
    const std::list<Value>& elements(std::string_view key);
    const std::list<Value>& members(std::string_view key);

private:
    const Value& object_;
    std::vector<const Value*> unasked_;
};

/// Text from a file as a message shows it: in quotation marks, and cut short if it is long.
std::string inQuotes(std::string_view text);

}  // namespace movie
