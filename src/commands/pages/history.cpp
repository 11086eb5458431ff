/*
 * Runs the undo, redo and delete commands on the pages, redrawing everything after a change of
 * page and releasing the button at the end.
 */
#include "commands/pages/history.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/pages.hpp"

namespace {

void Changer_de_page(void (*change)())
{
    const Curseur_masque hidden;
    change();
    Tout_reafficher();
}

} // namespace

void Bouton_Undo()
{
    Changer_de_page(Undo);
    Desenclencher_bouton(BOUTON_UNDO);
}

void Bouton_Redo()
{
    Changer_de_page(Redo);
    // Redo shares the button of undo, so that one is released.
    Desenclencher_bouton(BOUTON_UNDO);
}

void Bouton_Kill()
{
    // One page must remain, so the question is not even asked for the last one.
    if (Principal_Backups.Nb_pages_allouees() == 1)
        Warning_message("You can't delete the last page.");
    else if (Demande_de_confirmation("Delete the current page?"))
        Changer_de_page(Detruire_la_page_courante);
    Desenclencher_bouton(BOUTON_KILL);
}
