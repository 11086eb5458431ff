// Cuts the colour cube into boxes that hold about as many pixels each.
#pragma once

#include "core/state/palette.hpp"
#include "picture_files/colour_cube.hpp"

struct Cluster {
    i64 Occurences = 0;    // pixels
    Boite Domaine;         // the domains of all clusters cover the cube once
    Boite Bornes;          // the smallest box around the cells that hold a pixel
    Fiche_couleur Moyenne; // of its pixels' own colours, with 8-bit components
};

using Liste_clusters = std::vector<Cluster>;

// One cluster for each palette entry, or fewer when fewer cells hold a pixel; the fullest first.
// The cube must not be empty; `sums` goes with it, at the same precision.
Liste_clusters CS_Generer(const Table_occurences& counts, const Table_sommes& sums);
