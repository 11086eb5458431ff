/*
 * Gives the command dialogs their common controls and their event loops. Both loops present the
 * window, read controls through one function that also answers the help key, and close the window
 * before returning. One ends at the first control hit, the other at OK or Cancel.
 */
#include "commands/dialog.hpp"

#include "commands/help/help_window.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/text.hpp"
#include "core/ui/text_entry.hpp"

void Definir_OK(Rectangle area)
{
    Fenetre_Definir_bouton_normal(area, "OK", SANS_SOULIGNE, SDLK_RETURN);
}

void Definir_Annuler(Rectangle area)
{
    Fenetre_Definir_bouton_normal(area, "Cancel", SANS_SOULIGNE, SDLK_ESCAPE);
}

const Fiche_bouton_special& Definir_champ_etiquete(int label_x, std::string_view label, Point place,
                                                   int digits, int value)
{
    Print_dans_fenetre(label_x, place.Y + 2, label, CM_Fonce);
    return Definir_champ_numerique(place.X, place.Y, digits, value);
}

void Marquer_le_choix(std::span<const Rectangle> buttons, int chosen, int gap)
{
    // Centres the glyph on the button's height and puts one on each side, outside the button.
    const auto mark = [gap](Rectangle button, char left, char right) {
        const int y = button.Y + (button.Hauteur - COTE_GLYPHE) / 2;
        Print_dans_fenetre(button.X - gap - COTE_GLYPHE, y, std::string{left});
        Print_dans_fenetre(button.Fin_X() + gap + 1, y, std::string{right});
    };
    const Curseur_masque hidden;
    // The places of two neighbours' marks may overlap, so the blanks come first.
    for (const Rectangle button : buttons)
        mark(button, ' ', ' ');
    mark(buttons[chosen], GLYPHE_SUITE_A_DROITE, GLYPHE_SUITE_A_GAUCHE);
}

int Lire_controle(Sujet_d_aide help)
{
    const int control = Fenetre_Bouton_clicke();
    // With BOUTON_D_ABORD a control that was hit wins over the help. With AIDE_D_ABORD the help
    // opens all the same and the control is dropped.
    const bool taken = control != AUCUN_CONTROLE && help.Priorite == BOUTON_D_ABORD;
    // pimb.cfg may give the help button the code 0, which is also that of a pass without a key.
    const bool help_key = Touche != 0 && Touche == Bouton[BOUTON_AIDE].Raccourci_gauche;
    if (taken || help.Bouton == BOUTON_AUCUN || !help_key)
        return control;
    Fenetre_aide(help.Bouton, help.Titre);
    // The key has been used up by the help, so the dialog sees a pass without a control.
    return AUCUN_CONTROLE;
}

int Faire_choisir(Sujet_d_aide help)
{
    Presenter_fenetre();
    int control = AUCUN_CONTROLE;
    // Codes below AUCUN_CONTROLE keep the window open too.
    while (control <= AUCUN_CONTROLE)
        control = Lire_controle(help);
    Fermer_fenetre();
    return control;
}

bool Dialoguer(Sujet_d_aide help, Sorties exits, const std::function<void(int control)>& serve)
{
    Presenter_fenetre();
    int control = Lire_controle(help);
    while (control != exits.Ok && control != exits.Annuler) {
        // OK and Cancel do not reach `serve`, so what they require is left to the caller, after
        // the window is closed.
        serve(control);
        control = Lire_controle(help);
    }
    Fermer_fenetre();
    return control == exits.Ok;
}
