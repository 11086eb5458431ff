// The ten drawing modes and their settings.
#pragma once

#include "core/state/graphics.hpp"

// Modes that decide where a pixel may be drawn. They combine freely with all others.

inline bool Trame_Mode = false;
inline Sprite<COTE_TRAME, COTE_TRAME> Trame{}; // [x * COTE_TRAME + y]; 1 lets a pixel through
inline int Trame_Largeur = COTE_TRAME;         // 1..COTE_TRAME
inline int Trame_Hauteur = COTE_TRAME;

inline bool Stencil_Mode = false;
inline Table_de_couleurs Stencil{}; // non-zero: this colour of the picture is protected

inline bool Mask_Mode = false;
inline Table_de_couleurs Mask{}; // non-zero: this colour of the spare page protects the picture

constexpr int PAS_MAX_GRILLE = 80;
inline bool Snap_Mode = false;
inline int Snap_Largeur = 8; // 1..PAS_MAX_GRILLE
inline int Snap_Hauteur = 8;
inline int Snap_Decalage_X = 0; // the grid's origin
inline int Snap_Decalage_Y = 0;

// Modes that decide its colour. At most one is on, except that smear combines with transparency.

// What a shade does at the end of its range: stop there, wrap around, or leave the pixel alone.
enum : u8 { MODE_SHADE_NORMAL, MODE_SHADE_LOOP, MODE_SHADE_NO_SAT };

constexpr int NB_SHADES = 8;
constexpr int NB_CASES_SHADE = 512;
constexpr u16 CASE_VIDE = 0x0100;
constexpr u16 CASE_DESACTIVEE = 0x8000; // flag

// A cell above 255 is no colour, and ends a block.
using Cases_de_shade = std::array<u16, NB_CASES_SHADE>;

struct Fiche_shade {
    Cases_de_shade Cases{};
    u8 Pas = 1;
    u8 Boucle = MODE_SHADE_NORMAL;

    friend bool operator==(const Fiche_shade&, const Fiche_shade&) = default;
};

inline bool Shade_Mode = false;
inline std::array<Fiche_shade, NB_SHADES> Shade_Liste{};
inline int Shade_Actuel = 0;
inline Table_de_couleurs Shade_Table_gauche = Table_identite();
inline Table_de_couleurs Shade_Table_droite = Table_identite();
// The table of the button that began the stroke; smear and the brush tell the button by it too.
inline const Table_de_couleurs* Shade_Table = &Shade_Table_gauche;

inline bool Quick_shade_Mode = false;
inline u8 Quick_shade_Step = 1;
inline u8 Quick_shade_Loop = MODE_SHADE_NORMAL;

enum : int { COLORIZE_INTERPOLE, COLORIZE_ADDITIF, COLORIZE_SOUSTRACTIF };
inline bool Colorize_Mode = false;
inline int Colorize_Mode_en_cours = COLORIZE_INTERPOLE;
inline int Colorize_Opacite = 50; // percent

inline bool Smooth_Mode = false;
inline std::array<u8, 9> Smooth_Matrice{}; // weights, [column * 3 + row]

inline bool Tiling_Mode = false;
inline int Tiling_Decalage_X = 0; // the picture position of a tile's corner
inline int Tiling_Decalage_Y = 0;

inline bool Smear_Mode = false;
inline bool Smear_Debut = true; // the next stamp only picks colours up
