#pragma once

#include <string>

#include "stage/Catalogue.h"

namespace catalogue {

/// Every movie and library class that has code of its own.
stage::Catalogue bindings();

/// The path of the start movie from the content root.
std::string startMovie();

}  // namespace catalogue
