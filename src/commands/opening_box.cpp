/*
 * Shows a window with the logo and a few centred lines, then waits for a click or a key before
 * closing it.
 */
#include "commands/opening_box.hpp"

#include "commands/dialog.hpp"
#include "common/version.hpp"
#include "core/state/graphics.hpp"
#include "core/state/screen.hpp"
#include "core/ui/input.hpp"

namespace {

constexpr int LARGEUR = 260;
constexpr int HAUTEUR = 172;

void Afficher_ligne_centree(int y, std::string_view text, u8 ink)
{
    // A text 100 pixels wide starts at x = 80, which leaves 80 on each side of it.
    Print_dans_fenetre((LARGEUR - Largeur_du_texte(text)) / 2, y, text, ink);
}

} // namespace

void Bouton_Message_initial()
{
    Ouvrir_fenetre(LARGEUR, HAUTEUR, Nom_et_version());
    Fenetre_Afficher_cadre_creux({10, 20, 239, 62});
    Remplir_dans_fenetre({11, 21, 237, 60}, CM_Noir);
    Afficher_image_dans_fenetre({14, 23, LARGEUR_LOGO, HAUTEUR_LOGO}, Logo_Pimbra.data());
    Afficher_ligne_centree(88, "A paint program", CM_Fonce);
    Afficher_ligne_centree(96, "for 256-color pictures", CM_Noir);
    Afficher_ligne_centree(112, "Point at any button, then", CM_Fonce);
    Afficher_ligne_centree(120, "press F1 for help", CM_Noir);
    Afficher_ligne_centree(136, "Click or press a key to start", CM_Fonce);
    // One unlabelled button covers the window up to a border of one pixel, so a click almost
    // anywhere inside counts as a choice.
    Fenetre_Definir_bouton_normal({1, 1, LARGEUR - 2, HAUTEUR - 2}, "", SANS_SOULIGNE, SDLK_RETURN);
    Presenter_fenetre();

    int control = AUCUN_CONTROLE;
    do {
        // The wait ends as soon as either a control or a key is reported.
        control = Fenetre_Bouton_clicke();
    } while (control == AUCUN_CONTROLE && Touche == 0);
    Fermer_fenetre();
    // The click that closed the box must not begin a stroke, but it may press a toolbar button.
    if (control != AUCUN_CONTROLE && Mouse_Y < Menu_Ordonnee)
        Attendre_fin_de_click();
}
