#pragma once

#include <string>

// What the decoder denies itself, since a hostile file may take it over: see Confinement.cpp for what it may
// still do.
namespace pictures {

/// How the confinement went.
struct Confined {
    std::string lacking;  ///< What of it this kernel lacks, in one line; empty if nothing that matters.
    std::string failure;  ///< The step that failed and why, in one line; empty if none did.
    /// The memory that the player shares, `decoding::memoryBytes` of it, whose descriptor is let go of.
    unsigned char* pixels = nullptr;
};

/// The version of Landlock that this kernel has, 0 if none.
long landlockVersion();

/// Ties this process to the player at the other end of `decoding::playerSocket`, and takes away
/// all that decoding doesn't need: new programs and processes, sockets, writing to files, reading any but
/// those that drawing needs, reaching the devices and other processes, capabilities, and raising its limits.
/// It works with the Landlock of `landlock`, a version no newer than the kernel's. Call it first of all,
/// while this process has only its own thread. After a failure, this process is only partly confined.
Confined confine(long landlock = landlockVersion());

/// Of the steps of `confine`, the filter of calls by itself: empty, or why it failed.
std::string filterCalls();

/// Ends this process if the order that comes next takes more than a few seconds of processor time, whether
/// or not the player is still there to stop it. False if the limit can't be set.
bool limitOrderTime();

}  // namespace pictures
