/*
 * Switches a spoken guide on and off by the frame of its button, where frame 1 means off.
 */
#include "Lumerind/GuideVoice.h"

#include "stage/Stage.h"

namespace Lumerind {

void wireGuideVoice(Clip& root, GuideVoice voice) {
    Clip& yindao = root.child("yindao");
    const stage::Sound sound = root.librarySound(voice.sound);
    // The channel lives in the listener, hence `mutable`: the next click can stop what this one
    // started.
    yindao.on(Pointer::Click, [&yindao, sound, voice = std::move(voice), sc = stage::Channel()]() mutable {
        sc.stop();
        const bool wasOff = yindao.currentFrame() == 1;
        // Must come before `play`, or it would silence the guide too.
        if (wasOff && voice.stopsAllSounds) yindao.stage().stopAllSounds();
        yindao.gotoAndStop(wasOff ? 2 : 1);
        if (!wasOff) return;
        sc = sound.play();
        sc.onEnd(voice.onEnd);
    });
}

}  // namespace Lumerind
