#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace desktop {

class PictureFile;

/// Pictures are read and drawn by a process of their own, so that whatever a hostile file does to the
/// libraries that decode it costs that process, never the player: a crash, a stall or a runaway allocation
/// becomes a refusal, or a picture that draws nothing. The process starts when it is first needed, and again
/// after it has been lost. Safe to use from several threads.
class Decoder {
public:
    /// `program` is the decoder's executable. Faults found while drawing go to `diagnostics`, one line each.
    Decoder(std::filesystem::path program, std::ostream& diagnostics);

    /// Throws `stage::ContentError` if the bytes are refused. `name` is the file's, for error lines.
    std::shared_ptr<const PictureFile> read(std::string name, std::string bytes);

    /// The running program, which each picture that it has read keeps.
    class Process;

private:
    std::shared_ptr<Process> process_;
};

}  // namespace desktop
