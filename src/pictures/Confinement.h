#pragma once

// What the decoder denies itself, since a hostile file may take it over: see Confinement.cpp for what it may
// still do.
namespace pictures {

/// Ties this process to the player at the other end of `decoding::playerSocket`, and takes away
/// all that decoding doesn't need: new programs and processes, the network, writing to files, and reaching
/// other processes. Call it first of all, while this process has only its own threads. False if the player
/// is gone already.
bool confine();

/// Ends this process if the order that comes next takes more than a few seconds of processor time, whether
/// or not the player is still there to stop it.
void limitOrderTime();

}  // namespace pictures
