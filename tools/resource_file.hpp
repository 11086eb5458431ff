// pimb.dat: its blocks, back to back in the order in which the program reads them.
#pragma once

#include "drawing.hpp"

#include <filesystem>

Octets Compiler_DAT(const std::filesystem::path& assets);
