// The interface graphics, in the order of their blocks in pimb.dat. Pixels are palette indexes,
// row after row, unless said otherwise.
#pragma once

#include "core/state/palette.hpp"

template <int Width, int Height>
using Sprite = std::array<u8, static_cast<std::size_t>(Width) * Height>;

constexpr int LARGEUR_MENU = 254;
constexpr int HAUTEUR_MENU = 44;
constexpr int COTE_SPRITE_MENU = 14; // the drawing-mode sprites too
constexpr int COTE_SPRITE_CURSEUR = 15;
constexpr int COTE_SPRITE_PINCEAU = 16;
constexpr int COTE_SPRITE_DRIVE = 7;
constexpr int LARGEUR_LOGO = 231;
constexpr int HAUTEUR_LOGO = 56;
constexpr int COTE_TRAME = 16;
constexpr int COTE_GLYPHE = 8;
constexpr int LARGEUR_GLYPHE_AIDE = 6;

constexpr int NB_SPRITES_EFFET = 9;
constexpr int NB_SPRITES_CURSEUR = 8;
constexpr int NB_SPRITES_MENU = 9;
constexpr int NB_SPRITES_PINCEAU = 48;
constexpr int NB_SPRITES_DRIVE = 5;
constexpr int NB_TRAMES_PREDEFINIES = 12;
constexpr int NB_GLYPHES = 256;
constexpr int NB_GLYPHES_AIDE = 315;

// Where the graphics end and the default text of pimb.ini begins.
constexpr int DEBUT_MODELE_INI = 62341;

// Glyphs are stored column after column; non-zero is ink.
using Police_8x8 = std::array<Sprite<COTE_GLYPHE, COTE_GLYPHE>, NB_GLYPHES>;

inline Fiche_palette Palette_defaut{};
inline Sprite<LARGEUR_MENU, HAUTEUR_MENU> BLOCK_MENU{};
inline std::array<Sprite<COTE_SPRITE_MENU, COTE_SPRITE_MENU>, NB_SPRITES_EFFET> SPRITE_EFFET{};
inline std::array<Sprite<COTE_SPRITE_CURSEUR, COTE_SPRITE_CURSEUR>, NB_SPRITES_CURSEUR>
    SPRITE_CURSEUR{};
inline std::array<Sprite<COTE_SPRITE_MENU, COTE_SPRITE_MENU>, NB_SPRITES_MENU> SPRITE_MENU{};
// Non-zero is part of the shape.
inline std::array<Sprite<COTE_SPRITE_PINCEAU, COTE_SPRITE_PINCEAU>, NB_SPRITES_PINCEAU>
    SPRITE_PINCEAU{};
inline std::array<Sprite<COTE_SPRITE_DRIVE, COTE_SPRITE_DRIVE>, NB_SPRITES_DRIVE> SPRITE_DRIVE{};
inline Sprite<LARGEUR_LOGO, HAUTEUR_LOGO> Logo_Pimbra{};
// One word a row; bit 15 is column 0.
inline std::array<std::array<u16, COTE_TRAME>, NB_TRAMES_PREDEFINIES> TRAME_PREDEFINIE{};
inline Police_8x8 Fonte_systeme{};
inline Police_8x8 Fonte_fun{};
// Column after column, in the interface colours.
inline std::array<Sprite<LARGEUR_GLYPHE_AIDE, COTE_GLYPHE>, NB_GLYPHES_AIDE> Fonte_help{};

inline const Police_8x8* Fonte = &Fonte_systeme; // the one in use
