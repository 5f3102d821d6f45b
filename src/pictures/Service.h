#pragma once

// The decoder's side of the picture process: see desktop/Decoder.h for the player's.
namespace pictures {

/// Serves the player on the descriptors of `decoding` until it goes away. Gives the exit status.
int serve();

}  // namespace pictures
