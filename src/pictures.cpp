// The picture decoder, which the player starts beside itself. See desktop/Decoder.h.

#include "pictures/Service.h"

int main() { return pictures::serve(); }
