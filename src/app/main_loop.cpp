/*
 * Runs the interactive part of the program as one loop that polls the input and hands each pass to
 * a shortcut, the toolbar or the current tool. Requests from the system are served first, then the
 * key, then the mouse, whose place decides between menu and picture. Two optionals remember what
 * the status line shows, so that it is redrawn only on a change. Whatever may have written over
 * that line must be followed by Oublier_la_ligne_d_etat.
 */
#include "app/main_loop.hpp"

#include "app/special_shortcuts.hpp"
#include "app/split_drag.hpp"
#include "commands/quit.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/cursor.hpp"
#include "core/state/input.hpp"
#include "core/state/screen.hpp"
#include "core/state/shortcuts.hpp"
#include "core/ui/button_titles.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/input.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/status_line.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/tools/operation_table.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// What this loop last put into the status line, unless a command may have overwritten it.
std::optional<std::string> shown_title;
std::optional<bool> shown_colour_field;

void Oublier_la_ligne_d_etat()
{
    // An empty optional differs from every value, even from an empty title or false, so the next
    // comparison asks for a redraw.
    shown_title.reset();
    shown_colour_field.reset();
}

void Suivre_la_taille_de_la_fenetre()
{
    const Curseur_masque hidden;
    Initialiser_mode_video(Resize_Largeur, Resize_Hauteur, false);
    // When SDL refuses the window, a full screen stays, and its size is not the window's.
    if (!Plein_ecran) {
        // The size that was really opened is kept, which may differ from the one asked for.
        Mode_video[MODE_FENETRE].Largeur = Largeur_ecran;
        Mode_video[MODE_FENETRE].Hauteur = Hauteur_ecran;
    }
    Tout_reafficher();
    Oublier_la_ligne_d_etat();
}

void Servir_les_demandes_du_systeme()
{
    if (Resize_Largeur != 0 || Resize_Hauteur != 0)
        Suivre_la_taille_de_la_fenetre();
    // The request is cleared before the command runs, so one request calls Bouton_Quit once, even
    // if the program then goes on.
    if (std::exchange(Quit_demande, false)) {
        Bouton_Quit();
        Oublier_la_ligne_d_etat();
    }
}

void Executer_le_raccourci(u16 key)
{
    // Special shortcuts come first, so a key bound to both a special shortcut and a button runs
    // the special one. The position in Config_Touche is the shortcut's number.
    const auto* special = std::find(Config_Touche.begin(), Config_Touche.end(), key);
    if (special != Config_Touche.end()) {
        Executer_raccourci_special(static_cast<int>(special - Config_Touche.begin()));
        return;
    }
    for (int index = 0; index < NB_BOUTONS; ++index) {
        // The left click wins when both shortcuts of a button are the same key, and the lowest
        // button wins when several share it.
        const bool left = Bouton[index].Raccourci_gauche == key;
        if (left || Bouton[index].Raccourci_droite == key) {
            Enclencher_bouton(index, left ? CLIC_GAUCHE : CLIC_DROIT);
            return;
        }
    }
}

std::string Titre_sous_souris(int button)
{
    if (button == BOUTON_AUCUN)
        return "";
    if (button != BOUTON_CHOIX_COULEUR)
        return TITRE_BOUTON[button];
    // The colour under the mouse may be none, which gives an empty title. For colour 12 the title
    // is followed by "12 " and its components.
    const auto colour = Couleur_du_menu_sous_souris();
    return colour ? TITRE_BOUTON[button] + std::to_string(*colour) + ' ' + Composantes_de(*colour)
                  : "";
}

void Servir_le_menu()
{
    const int button = Numero_bouton_sous_souris();
    const std::string title = Titre_sous_souris(button);
    // Coming from the picture forces a redraw, since the coordinates took the line there.
    if (!Curseur_dans_menu_precedent || shown_title != title)
        Afficher_etat(title);
    shown_title = title;

    if (Mouse_K == CLIC_AUCUN)
        return;
    // The mouse is off the picture yet above the toolbar, where only the split can be moved.
    if (Mouse_Y < Menu_Ordonnee) {
        Deplacer_Split();
    } else if (button != BOUTON_AUCUN) {
        Enclencher_bouton(button, Mouse_K);
        Oublier_la_ligne_d_etat();
    }
}

void Servir_l_image()
{
    const bool colour_field = Operation_lit_les_couleurs();
    // A stroke in progress keeps its own status line: the coordinates are redrawn only while the
    // operation stack is empty.
    if (Operation_Taille_pile == 0 &&
        (Curseur_dans_menu_precedent || shown_colour_field != colour_field))
        Afficher_ligne_de_coordonnees();
    shown_colour_field = colour_field;
    Executer_operation();
}

} // namespace

void Gestion_principale()
{
    while (!Sortir_du_programme) {
        Get_input();
        // A stroke holds rubber bands and positions that another size or page would make wrong.
        if (Operation_Taille_pile == 0)
            Servir_les_demandes_du_systeme();
        if (Touche != 0) {
            Executer_le_raccourci(Touche);
            Oublier_la_ligne_d_etat();
        }
        // Worked out after the shortcut, which may have changed the layout under a mouse that did
        // not move.
        Curseur_dans_menu = !Souris_sur_l_image();
        if (Curseur_dans_menu)
            Servir_le_menu();
        else
            Servir_l_image();
        // Kept for the next pass, where both branches use it to notice that the mouse has crossed
        // over.
        Curseur_dans_menu_precedent = Curseur_dans_menu;
    }
}
