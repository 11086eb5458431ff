#include "commands/modes/tiling_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "core/state/brush.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text_entry.hpp"

namespace {

enum : int { ANNULER = 1, OK, DECALAGE_X, DECALAGE_Y };

const Fiche_bouton_special& Definir_decalage(int y, std::string_view label, int offset)
{
    Print_dans_fenetre(12, y + 2, label, CM_Fonce);
    return Definir_champ_numerique(91, y, 4, offset);
}

} // namespace

void Bouton_Tiling_Menu()
{
    Point offset = {Tiling_Decalage_X, Tiling_Decalage_Y};
    Ouvrir_fenetre(138, 79, "Tiling");
    Fenetre_Definir_bouton_normal({13, 55, 51, 14}, "Cancel", SANS_SOULIGNE, SDLK_ESCAPE);
    Fenetre_Definir_bouton_normal({74, 55, 51, 14}, "OK", SANS_SOULIGNE, SDLK_RETURN);
    const Fiche_bouton_special& x_field = Definir_decalage(21, "Offset X:", offset.X);
    const Fiche_bouton_special& y_field = Definir_decalage(35, "Offset Y:", offset.Y);
    Presenter_fenetre();

    int control = AUCUN_CONTROLE;
    while (control != OK && control != ANNULER) {
        control = Attendre_controle({BOUTON_EFFETS, "TILING"});
        if (control == DECALAGE_X)
            offset.X = Saisir_nombre(x_field, offset.X, {0, Brosse_Largeur - 1});
        else if (control == DECALAGE_Y)
            offset.Y = Saisir_nombre(y_field, offset.Y, {0, Brosse_Hauteur - 1});
    }
    Fermer_fenetre();

    if (control == OK) {
        Tiling_Decalage_X = offset.X;
        Tiling_Decalage_Y = offset.Y;
        Activer_l_effet(Tiling_Mode);
    }
}
