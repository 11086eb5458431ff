#include "app/split_drag.hpp"

#include "common/temporary_value.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/state/input.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "core/state/windows.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/input.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"

namespace {

// The two edges of a bar that ends at this column.
void Inverser_la_barre(int end)
{
    const Curseur_masque hidden;
    Inverser_zone({end - LARGEUR_BARRE_SPLIT * Menu_Facteur_X, 0, 1, Menu_Ordonnee});
    Inverser_zone({end - 1, 0, 1, Menu_Ordonnee});
}

void Faire_glisser_la_barre()
{
    // As under a window, the cursor then keeps its shape everywhere.
    const Valeur_temporaire modal(Fenetre, 1);
    const Curseur_provisoire arrows(FORME_CURSEUR_HORIZONTAL);
    const int grip = Principal_X_Zoom - Mouse_X;
    Inverser_la_barre(Principal_X_Zoom);
    while (Mouse_K != CLIC_AUCUN) {
        const int before = Principal_X_Zoom;
        Principal_Proportion_split =
            static_cast<float>(Mouse_X + grip) / static_cast<float>(Largeur_ecran);
        Calculer_split();
        if (Principal_X_Zoom != before) {
            Inverser_la_barre(before);
            Inverser_la_barre(Principal_X_Zoom);
        }
        Get_input();
    }
    // Until the views are laid out again, a paintbrush preview would have nowhere to go.
    Effacer_curseur();
}

} // namespace

void Deplacer_Split()
{
    Faire_glisser_la_barre();
    Recadrer_les_vues();
    Afficher_ecran();
    Afficher_curseur();
}
