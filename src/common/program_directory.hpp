// The "PROGDIR:" assign: the directory that holds the running program and its data files.
#pragma once

#include <string>

// Absolute, so that later changes of the working directory do not move it. Set once, by main.
inline std::string Repertoire_du_programme;

// Where the running executable lies. `argv0` serves on systems without /proc.
std::string Repertoire_de_l_executable(const char* argv0);

// The path with a leading "PROGDIR:" replaced by the program's directory.
std::string Resoudre_assign(const std::string& path);
