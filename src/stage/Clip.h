#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Callback.h"
#include "stage/Drawn.h"
#include "stage/Node.h"
#include "stage/Sound.h"

namespace stage {

class Loader;
class Stage;
struct Movie;

/// What the pointer does to a clip or to anything inside it.
enum class Pointer { Down, Up, Click, Move, Out };

struct DragOptions {
    bool lockToPointer = false;  ///< Puts the registration point on the pointer; else the grab offset stays.
    std::optional<Rect> bounds;  ///< Confines the clip's position within its parent.
};

/// An object with children and a timeline. The class of a movie or of a library clip derives from it.
///
/// Whatever a clip registers (listeners, timers, per-frame callbacks, sounds, loads, its drag) ends with
/// its movie. Asking for a child, label or library sound that isn't there throws `ContentError`.
class Clip : public Node {
public:
    /// Off: a hit on anything inside counts as a hit on this clip itself.
    bool pointerChildren = true;

    Clip() : Node(Kind::Clip) {}
    ~Clip() override;

    Stage& stage() const;
    Movie& movie() const { return *movie_; }
    /// The library class, or the empty text for a clip written in place.
    const std::string& className() const { return definition_->className; }
    /// For holding on to a clip that someone else may remove.
    std::shared_ptr<Clip> shared() { return std::static_pointer_cast<Clip>(shared_from_this()); }

    // Children, bottom first. One that is removed lives until the running callback has returned.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Clip& child(std::string_view childName) const;
    /// The child named `prefix` followed by `number`.
    Clip& child(std::string_view prefix, int number) const;
    /// Null if there is no clip of that name.
    Clip* findChild(std::string_view childName) const;
    TextField& textField(std::string_view childName) const;
    TextField* findTextField(std::string_view childName) const;
    int indexOf(const Node& node) const;

    /// Takes `node` from its parent, which may be this clip, and puts it on top, or at `index` (clamped).
    void addChild(Node& node);
    void addChildAt(Node& node, int index);
    void removeChild(Node& node);
    void removeChildren();

    // Each makes a new top child.
    Clip& addClip();
    Shape& addShape();
    std::shared_ptr<Loader> addLoader();
    /// A new instance of the class of `source`, or of its own definition if it was written in place.
    Clip& addInstanceOf(const Clip& source);

    // The timeline. Frames count from 1, and a number out of range is clamped.
    int currentFrame() const { return frame_; }
    int totalFrames() const { return definition_->frames; }
    /// The label of the current frame or of the nearest labelled frame before it; else empty.
    std::string_view currentLabel() const;
    int frameOf(std::string_view label) const;
    bool isPlaying() const { return playing_ && totalFrames() > 1; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    // Listeners run synchronously, in the order they were added.
    Subscription on(Pointer happening, Action action);
    void on(std::string eventType, std::function<void(const Event&)> listener);
    void dispatch(const Event& event);
    /// Every pointer move, wherever on the screen.
    Subscription onScreenMove(Action action);
    Subscription everyFrame(Action action);
    Subscription after(std::chrono::milliseconds delay, Action action);

    /// The pointer's position in this clip's own coordinates.
    Point pointerPosition() const;
    /// Ends any other drag. The next release goes to this clip, and drops it.
    void startDrag(const DragOptions& options = {});
    void stopDrag();
    /// The picture or text that the pointer would hit if this clip were not there.
    const Node* dropTarget() const;

    /// A sound of this clip's movie.
    Sound librarySound(std::string_view soundName) const;

protected:
    /// The start: runs once, when the clip has its children and its place. A throw fails the movie's load.
    virtual void init() {}
    /// The frame action: runs each time the clip comes to a frame, for frame 1 first right after `init`.
    virtual void onFrame(int /*frame*/) {}

private:
    friend class Loader;
    friend class PointerInput;
    friend class Stage;

    struct Hit {
        const Node* drawn = nullptr;
        Clip* target = nullptr;
    };
    struct EventListener {
        std::string type;
        std::function<void(const Event&)> listener;
    };

    static const ClipDef& emptyDefinition();
    static std::shared_ptr<Clip> instantiate(const ClipDef& definition, const std::shared_ptr<Movie>& movie);
    void build(const ClipDef& definition, const std::shared_ptr<Movie>& movie);
    void start();
    void adopt(std::shared_ptr<Node> node);
    Node* find(std::string_view childName, Kind wanted) const;
    ContentError missing(std::string_view what, std::string_view wanted) const;

    void goTo(int frame);
    void step();
    void placeChildren();
    void arrive();
    void collectPlaying(std::vector<std::shared_ptr<Clip>>& playing);

    /// This clip and its ancestors, innermost first.
    std::vector<std::shared_ptr<Clip>> bubblePath();
    void notify(Pointer happening);
    Hit hit(Point local, const Node* ignored);

    std::optional<Rect> boxUnder(const Matrix& matrix) const override;
    bool isDrawnAt(Point local) const override;

    std::shared_ptr<Movie> movie_;
    const ClipDef* definition_ = &emptyDefinition();  ///< Kept alive by `movie_`.
    std::vector<std::shared_ptr<Node>> children_;
    int frame_ = 1;
    bool playing_ = true;
    std::array<CallbackList, static_cast<int>(Pointer::Out) + 1> pointerListeners_;
    std::vector<EventListener> eventListeners_;
};

}  // namespace stage
