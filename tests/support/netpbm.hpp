// netpbm's converters as outside readers and writers of our formats.
#pragma once

#include "core/state/palette.hpp"

#include <ostream>
#include <string>
#include <vector>

// A picture by its colours alone, since a converter orders the palette as it likes. Components are
// 0..63, as in the program.
struct Image_en_couleurs {
    int Largeur = 0;
    int Hauteur = 0;
    std::vector<Fiche_couleur> Pixels;

    friend bool operator==(const Image_en_couleurs&, const Image_en_couleurs&) = default;
};
std::ostream& operator<<(std::ostream& out, const Image_en_couleurs& picture);

// The main picture, through its palette.
Image_en_couleurs Couleurs_de_l_image();

// Replaces the main picture by noise and runs in `colours` colours, all different. The reduction of
// a 24-bit picture keeps them exactly.
void Nouvelle_image_bariolee(int width, int height, int colours);

// `converter` is a shell pipeline, such as "ppmtobmp -bpp 4" or "giftopnm". Both throw when it
// fails.
void Ecrire_par_netpbm(const std::string& converter, const Image_en_couleurs& picture,
                       const std::string& path);
Image_en_couleurs Lire_par_netpbm(const std::string& converter, const std::string& path);
