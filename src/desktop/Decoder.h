#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "decoding/Protocol.h"
#include "stage/Platform.h"

namespace desktop {

class PictureFile;

/// Pictures are read and drawn by a process of its own, so that whatever a hostile file does to the
/// libraries that decode it costs that process, never the player: a crash, a stall or a runaway allocation
/// becomes a refusal, or a picture that draws nothing. The process is started at once, and again after it
/// has been lost, a few times a second at most, until too many in a row are lost with no picture to blame.
/// Nothing that it says is believed unchecked, and each wait for it is bounded, even for a reply that has
/// begun: an order that fails is tried once more in a fresh process before the picture is blamed. For one
/// thread at a time.
class Decoder {
public:
    /// `program` is the decoder's executable. Faults found while drawing go to `diagnostics`, one line each.
    Decoder(std::filesystem::path program, std::ostream& diagnostics);

    /// Reads a file's bytes, and draws the picture once at the size `shown` (0 for its own) on trial, unless
    /// it `isTried` not. The time that takes comes off `timeLeft`, and so does what its movie's first screen
    /// waits for it. Throws `stage::ContentError` if the bytes are refused, or if the time runs out. `name`
    /// is the file's, for error lines.
    std::shared_ptr<const PictureFile> read(std::string name, std::string bytes, stage::Size shown,
                                            const stage::PictureSource::Budget& timeLeft,
                                            bool isTried = true);

    /// The running program, which each picture that it has read keeps.
    class Process;
    /// Drawings made on trial as pictures are read, kept a while for their first screen.
    class Trials;
    /// The first screen of each movie, which alone waits on its time.
    class FirstScreens;

private:
    std::shared_ptr<Process> process_;
    std::shared_ptr<Trials> trials_;
    std::shared_ptr<FirstScreens> firstScreens_;
};

}  // namespace desktop
