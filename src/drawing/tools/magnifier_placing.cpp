#include "drawing/tools/magnifier_placing.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/errors.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/view.hpp"
#include "core/ui/input.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/cursor_figures.hpp"
#include "drawing/tools/operation_stack.hpp"

void Ouvrir_la_loupe_sous_souris()
{
    const Curseur_masque hidden;
    const Rectangle area = Zone_de_loupe_sous_souris();
    Loupe_Mode = true;
    Loupe_Decalage_X = Principal_Decalage_X + area.X;
    Loupe_Decalage_Y = Principal_Decalage_Y + area.Y;
    Recadrer_les_vues();
    Afficher_ecran();
}

void Loupe_12_0()
{
    Attendre_fin_de_click();
    Ouvrir_la_loupe_sous_souris();
    Demarrer_pile_operation(Operation_avant_interruption);
    Diagnostic("OP", 0);
}
