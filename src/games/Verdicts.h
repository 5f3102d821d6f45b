#pragma once

#include <functional>
#include <vector>

#include "games/Instance.h"

// The ways to a verdict. `instance` is a template's place in its record, counting from 0.
namespace games {

/// Whether the child's work is right.
using Judge = std::function<bool(const Instances&)>;

/// The template's own check, with its set-up key.
Judge templateCheck(int instance = 0);

/// The set-up key, then each of `others` until one passes.
Judge setUpKeyOr(const std::vector<Key>& others, int instance = 0);

/// All must pass. Those after the first that fails are not asked.
Judge joint(const std::vector<Judge>& judges);

Judge alwaysCorrect();

/// One of a template's further checks, with its set-up key.
template <class Template>
Judge checkBy(bool (Template::*check)() const, int instance = 0) {
    return [=](const Instances& instances) { return (templateAt<Template>(instances, instance).*check)(); };
}

/// One of a template's further checks, with each of `keys` until one passes.
template <class Template, class KeyType>
Judge anyKeyBy(bool (Template::*check)(const KeyType&) const, std::vector<KeyType> keys, int instance = 0) {
    return [=](const Instances& instances) {
        for (const KeyType& key : keys) {
            if ((templateAt<Template>(instances, instance).*check)(key)) return true;
        }
        return false;
    };
}

/// One of a template's further checks, with `key`.
template <class Template, class KeyType>
Judge checkBy(bool (Template::*check)(const KeyType&) const, KeyType key, int instance = 0) {
    return anyKeyBy(check, std::vector(1, key), instance);
}

}  // namespace games
