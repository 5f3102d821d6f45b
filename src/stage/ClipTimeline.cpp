/*
 * Moves a clip along its frames and brings its children into line with the frame reached. A jump
 * sets the frame, places the children and then runs the arrival actions, cue sound before
 * `onFrame`. A step sets the frame and places the children, but leaves the arrival actions out.
 */
#include <algorithm>
#include <cmath>

#include "stage/Clip.h"

namespace stage {
namespace {

// Needs at least one key, with rising frames. Before the first key and after the last the value
// holds still; between two keys it is linear: with 0 at frame 10 and 100 at frame 20, frame 15
// gives 50.
double valueAt(const Track& track, int frame) {
    const auto next = std::ranges::lower_bound(track.keys, frame, {}, &Track::Key::frame);
    if (next == track.keys.begin()) return next->value;
    const Track::Key& previous = *std::prev(next);
    if (next == track.keys.end()) return previous.value;
    return std::lerp(previous.value, next->value,
                     static_cast<double>(frame - previous.frame) / (next->frame - previous.frame));
}

double& numberOf(Node& node, Track::Property property) {
    // In the order of `Track::Property`.
    constexpr std::array numbers{&Node::x,      &Node::y,        &Node::scaleX,
                                 &Node::scaleY, &Node::rotation, &Node::alpha};
    return node.*numbers.at(static_cast<std::size_t>(property));
}

}  // namespace

std::string_view Clip::currentLabel() const {
    std::string_view nearest;
    int nearestFrame = 0;
    for (const auto& [label, frame] : definition_->labels) {
        // Of labels that share a frame, the first in map order wins, since a later one must lie
        // strictly higher.
        if (frame <= frame_ && frame > nearestFrame) {
            nearest = label;
            nearestFrame = frame;
        }
    }
    return nearest;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = definition_->labels.find(label);
    if (found == definition_->labels.end()) throw missing("label", label);
    return found->second;
}

void Clip::gotoAndPlay(int frame) {
    // Set before the jump, so that a `stop` called from `onFrame` has the last word.
    play();
    goTo(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    goTo(frame);
}

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    frame_ = frame;
    placeChildren();
    arrive();
}

void Clip::step() {
    // Wraps round: of 5 frames, 4 leads to 5, and 5 leads to 1.
    frame_ = frame_ % totalFrames() + 1;
    if (definition_->stops.contains(frame_)) stop();
    placeChildren();
}

void Clip::placeChildren() {
    for (const auto& node : children_) {
        const ChildDef* placed = node->placement_;
        if (!placed) continue;
        node->present_ = placed->from <= frame_ && frame_ <= placed->to;
        for (const Track& track : placed->tracks) numberOf(*node, track.property) = valueAt(track, frame_);
    }
}

void Clip::arrive() {
    if (const auto cue = definition_->cues.find(frame_); cue != definition_->cues.end()) {
        librarySound(cue->second).play();
    }
    onFrame(frame_);
}

void Clip::collectPlaying(std::vector<std::shared_ptr<Clip>>& playing) {
    // The shared pointers keep the collected clips alive even if one of them is removed while the
    // list is in use.
    if (isPlaying()) playing.push_back(shared());
    for (const auto& node : children_) {
        if (node->kind() == Kind::Clip) static_cast<Clip&>(*node).collectPlaying(playing);
    }
}

}  // namespace stage
