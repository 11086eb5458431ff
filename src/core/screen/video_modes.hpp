// The list of video modes: entry 0 is the window, the others are full-screen sizes.
#pragma once

#include "common/types.hpp"

#include <string>

// The user's rating of a mode, in the low bits of its state.
enum : u8 { ETAT_MODE_MARQUE, ETAT_MODE_OK, ETAT_MODE_IMPARFAIT, ETAT_MODE_NON_SUPPORTE };
constexpr u8 MASQUE_ETAT_MODE = 0x03;
constexpr u8 ETAT_MODE_FIXE = 0x80; // flag: the rating cannot be changed

constexpr int MODE_FENETRE = 0;
constexpr int MAX_MODES_VIDEO = 100;

struct Fiche_mode_video {
    int Largeur = 0;
    int Hauteur = 0;
    bool En_plein_ecran = false;
    u8 Etat = ETAT_MODE_OK;
};

inline std::array<Fiche_mode_video, MAX_MODES_VIDEO> Mode_video{};
inline int Nb_modes_video = 0;
inline int Resolution_actuelle = MODE_FENETRE; // index of the entry in use

// Builds the list from the usual sizes and those that SDL offers.
void Definition_des_modes_video();

// "window", or the size as in "640x480".
std::string Libelle_mode(int index);

// The first entry with this label, in any case, or -1.
int Conversion_argument_mode(const std::string& label);

// The first full-screen entry of this size, or -1.
int Mode_plein_ecran(int width, int height);
