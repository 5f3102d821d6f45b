// Prints how fast and how small the player is, each figure beside its limit. Nothing here is a test.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "Measuring.h"

int main() try {
    bench::measurePainting();
    bench::measureDecoding();
    bench::measureSound();
    bench::measureProgram();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "benchmarks: " << error.what() << '\n';
    return EXIT_FAILURE;
}
