// The push buttons and the invisible zones of a window.
#pragma once

#include "common/key_codes.hpp"
#include "core/ui/control_lists.hpp"

#include <string_view>

constexpr int SANS_SOULIGNE = 0;

// `underlined` counts the label's characters from 1. A button that is not clickable is drawn
// greyed, and uses up its number all the same.
void Fenetre_Definir_bouton_normal(Rectangle area, std::string_view label,
                                   int underlined = SANS_SOULIGNE, u16 shortcut = TOUCHE_AUCUNE,
                                   bool clickable = true);

const Fiche_bouton_special& Fenetre_Definir_bouton_special(Rectangle area);

// Draws a button, without flushing.
void Fenetre_Dessiner_bouton_normal(Rectangle area, std::string_view label, int underlined,
                                    bool clickable);

// Redraw its frame alone, and flush it.
void Fenetre_Enfoncer_bouton_normal(Rectangle area);
void Fenetre_Desenfoncer_bouton_normal(Rectangle area);

// The black outline that sets a clickable control off from the window.
void Fenetre_Dessiner_contour_de_controle(Rectangle area);
