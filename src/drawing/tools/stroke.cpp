#include "drawing/tools/stroke.hpp"

#include "core/state/drawing_modes.hpp"
#include "core/state/magnifier.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/figures.hpp"
#include "drawing/tools/measures.hpp"

#include <utility>

void Initialiser_debut_operation()
{
    Operation_dans_loupe = Mouse_X >= Principal_X_Zoom;
    Smear_Debut = true;
}

u8 Commencer_trace()
{
    Initialiser_debut_operation();
    Shade_Table = Mouse_K == CLIC_GAUCHE ? &Shade_Table_gauche : &Shade_Table_droite;
    return Couleur_du_clic(Mouse_K);
}

u8 Couleur_du_clic(int click)
{
    return click == CLIC_GAUCHE ? Fore_color : Back_color;
}

void Passer_au_point()
{
    Pinceau_Forme_avant_operation = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
}

void Reprendre_le_pinceau()
{
    Pinceau_Forme = Pinceau_Forme_avant_operation;
}

void Tracer_elastique(Point start, Point end, u8 colour)
{
    Pixel_figure_Preview(start.X, start.Y, colour);
    Tracer_ligne_Preview(start, end, colour);
}

void Effacer_elastique(Point start, Point end)
{
    Pixel_figure_Effacer_preview(start.X, start.Y, 0);
    Effacer_ligne_Preview(start, end);
}

void Tendre_l_elastique(Point start, Point last, u8 colour)
{
    Aff_coords_rel_ou_abs(start);
    Effacer_elastique(start, last);
    Tracer_elastique(start, Position_pinceau(), colour);
}

void Choisir_le_dessin(Numero_d_operation variant)
{
    Enclencher_bouton(BOUTON_DESSIN, CLIC_GAUCHE);
    while (Operation_en_cours != variant)
        Enclencher_bouton(BOUTON_DESSIN, CLIC_DROIT);
}
