#include "commands/dialog.hpp"

#include "commands/help/help_window.hpp"

int Lire_controle(Sujet_d_aide help)
{
    const int control = Fenetre_Bouton_clicke();
    if (control == AUCUN_CONTROLE && Touche == Bouton[BOUTON_AIDE].Raccourci_gauche)
        Fenetre_aide(help.Bouton, help.Titre);
    return control;
}

int Attendre_controle(Sujet_d_aide help)
{
    int control = AUCUN_CONTROLE;
    while (control <= AUCUN_CONTROLE)
        control = Lire_controle(help);
    return control;
}
