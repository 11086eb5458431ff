// What the text window asks of a font engine. The program has none, so no text can be drawn.
#pragma once

#include "common/types.hpp"

#include <optional>
#include <string>
#include <vector>

struct Texte_rendu {
    std::vector<u8> Pixels;
    int Largeur;
    int Hauteur;
};

void Initialisation_Texte();

// Whether there are scalable fonts.
bool Support_TrueType();

// The text as a bitmap; nothing when it cannot be drawn.
std::optional<Texte_rendu> Rendu_Texte(const std::string& text, int size, bool antialias);
