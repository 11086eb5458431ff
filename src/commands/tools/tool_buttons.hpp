// The commands that select a drawing tool.
#pragma once

#include "drawing/tools/operation_stack.hpp"

template <Numero_d_operation Tool>
void Demarrer_l_outil()
{
    Demarrer_pile_operation(Tool);
}

constexpr auto Bouton_Spray = Demarrer_l_outil<OP_SPRAY>;
constexpr auto Bouton_Rectangle_vide = Demarrer_l_outil<OP_RECTANGLE_VIDE>;
constexpr auto Bouton_Rectangle_plein = Demarrer_l_outil<OP_RECTANGLE_PLEIN>;
constexpr auto Bouton_Cercle_vide = Demarrer_l_outil<OP_CERCLE_VIDE>;
constexpr auto Bouton_Cercle_plein = Demarrer_l_outil<OP_CERCLE_PLEIN>;
constexpr auto Bouton_Ellipse_vide = Demarrer_l_outil<OP_ELLIPSE_VIDE>;
constexpr auto Bouton_Ellipse_pleine = Demarrer_l_outil<OP_ELLIPSE_PLEINE>;
constexpr auto Bouton_Polygone = Demarrer_l_outil<OP_POLYGONE>;
constexpr auto Bouton_Polyform = Demarrer_l_outil<OP_POLYFORM>;
constexpr auto Bouton_Polyfill = Demarrer_l_outil<OP_POLYFILL>;
constexpr auto Bouton_Filled_polyform = Demarrer_l_outil<OP_FILLED_POLYFORM>;
constexpr auto Bouton_Ajuster = Demarrer_l_outil<OP_SCROLL>;
constexpr auto Bouton_Cercle_degrade = Demarrer_l_outil<OP_CERCLE_DEGRADE>;
constexpr auto Bouton_Ellipse_degrade = Demarrer_l_outil<OP_ELLIPSE_DEGRADEE>;
constexpr auto Bouton_Rectangle_degrade = Demarrer_l_outil<OP_RECTANGLE_DEGRADE>;

// Three buttons have variants: the left click starts the one last used, the right click the next.
void Bouton_Dessin();
void Bouton_Dessin_Switch_mode();
void Bouton_Lignes();
void Bouton_Lignes_Switch_mode();
void Bouton_Courbes();
void Bouton_Courbes_Switch_mode();

// The fill and colour replacement share a button, and show the point until it is released.
void Bouton_Fill();
void Bouton_Remplacer();
void Bouton_desenclencher_Fill();
