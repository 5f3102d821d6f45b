/*
 * Keeps lists of actions that belong to clips, and runs each only while it is live. The list owns
 * the callbacks; a Subscription merely watches one. Cancelling just sets a mark, and the entry
 * stays until the next add() or dropLapsed().
 */
#include "stage/Callback.h"

#include "stage/Stage.h"

namespace stage {

bool Callback::isLive() const {
    const auto clip = owner.lock();
    return !cancelled && clip && !clip->movie().ended;
}

void Callback::run() const {
    if (!isLive()) return;
    const auto clip = owner.lock();
    clip->stage().attempt(clip->movie(), action);
}

bool Subscription::isActive() const {
    const auto callback = callback_.lock();
    return callback && callback->isLive();
}

void Subscription::cancel() {
    if (const auto callback = callback_.lock()) callback->cancelled = true;
}

Subscription CallbackList::add(Clip& owner, Action action) {
    dropLapsed();
    callbacks_.push_back(std::make_shared<Callback>(Callback{owner.shared(), std::move(action)}));
    return Subscription(callbacks_.back());
}

void CallbackList::run() {
    // The copy keeps the loop valid when an action changes callbacks_.
    const auto listed = callbacks_;
    for (const auto& callback : listed) callback->run();
}

void CallbackList::dropLapsed() {
    std::erase_if(callbacks_, [](const auto& callback) { return !callback->isLive(); });
}

}  // namespace stage
