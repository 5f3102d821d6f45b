#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Clip;

using Action = std::function<void()>;

/// A message from a clip to its own listeners and, if it bubbles, to those of its ancestors.
struct Event {
    std::string type;
    bool bubbles = false;

    explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
    virtual ~Event() = default;
};

/// An action that belongs to a clip, and lapses when that clip is gone or its movie has ended.
struct Callback {
    std::weak_ptr<Clip> owner;
    Action action;
    bool cancelled = false;

    bool isLive() const;
    /// Runs the action if it is live. Bad content ends it with an error line.
    void run() const;
};

/// The means to take a callback back. Dropping it leaves the callback in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<Callback>& callback) : callback_(callback) {}

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<Callback> callback_;
};

/// Callbacks in the order they were added.
class CallbackList {
public:
    Subscription add(Clip& owner, Action action);
    /// Runs those that are listed now; they may add and cancel others meanwhile.
    void run();
    void dropLapsed();
    std::size_t size() const { return callbacks_.size(); }

private:
    std::vector<std::shared_ptr<Callback>> callbacks_;
};

}  // namespace stage
