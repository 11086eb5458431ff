// Modal windows, drawn over the screen. A dialog goes:
//
//     Ouvrir_fenetre(...);   draw, and define the controls
//     Presenter_fenetre();   loop on Fenetre_Bouton_clicke
//     Fermer_fenetre();
//
// It may start with the cursor shown or hidden, and leaves it as it was. Inside the loop, a change
// of the screen needs a Curseur_masque around it and a flush after it.
#pragma once

#include "common/geometry.hpp"
#include "common/temporary_value.hpp"
#include "common/types.hpp"

#include <string_view>

constexpr int HAUTEUR_BARRE_DE_TITRE = 12; // units

// Draws a new top window of this many units in the middle of the screen.
void Ouvrir_fenetre(int width, int height, std::string_view title);

// Shows what has been drawn since, and the cursor.
void Presenter_fenetre();

// Puts back what the top window covered.
void Fermer_fenetre();

// The top window's rectangle on the screen.
Rectangle Zone_fenetre();

// The screen rectangle of these units of the top window.
Rectangle Fenetre_vers_ecran(Rectangle units);

// The unit of the top window under the mouse.
Point Souris_dans_fenetre();
bool Fenetre_click_dans_zone(Rectangle units);

// Flushes these units, or the whole window.
void Actualiser_fenetre(Rectangle units);
void Actualiser_fenetre();

// Lets the top window's outline follow the mouse while a button is held, then moves it there.
// `grip` is the mouse's place in the window, in pixels.
void Deplacer_fenetre(Point grip);

// Recolours what the open windows cover of this screen rectangle.
void Remappe_fond_fenetres(const Table_de_couleurs& table, Rectangle area);

// Recolours and flushes a screen rectangle, around the top window and behind it.
void Remap_zone_HIGH(Rectangle area, const Table_de_couleurs& table);

// While it lives, the toolbar has its place again, so that it and the picture area can be drawn or
// laid out as if no window were open.
class Hors_fenetre {
public:
    Hors_fenetre();

private:
    Valeur_temporaire<bool> toolbar_shown;
    Valeur_temporaire<int> toolbar_top;
};
