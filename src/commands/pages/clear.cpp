/*
 * Erases the whole current picture with one colour, going through the stencil when both the
 * stencil and the setting for it are on.
 */
#include "commands/pages/clear.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/screen_update.hpp"
#include "drawing/pages.hpp"
#include "drawing/whole_picture.hpp"

namespace {

void Effacer(u8 colour)
{
    const Curseur_masque hidden;
    // The page is backed up before any pixel changes, so undo can bring it back.
    Backup();
    if (Stencil_Mode && Config.Effacer_avec_stencil)
        Effacer_image_courante_Stencil(colour, Stencil);
    else
        Effacer_image_courante(colour);
    Afficher_ecran();
    Desenclencher_bouton(BOUTON_CLEAR);
}

} // namespace

void Bouton_Clear()
{
    Effacer(0);
}

void Bouton_Clear_colore()
{
    Effacer(Back_color);
}
