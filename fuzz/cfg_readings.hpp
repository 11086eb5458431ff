// pimb.cfg as Pimbra takes it in, for the targets that hold both programs' readings to a promise.
#pragma once

#include "core/screen/errors.hpp"
#include "support/cfg_settings.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline const std::string CFG = "pimb.cfg";

// The ratings of the video modes before any pimb.cfg, from which every reading starts.
inline decltype(Mode_video) Modes_de_depart;

// Starts the program with nobody in front of it, keeps its first ratings, and works in its folder,
// whose pimb.cfg vostel reads.
void Demarrer_les_deux_programmes();

// What Pimbra takes from the file at start-up.
struct Lecture_de_pimbra {
    int Resultat = SUCCES;
    bool Laisse = false; // the keys may be lost, and the file is left to vostel
    std::vector<std::string_view> Noms;
    Reglages_du_CFG Valeurs;
};

Lecture_de_pimbra Lire_dans_pimbra();

// After vostel's save of a file whose header Pimbra takes, Pimbra finds there each setting that it
// read from that file before.
void Exiger_les_reglages_portes_par_vostel(std::span<const u8> file,
                                           const Lecture_de_pimbra& before,
                                           const Lecture_de_pimbra& after);
