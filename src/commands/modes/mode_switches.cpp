/*
 * Toggles the drawing modes. Six of them exclude one another, save transparency and smear, and
 * after each change of these Fonction_effet is chosen again from the flags. The other four are
 * independent flags.
 */
#include "commands/modes/mode_switches.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/effects.hpp"

namespace {

Effet Effet_de_transparence()
{
    switch (Colorize_Mode_en_cours) {
    case COLORIZE_ADDITIF: return Effet_Colorize_additif;
    case COLORIZE_SOUSTRACTIF: return Effet_Colorize_soustractif;
    default: return Effet_Colorize_interpole;
    }
}

Effet Effet_des_modes()
{
    if (Shade_Mode)
        return Effet_Shade;
    if (Quick_shade_Mode)
        return Effet_Quick_shade;
    if (Smooth_Mode)
        return Effet_Smooth;
    if (Tiling_Mode)
        return Effet_Tiling;
    // Smear has no function of its own: alone it gives Aucun_effet, and beside transparency it
    // leaves transparency's.
    return Colorize_Mode ? Effet_de_transparence() : Aucun_effet;
}

void Basculer_l_effet(bool& mode)
{
    if (mode) {
        mode = false;
        // Chosen again, not just cleared: when smear goes off, transparency may still be on.
        Fonction_effet = Effet_des_modes();
    } else {
        Activer_l_effet(mode);
    }
}

} // namespace

void Activer_l_effet(bool& mode)
{
    Shade_Mode = Quick_shade_Mode = Smooth_Mode = Tiling_Mode = false;
    // Compares addresses, so the caller must pass the global flag itself, not a copy. Turning on
    // smooth drops both; turning on smear keeps transparency.
    if (&mode != &Colorize_Mode && &mode != &Smear_Mode)
        Colorize_Mode = Smear_Mode = false;
    mode = true;
    Fonction_effet = Effet_des_modes();
}

void Bouton_Shade_Mode()
{
    Basculer_l_effet(Shade_Mode);
}

void Bouton_Quick_shade_Mode()
{
    Basculer_l_effet(Quick_shade_Mode);
}

void Bouton_Smooth_Mode()
{
    Basculer_l_effet(Smooth_Mode);
}

void Bouton_Tiling_Mode()
{
    Basculer_l_effet(Tiling_Mode);
}

void Bouton_Colorize_Mode()
{
    Basculer_l_effet(Colorize_Mode);
}

void Bouton_Smear_Mode()
{
    Basculer_l_effet(Smear_Mode);
}

void Bouton_Stencil_Mode()
{
    Stencil_Mode = !Stencil_Mode;
}

void Bouton_Mask_Mode()
{
    Mask_Mode = !Mask_Mode;
}

void Bouton_Trame_Mode()
{
    Trame_Mode = !Trame_Mode;
}

void Bouton_Snap_Mode()
{
    // The cursor stays hidden until the brush's coordinates have been computed again for the new
    // state.
    const Curseur_masque hidden;
    Snap_Mode = !Snap_Mode;
    Calculer_coordonnees_pinceau();
}

void Afficher_etat_des_modes()
{
    // A reference, so the assignment below also stores the state in the button's record.
    bool& pressed = Bouton[BOUTON_EFFETS].Enfonce;
    pressed = Shade_Mode || Quick_shade_Mode || Smooth_Mode || Tiling_Mode || Colorize_Mode ||
              Smear_Mode || Stencil_Mode || Mask_Mode || Trame_Mode || Snap_Mode;
    Tracer_cadre_de_bouton_du_menu(BOUTON_EFFETS, pressed);
}
