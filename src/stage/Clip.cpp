/*
 * Builds a tree of nodes from a definition, starts it, and then serves lookups by name, changes of
 * parent, listeners and hit tests on it. build() places a whole subtree before start() runs its
 * init() methods, so these can reach their descendants. children_ owns the nodes, from back to
 * front, and a child's bare parent_ has to change along with it. Timers, frame callbacks, the
 * pointer and removed nodes belong to the Stage, which a clip reaches through movie_, so that must
 * be set first.
 */
#include "stage/Clip.h"

#include <algorithm>

#include "stage/Stage.h"

namespace stage {

Clip::~Clip() {
    // A child may live on through another shared_ptr, and must not keep a pointer to this clip.
    for (const auto& node : children_) node->parent_ = nullptr;
}

Stage& Clip::stage() const { return movie_->stage; }

const ClipDef& Clip::emptyDefinition() {
    static const ClipDef empty;
    return empty;
}

std::shared_ptr<Clip> Clip::instantiate(const ClipDef& definition, const std::shared_ptr<Movie>& movie) {
    auto clip = movie->stage.catalogue_.makeInstance(movie->path, definition.className);
    clip->build(definition, movie);
    return clip;
}

void Clip::build(const ClipDef& definition, const std::shared_ptr<Movie>& movie) {
    movie_ = movie;
    // Only the address is kept, here and in placement_, so the definition must outlive the clip.
    definition_ = &definition;
    playing_ = !definition.stops.contains(1);
    children_.reserve(definition.children.size());
    for (const ChildDef& placed : definition.children) {
        std::shared_ptr<Node> node;
        if (const auto* picture = std::get_if<PictureDef>(&placed.content)) {
            node = std::make_shared<Image>(*picture);
        } else if (const auto* text = std::get_if<TextDef>(&placed.content)) {
            node = std::make_shared<TextField>(*text);
        } else {
            auto clip = instantiate(*std::get<std::shared_ptr<const ClipDef>>(placed.content), movie);
            // The one flag in the definition sets both switches of a clip, this and
            // pointerEnabled. With both off, hit() passes over the whole subtree.
            clip->pointerChildren = placed.pointer;
            node = std::move(clip);
        }
        node->name = placed.name;
        node->setTransform(placed.transform);
        node->alpha = placed.alpha;
        node->visible = placed.visible;
        node->pointerEnabled = placed.pointer;
        node->placement_ = &placed;
        adopt(std::move(node));
    }
    placeChildren();
}

void Clip::start() {
    // The copy keeps the loop valid, and the nodes alive, if an init() adds or removes children.
    // They start before this clip, so its own init() finds them ready.
    const auto placed = children_;
    for (const auto& node : placed) {
        if (node->kind() == Kind::Clip) static_cast<Clip&>(*node).start();
    }
    init();
    // An init() that moves the clip off frame 1 skips this arrival.
    if (frame_ == 1) arrive();
}

Node* Clip::find(std::string_view childName, Kind wanted) const {
    // The search runs from the back, so of two children with the same name and kind the lower one
    // is found. The test of the kind is what makes the callers' static_cast valid.
    for (const auto& node : children_) {
        if (node->kind() == wanted && node->name == childName) return node.get();
    }
    return nullptr;
}

ContentError Clip::missing(std::string_view what, std::string_view wanted) const {
    std::string place;
    const auto root = movie_->root.lock();
    // Climbs to the root and puts each name in front: for `b` inside `a` the message begins
    // "root.a.b".
    for (const Clip* clip = this; clip && clip != root.get(); clip = clip->parent()) {
        place.insert(0, "." + (clip->name.empty() ? "(unnamed)" : clip->name));
    }
    return ContentError{"root" + place + ": no " + std::string(what) + " named \"" + std::string(wanted) +
                        '"'};
}

Clip* Clip::findChild(std::string_view childName) const {
    return static_cast<Clip*>(find(childName, Kind::Clip));
}

Clip& Clip::child(std::string_view childName) const {
    if (Clip* found = findChild(childName)) return *found;
    throw missing("clip", childName);
}

Clip& Clip::child(std::string_view prefix, int number) const {
    return child(std::string(prefix) + std::to_string(number));
}

TextField* Clip::findTextField(std::string_view childName) const {
    return static_cast<TextField*>(find(childName, Kind::TextField));
}

TextField& Clip::textField(std::string_view childName) const {
    if (TextField* found = findTextField(childName)) return *found;
    throw missing("text field", childName);
}

int Clip::indexOf(const Node& node) const {
    const auto found =
        std::ranges::find_if(children_, [&](const auto& other) { return other.get() == &node; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Clip::adopt(std::shared_ptr<Node> node) {
    node->parent_ = this;
    children_.push_back(std::move(node));
}

// If the node is already a child here, the size is one too many once it has been taken out; the
// clamp in addChildAt() still puts it last.
void Clip::addChild(Node& node) { addChildAt(node, static_cast<int>(children_.size())); }

void Clip::addChildAt(Node& node, int index) {
    // Holds the node while it is in no list, since the erase may drop its last other owner.
    auto kept = node.shared_from_this();
    if (Clip* former = node.parent_)
        former->children_.erase(former->children_.begin() + former->indexOf(node));
    // A mere change of order keeps the node's placement. One from another parent loses it, as it
    // pointed into that parent's definition.
    if (node.parent_ != this) {
        node.parent_ = this;
        node.placement_ = nullptr;
        node.present_ = true;
    }
    // The index counts after the node's own removal: with A, B, C, moving A to 2 gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())),
                     std::move(kept));
}

void Clip::removeChild(Node& node) {
    if (node.parent_ != this) return;
    // The stage takes its share before the erase, so the node is still there for the line that
    // clears parent_, and for any code of its own that is running.
    stage().removed_.push_back(node.shared_from_this());
    children_.erase(children_.begin() + indexOf(node));
    node.parent_ = nullptr;
}

void Clip::removeChildren() {
    for (auto& node : children_) {
        node->parent_ = nullptr;
        stage().removed_.push_back(std::move(node));
    }
    children_.clear();
}

Clip& Clip::addClip() {
    const auto clip = std::make_shared<Clip>();
    clip->movie_ = movie_;
    adopt(clip);
    return *clip;
}

Shape& Clip::addShape() {
    const auto shape = std::make_shared<Shape>();
    adopt(shape);
    return *shape;
}

std::shared_ptr<Loader> Clip::addLoader() {
    auto loader = std::make_shared<Loader>();
    loader->movie_ = movie_;
    adopt(loader);
    return loader;
}

Clip& Clip::addInstanceOf(const Clip& source) {
    // Builds afresh from the definition, so the source's current frame, position and changed
    // children don't carry over. adopt() comes before start() so that init() already has a parent.
    const auto instance = instantiate(*source.definition_, source.movie_);
    adopt(instance);
    instance->start();
    return *instance;
}

Subscription Clip::on(Pointer happening, Action action) {
    return pointerListeners_.at(static_cast<std::size_t>(happening)).add(*this, std::move(action));
}

void Clip::on(std::string eventType, std::function<void(const Event&)> listener) {
    eventListeners_.push_back({std::move(eventType), std::move(listener)});
}

std::vector<std::shared_ptr<Clip>> Clip::bubblePath() {
    std::vector<std::shared_ptr<Clip>> path;
    for (Clip* clip = this; clip; clip = clip->parent()) path.push_back(clip->shared());
    return path;
}

void Clip::notify(Pointer happening) { pointerListeners_.at(static_cast<std::size_t>(happening)).run(); }

void Clip::dispatch(const Event& event) {
    // The path is fixed, and its clips held, before the first listener runs, so a listener may
    // take clips out of the tree. Each call goes through a Callback, which checks again that the
    // clip's movie hasn't ended.
    for (const auto& clip : event.bubbles ? bubblePath() : std::vector{shared()}) {
        const auto listed = clip->eventListeners_;
        for (const EventListener& entry : listed) {
            if (entry.type == event.type) Callback{clip, [&] { entry.listener(event); }}.run();
        }
    }
}

Subscription Clip::onScreenMove(Action action) {
    return stage().pointer_.screenMoveListeners().add(*this, std::move(action));
}

Subscription Clip::everyFrame(Action action) { return stage().frameCallbacks_.add(*this, std::move(action)); }

Subscription Clip::after(std::chrono::milliseconds delay, Action action) {
    return stage().schedule(delay, *this, std::move(action));
}

Point Clip::pointerPosition() const {
    // Undoes the clip's transform to the screen. One without an inverse, as at scale 0, falls back
    // to a default Matrix.
    return screenMatrix().inverse().value_or(Matrix{}).apply(stage().pointer_.position());
}

void Clip::startDrag(const DragOptions& options) { stage().pointer_.startDrag(*this, options); }

void Clip::stopDrag() {
    // A clip can end only its own drag, not one that another clip has begun since.
    if (stage().pointer_.dragged() == this) stage().pointer_.stopDrag();
}

const Node* Clip::dropTarget() const { return stage().pointer_.drawnBeneath(*this); }

Sound Clip::librarySound(std::string_view soundName) const {
    const auto& sounds = movie_->definition->sounds;
    const auto found = sounds.find(soundName);
    if (found == sounds.end()) throw ContentError("sounds: no sound named \"" + std::string(soundName) + '"');
    return {stage().mixer_, found->second, Audio::Kind::Effect, movie_};
}

Clip::Hit Clip::hit(Point local, const Node* ignored) {
    if (!pointerEnabled && !pointerChildren) return {};
    // Goes from front to back, so the topmost hit wins.
    for (std::size_t index = children_.size(); index-- > 0;) {
        Node& node = *children_[index];
        // Shapes let the pointer through, so lines drawn between items don't block clicks on them.
        if (!node.isShown() || &node == ignored || node.kind() == Kind::Shape) continue;
        const auto toChild = node.matrix().inverse();
        if (!toChild) continue;
        if (node.kind() == Kind::Clip) {
            const Hit inner = static_cast<Clip&>(node).hit(toChild->apply(local), ignored);
            // `drawn` is the picture or text that was met, `target` the clip that answers for it.
            // With pointerChildren off, this clip takes the place of whichever inner clip was hit.
            if (inner.drawn) return {inner.drawn, pointerChildren ? inner.target : this};
        } else if (pointerEnabled && node.pointerEnabled && node.isDrawnAt(toChild->apply(local))) {
            return {&node, this};
        }
    }
    return {};
}

// Gives nullopt, not an empty box, when nothing is shown. Each child is measured under the
// combined matrix and the results are united, so nested transforms are already included.
std::optional<Rect> Clip::boxUnder(const Matrix& matrix) const {
    std::optional<Rect> whole;
    for (const auto& node : children_) {
        if (!node->isShown()) continue;
        if (const auto box = node->boxUnder(matrix * node->matrix()))
            whole = whole ? whole->united(*box) : *box;
    }
    return whole;
}

// Unlike hit(), this heeds no pointer switches and doesn't pass over Shapes.
bool Clip::isDrawnAt(Point local) const {
    return std::ranges::any_of(children_, [&](const auto& node) {
        const auto toChild = node->matrix().inverse();
        return node->isShown() && toChild && node->isDrawnAt(toChild->apply(local));
    });
}

}  // namespace stage
