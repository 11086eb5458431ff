#include "commands/dialog.hpp"

#include "commands/help/help_window.hpp"

int Lire_controle(Sujet_d_aide help)
{
    const int control = Fenetre_Bouton_clicke();
    const bool taken = control != AUCUN_CONTROLE && help.Priorite == BOUTON_D_ABORD;
    if (taken || Touche != Bouton[BOUTON_AIDE].Raccourci_gauche)
        return control;
    Fenetre_aide(help.Bouton, help.Titre);
    return AUCUN_CONTROLE;
}

int Attendre_controle(Sujet_d_aide help)
{
    int control = AUCUN_CONTROLE;
    while (control <= AUCUN_CONTROLE)
        control = Lire_controle(help);
    return control;
}
