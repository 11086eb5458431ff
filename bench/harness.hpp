// Speed is stated as ratios between measures of one run, each with a bound that must hold.
//
// The measures run in the real program, started on SDL's dummy driver with a 1920 x 1080 screen and
// the toolbar hidden. Syncing a file costs nothing here.
#pragma once

#include "common/types.hpp"

#include <functional>
#include <string>
#include <vector>

constexpr int LARGEUR_DU_BANC = 1920;
constexpr int HAUTEUR_DU_BANC = 1080;

// A plain filled rectangle over the whole picture. With no drawing mode on, it is written a row at
// a time.
constexpr const char* P = "P";
// The same rectangle sent through the pixel pipeline one pixel at a time, as the flood fill and the
// paintbrush draw: the reference of the measures that work on each pixel of the picture.
constexpr const char* P_PIXEL = "P, pixel by pixel";

// Both register themselves: define them at namespace scope.

// `prepare` runs before each `work`, untimed. Each measure begins with every drawing mode off.
struct Mesure {
    Mesure(const std::string& name, const std::function<void()>& prepare,
           const std::function<void()>& work);
};

// The best time of `name` is at most `most` times the best time of `reference`.
struct Borne {
    Borne(const std::string& name, double most, const std::string& reference = P_PIXEL);
};

// A photograph-like picture of the screen's size: red, green and blue bytes for each pixel.
const std::vector<u8>& Photographie_24_bits();

// Give the main picture a new page, as Backup does: that photograph in 256 colours, or colour 0.
void Poser_la_photographie();
void Poser_une_page_blanche();

// A path in a folder that is removed at the end of the run.
std::string Fichier_du_banc(const std::string& name);
