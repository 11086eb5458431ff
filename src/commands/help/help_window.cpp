/*
 * Runs the help window: draws it at the current section and line, then loops on its controls and
 * keys until Exit or Return. Two globals hold the section and line shown, and they outlive the
 * window, which is how it can reopen where the reader left off. A move inside the loop goes
 * through Scroller_aide, which brings the scroller and the text in step with them.
 */
#include "commands/help/help_window.hpp"

#include "commands/dialog.hpp"
#include "commands/help/help_page.hpp"
#include "common/numbers.hpp"
#include "core/ui/scroller.hpp"

namespace {

// Numbered in the order in which Dessiner_la_fenetre creates the controls; the last four also
// follow the AIDE_ order from AIDE_ABOUT.
enum : int { SORTIR = 1, JAUGE, A_PROPOS, LICENCE, AIDE, CREDITS };

const Fiche_section_aide& Section_en_cours()
{
    return Table_d_aide[Section_d_aide_en_cours];
}

Fiche_bouton_scroller& Dessiner_la_fenetre()
{
    Ouvrir_fenetre(310, 175, "Help / About...");
    Fenetre_Afficher_cadre_creux({8, 17, 274, 132});
    Remplir_dans_fenetre({9, 18, 272, 130}, CM_Noir);
    Fenetre_Definir_bouton_normal({266, 153, 35, 14}, "Exit", SANS_SOULIGNE, SDLK_ESCAPE);
    Fiche_bouton_scroller& scroller =
        Fenetre_Definir_bouton_scroller(290, 18, 130, Section_en_cours().Nombre_de_lignes,
                                        LIGNES_D_AIDE_VISIBLES, Position_d_aide_en_cours);
    Fenetre_Definir_bouton_normal({9, 154, 48, 14}, "About", 1, SDLK_a);
    Fenetre_Definir_bouton_normal({61, 154, 64, 14}, "License", 1, SDLK_l);
    Fenetre_Definir_bouton_normal({129, 154, 40, 14}, "Help", 1, SDLK_h);
    Fenetre_Definir_bouton_normal({173, 154, 64, 14}, "Credits", 1, SDLK_c);
    Afficher_aide(Section_en_cours(), Position_d_aide_en_cours);
    Presenter_fenetre();
    return scroller;
}

void Scroller_aide(Fiche_bouton_scroller& scroller, int position)
{
    scroller.Position = Position_d_aide_en_cours = position;
    // The section may have just changed, so the scroller needs its new length before its cursor is
    // sized.
    scroller.Nb_elements = Section_en_cours().Nombre_de_lignes;
    Calculer_hauteur_curseur_jauge(scroller);
    Fenetre_Dessiner_jauge(scroller);
    Afficher_aide(Section_en_cours(), position);
}

// How many lines a key scrolls by, before the ends of the section stop it.
int Pas_de_la_touche(u16 key)
{
    // One line less than a screenful, so a line of the old page stays in view.
    constexpr int page = LIGNES_D_AIDE_VISIBLES - 1;
    switch (key) {
    case SDLK_UP: return -1;
    case SDLK_DOWN: return 1;
    case SDLK_PAGEUP: return -page;
    case SDLK_PAGEDOWN: return page;
    case SDLK_HOME: return -Section_en_cours().Nombre_de_lignes;
    case SDLK_END: return Section_en_cours().Nombre_de_lignes;
    default: return 0;
    }
}

void Servir_les_touches(Fiche_bouton_scroller& scroller)
{
    const int last = Max(Section_en_cours().Nombre_de_lignes - LIGNES_D_AIDE_VISIBLES, 0);
    if (const int step = Pas_de_la_touche(Touche); step != 0)
        Scroller_aide(scroller, std::clamp(Position_d_aide_en_cours + step, 0, last));
}

} // namespace

void Fenetre_aide(int button, const char* title)
{
    if (button != BOUTON_AUCUN) {
        Section_d_aide_en_cours = AIDE_PAINTBRUSHES + button;
        Position_d_aide_en_cours = title ? Ligne_du_titre(Section_en_cours(), title) : 0;
    }
    Fiche_bouton_scroller& scroller = Dessiner_la_fenetre();
    int control = AUCUN_CONTROLE;
    do {
        control = Fenetre_Bouton_clicke();
        if (control == JAUGE) {
            Scroller_aide(scroller, scroller.Position);
        } else if (control >= A_PROPOS) {
            // License is control 4, so it gives AIDE_ABOUT + 1, which is AIDE_LICENSE.
            Section_d_aide_en_cours = AIDE_ABOUT + (control - A_PROPOS);
            Scroller_aide(scroller, 0);
        }
        Servir_les_touches(scroller);
    } while (control != SORTIR && Touche != SDLK_RETURN);
    Fermer_fenetre();
    Desenclencher_bouton(BOUTON_AIDE);
}

void Bouton_Aide()
{
    Fenetre_aide(Touche != 0 ? Numero_bouton_sous_souris() : BOUTON_AUCUN, nullptr);
}
