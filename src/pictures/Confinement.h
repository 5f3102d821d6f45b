#pragma once

// What the decoder denies itself, since a hostile file may take it over.
namespace pictures {

/// Ties this process to the player at the other end of `desktop::decoding::playerSocket`. Call it first of
/// all. False if the player is gone already.
bool confine();

/// Ends this process if the order that comes next takes more than a few seconds of processor time, whether
/// or not the player is still there to stop it.
void limitOrderTime();

}  // namespace pictures
