#pragma once

#include <string>

#include "stage/Callback.h"

namespace Lumerind {

/// The navigation events. They bubble from an activity to its lesson menu, and from there to the start
/// screen.
struct CustomEvent {
    static constexpr const char* ReturnToIndexEvent = "ReturnToIndexEvent";  ///< Back to the lesson menu.
    static constexpr const char* LoadSwf = "LoadSwf";                        ///< On to another activity.
    static constexpr const char* ReturnToHome = "ReturnToHome";              ///< Back to the start screen.
    static constexpr const char* ShowLogo = "ShowLogo";
    static constexpr const char* HideLogo = "HideLogo";
};

/// An event with a payload.
template <class Payload>
class MsgEvent final : public stage::Event {
public:
    MsgEvent(std::string type, Payload object, bool bubbles = false)
        : Event(std::move(type), bubbles), object_(std::move(object)) {}

    const Payload& param() const { return object_; }

private:
    Payload object_;
};

/// The payload of `CustomEvent::LoadSwf`.
struct LoadRequest {
    std::string url;  ///< The name of the activity's movie in the lesson folder.
};

}  // namespace Lumerind
