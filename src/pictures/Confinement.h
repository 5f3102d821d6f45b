#pragma once

#include <optional>
#include <string>

// What the decoder denies itself, since a hostile file may take it over: see Confinement.cpp for what it may
// still do.
namespace pictures {

/// Ties this process to the player at the other end of `decoding::playerSocket`, and takes away
/// all that decoding doesn't need: new programs and processes, sockets, writing to files, reaching the
/// devices and other processes, capabilities, and raising its limits. Call it first of all, while this
/// process has only its own threads. Gives the steps of that which this kernel lacks, in one line (empty if
/// none). Nothing if the player is gone already, or a step that the kernel has fails.
std::optional<std::string> confine();

/// Ends this process if the order that comes next takes more than a few seconds of processor time, whether
/// or not the player is still there to stop it.
void limitOrderTime();

}  // namespace pictures
