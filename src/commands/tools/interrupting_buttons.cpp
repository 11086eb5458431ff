/*
 * Starts and cancels the brush, lasso and pipette tools, and handles related right clicks. The
 * lasso and the pipette force a one-point paintbrush while they run; each keeps the earlier shape
 * in its own variable, which its release command reads.
 */
#include "commands/tools/interrupting_buttons.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "drawing/tools/operation_stack.hpp"

#include <utility>

namespace {

// Returns whether the tool was started.
bool Demarrer_ou_annuler(int button, Numero_d_operation tool)
{
    const bool running = Operation_en_cours == tool;
    if (running)
        Desenclencher_bouton(button);
    else
        Demarrer_pile_operation(tool);
    return !running;
}

} // namespace

void Bouton_Brosse()
{
    Demarrer_ou_annuler(BOUTON_BROSSE, OP_BROSSE);
}

void Bouton_desenclencher_Brosse()
{
    Reprendre_l_operation_interrompue();
}

void Bouton_Lasso()
{
    const Curseur_masque hidden;
    // The shape is saved only on a real start. On a cancelling press the release has already
    // restored it, and saving here would leave the point in place with no lasso running.
    if (Demarrer_ou_annuler(BOUTON_LASSO, OP_POLYBROSSE))
        Pinceau_Forme_avant_lasso = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
}

void Bouton_desenclencher_Lasso()
{
    // A right click presses the button without starting its tool, and so has saved no shape.
    if (Operation_en_cours == OP_POLYBROSSE)
        Pinceau_Forme = Pinceau_Forme_avant_lasso;
    Reprendre_l_operation_interrompue();
}

void Bouton_Pipette()
{
    const Curseur_masque hidden;
    Pipette_Couleur = -1;
    if (Demarrer_ou_annuler(BOUTON_PIPETTE, OP_PIPETTE))
        Pinceau_Forme_avant_pipette = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
}

void Bouton_desenclencher_Pipette()
{
    // After a right click the pipette is not running, so there is neither a shape to restore nor a
    // tool to resume.
    if (Operation_en_cours != OP_PIPETTE)
        return;
    Pinceau_Forme = Pinceau_Forme_avant_pipette;
    Reprendre_l_operation_interrompue();
}

void Bouton_Restaurer_brosse()
{
    Desenclencher_bouton(BOUTON_BROSSE);
    Desenclencher_bouton(BOUTON_LASSO);
    Changer_la_forme_du_pinceau(FORME_PINCEAU_BROSSE_COULEUR);
}

void Bouton_Inverser_foreback()
{
    const Curseur_masque hidden;
    // With fore 5 and back 9, the exchange stores 5 as back and passes 9 on as the new fore.
    Choisir_forecolor(std::exchange(Back_color, Fore_color));
    Desenclencher_bouton(BOUTON_PIPETTE);
}

void Bouton_Brosse_monochrome()
{
    Changer_la_forme_du_pinceau(FORME_PINCEAU_BROSSE_MONOCHROME);
    Desenclencher_bouton(BOUTON_PINCEAUX);
}
