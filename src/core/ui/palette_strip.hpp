// The 64 colours beside the toolbar's buttons, and the sample of the two chosen ones. The drawing
// functions do nothing while the toolbar is hidden.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <optional>

constexpr Point COIN_PALETTE_DU_MENU = {255, 2}; // toolbar units
constexpr int COLONNES_PALETTE_DU_MENU = 8;
constexpr int LIGNES_PALETTE_DU_MENU = 8; // colours run down a column first
constexpr int NB_COULEURS_DU_MENU = COLONNES_PALETTE_DU_MENU * LIGNES_PALETTE_DU_MENU;

void Afficher_palette_du_menu();

// Redraws the cells whose colour the table changes, except where the window covers them.
void Afficher_palette_du_menu_en_evitant_la_fenetre(const Table_de_couleurs& table,
                                                    Rectangle window);

// Draws the sample of Fore_color on Back_color.
void Afficher_foreback();

// Marks the cell of Fore_color when given CM_Blanc, unmarks it when given CM_Noir.
void Encadrer_couleur_menu(u8 colour);

// Scrolls the strip until it shows Fore_color.
void Recadrer_palette();

// Set the colour and show it in the strip and in the sample.
void Choisir_forecolor(u8 colour);
void Choisir_backcolor(u8 colour);

// With the mouse over the strip: its cell's colour, or nothing in a gap between two cells.
std::optional<u8> Couleur_du_menu_sous_souris();
