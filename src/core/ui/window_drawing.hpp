// Drawing in the top window, in its units. Texts and pictures flush themselves; pixels, fills and
// frames do not. None of these hides the cursor.
#pragma once

#include "common/pixel_buffers.hpp"
#include "core/state/interface_colours.hpp"

#include <initializer_list>
#include <string_view>

void Pixel_dans_fenetre(int x, int y, u8 colour);
void Remplir_dans_fenetre(Rectangle area, u8 colour);

struct Couleurs_de_cadre {
    u8 Haut_gauche;
    u8 Bas_droite;
    u8 Coins; // top right and bottom left
    u8 Coin_haut_gauche;
    u8 Coin_bas_droite;
};

void Fenetre_Afficher_cadre_general(Rectangle area, Couleurs_de_cadre colours);
void Fenetre_Afficher_cadre_mono(Rectangle area, u8 colour);
void Fenetre_Afficher_cadre_creux(Rectangle area); // sunken
void Fenetre_Afficher_cadre_bombe(Rectangle area); // raised
void Fenetre_Afficher_cadre(Rectangle area);       // a groove, two units wide

int Largeur_du_texte(std::string_view text);

void Print_dans_fenetre(int x, int y, std::string_view text, u8 ink = CM_Noir, u8 paper = CM_Clair);

// A caption of a window's layout, written in the dark colour of the interface.
struct Libelle {
    int X = 0;
    int Y = 0;
    std::string_view Texte;
};
void Ecrire_les_libelles(std::initializer_list<Libelle> labels);

// A text of more than `limit` characters is cut to that, and ends in a mark.
void Print_dans_fenetre_limite(int x, int y, std::string_view text, int limit, u8 ink = CM_Noir,
                               u8 paper = CM_Clair);

// Not flushed.
void Print_char_dans_fenetre(int x, int y, char character, u8 ink = CM_Noir, u8 paper = CM_Clair);

// A bitmap of the area's size, one unit for each pixel.
void Afficher_image_dans_fenetre(Rectangle area, const u8* pixels);

// One of the predefined paintbrushes, in the 16 x 16 units from (x, y).
void Afficher_pinceau_dans_fenetre(int x, int y, int preset);

void Fenetre_Afficher_sprite_drive(int x, int y, int icon);

// An arrow head 11 units high that points left (-1) or right (1). Not flushed.
void Dessiner_zigouigoui(int x, int y, u8 colour, int direction);

// A bar of 16 x 64 units showing a run of colours from top to bottom.
void Bloc_degrade_dans_fenetre(int x, int y, int first, int last);
