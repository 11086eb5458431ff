// The fixed bytes with which most formats begin.
#pragma once

#include <cstdio>
#include <string_view>

// Reads as many bytes as the signature has, and returns whether they are it.
[[nodiscard]] bool Lire_signature(FILE* file, std::string_view signature);
void Ecrire_signature(FILE* file, std::string_view signature);
