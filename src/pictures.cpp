// The picture decoder, which the player starts beside itself. See desktop/Decoder.h.

#include "pictures/Service.h"

#ifdef __SANITIZE_ADDRESS__
/// Sanitized, it gives back what it frees much as it does otherwise, instead of holding a quarantine of
/// hundreds of MiB, so that its memory measures as it would.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }
#endif

int main() { return pictures::serve(); }
