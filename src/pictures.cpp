// The picture decoder, which the player starts beside itself. See desktop/Decoder.h.

#include "desktop/DecoderProtocol.h"

int main() { return desktop::decoding::serve(); }
