#pragma once

#include <memory>
#include <string>
#include <vector>

#include "decoding/Protocol.h"
#include "desktop/Artwork.h"
#include "stage/Platform.h"

namespace desktop {

/// A picture that has been read and found sound. As artwork it fills a square of side 1 around the origin.
class PictureFile : public stage::Picture, public Artwork {
public:
    stage::Size size() const final { return size_; }
    bool isDrawnAt(stage::Point unit) const final;
    stage::Rect box() const final { return stage::Rect::centred({1, 1}); }

    /// Draws it once at the size `shown`, unless that has been done at that size or a larger one. The time
    /// that takes comes off `timeLeft`, and so does what its movie's first screen waits for it. Throws
    /// `stage::ContentError` if it fails or the time runs out.
    virtual void tryAt(stage::Size shown, const stage::PictureSource::Budget& timeLeft) const = 0;

protected:
    explicit PictureFile(stage::Size size);

    /// False once it can't be drawn as it is, so that its hit area is its whole box.
    virtual bool isSound() const = 0;
    /// As `drawBy`, for its hit area, which is still.
    virtual Drawn drawHits(cairo_t* cairo, Clock::time_point deadline) const = 0;

    std::size_t maskBytes() const { return mask_.size() / 8; }

private:
    /// False if its drawing isn't ready yet.
    bool makeMask() const;

    stage::Size size_;
    int maskWidth_;
    int maskHeight_;
    mutable std::vector<bool> mask_;  ///< Empty until a hit test finds its drawing ready.
};

}  // namespace desktop
