// The manual: from the text files of assets/help/ to a header of constant data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The lines of one file as the help window takes them, each with its type in front. Refuses a line
// that the window could not show whole.
std::vector<std::string> Lire_section(const std::filesystem::path& file);

// C++ with an array of lines for each file of the folder: spray.txt gives TEXTE_SPRAY.
std::string Compiler_manuel(const std::filesystem::path& folder);
