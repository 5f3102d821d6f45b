#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Lumerind/Common.h"
#include "Lumerind/Games/Keys.h"

namespace games {

using Lumerind::Action;
using Lumerind::Clip;
using Lumerind::Pointer;
// Records are written in the templates' own words.
using namespace Lumerind::Games;

/// An interaction template that has been set up, whichever class it has. Asking it for what its class
/// doesn't offer is a mistake in the record, and throws.
class Instance {
public:
    virtual ~Instance() = default;

    virtual void restart() = 0;
    /// With the set-up key.
    virtual bool check() = 0;
    virtual bool check(const Key& key) = 0;
    virtual const std::vector<Clip*>& answerAreas() const = 0;
};

/// Gives the templates' differently named operations one name each.
template <class Template>
class InstanceOf final : public Instance {
public:
    Template body;

    InstanceOf(Clip& root, const typename Template::Setup& setup) {
        if constexpr (requires { body.InitDrawWithTools(root, setup); }) {
            body.InitDrawWithTools(root, setup);
        } else if constexpr (requires { body.InitGame(root, setup); }) {
            body.InitGame(root, setup);
        } else {
            body.Init(root, setup);
        }
    }

    void restart() override {
        if constexpr (requires { body.InitState(); }) {
            body.InitState();
        } else {
            body.Restart();
        }
    }

    bool check() override {
        if constexpr (requires { body.Check(); }) return body.Check();
        throw std::logic_error("the template has no check with a set-up key");
    }

    bool check([[maybe_unused]] const Key& key) override {
        if constexpr (requires { body.Check(key); }) return body.Check(key);
        throw std::logic_error("the template takes no key at the check");
    }

    const std::vector<Clip*>& answerAreas() const override {
        if constexpr (requires { body.Areas(); }) return body.Areas();
        throw std::logic_error("the template has no areas");
    }
};

/// A record's templates, in the order it lists them.
using Instances = std::vector<std::unique_ptr<Instance>>;

/// Template number `instance`, which must be of exactly this class.
template <class Template>
Template& templateAt(const Instances& instances, int instance) {
    return dynamic_cast<InstanceOf<Template>&>(*instances.at(instance)).body;
}

using InstanceMaker = std::function<std::unique_ptr<Instance>(Clip& root)>;

/// A template of a record, with the arguments of its set-up call.
template <class Template>
InstanceMaker use(typename Template::Setup setup) {
    return [setup = std::move(setup)](Clip& root) -> std::unique_ptr<Instance> {
        return std::make_unique<InstanceOf<Template>>(root, setup);
    };
}

}  // namespace games
