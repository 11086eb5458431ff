/*
 * Reads colours from the pixels on the screen, so what is displayed at the moment of reading
 * decides the result. The waiting functions poll Get_input until a click or a cancel, then clear
 * the key and the click so that the calling window does not react to them. Choix_de_couleur works
 * across passes instead, comparing each one with the mouse position and button it remembers.
 */
#include "core/ui/colour_pick.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/input.hpp"
#include "core/ui/button_titles.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/input.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/status_line.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_events.hpp"
#include "core/view/screen_update.hpp"

#include <SDL_keysym.h>
#include <new>

namespace {

void Afficher_couleur_visee()
{
    const Curseur_masque hidden;
    const u8 colour = Couleur_sous_souris();
    const std::string number = TITRE_BOUTON[BOUTON_CHOIX_COULEUR] + std::to_string(colour);
    Afficher_etat(number + "   " + Composantes_de(colour));
    // The swatch is placed from the length of the number text alone, in the gap of three spaces
    // before the components.
    Afficher_echantillon_dans_menu(colour, static_cast<int>(number.size()) + 1);
}

// The cursor is hidden before and after.
std::optional<Couleur_designee> Viser_une_couleur()
{
    const Hors_fenetre outside;
    const Valeur_temporaire cross_shown(Cacher_curseur, false);
    const Valeur_temporaire shape(Forme_curseur, FORME_CURSEUR_CIBLE_PIPETTE);
    Afficher_ecran();
    Afficher_menu();
    Afficher_couleur_visee();

    Afficher_curseur();
    // Input is read before the test, so a key left in Touche by an earlier pass cannot end the
    // loop.
    do {
        const Point before = {Mouse_X, Mouse_Y};
        Get_input();
        if (before != Point{Mouse_X, Mouse_Y})
            Afficher_couleur_visee();
    } while (Mouse_K == CLIC_AUCUN && Touche != SDLK_ESCAPE);
    Effacer_curseur();

    // A click wins over Escape if both are present when the loop ends.
    if (Mouse_K == CLIC_AUCUN)
        return std::nullopt;
    return Couleur_designee{Couleur_sous_souris(), Mouse_K};
}

} // namespace

u8 Couleur_sous_souris()
{
    const Curseur_masque hidden;
    return Lit_pixel(Mouse_X, Mouse_Y);
}

bool Attendre_click_sur_cible(const std::function<bool()>& mouse_on_target)
{
    const Valeur_temporaire cross_shown(Cacher_curseur, false);
    const Curseur_provisoire target(FORME_CURSEUR_CIBLE);
    bool chosen = false;
    do {
        Get_input();
        // Tested on every pass while the button is down, so a press begun elsewhere and dragged
        // onto the target also counts.
        chosen = Mouse_K == CLIC_GAUCHE && mouse_on_target();
    } while (!chosen && Mouse_K != CLIC_DROIT && Touche != SDLK_ESCAPE);

    // The key that cancelled the pick must not close the window too.
    Touche = 0;
    Attendre_fin_de_click();
    return chosen;
}

std::optional<u8> Attendre_click_dans_palette(const Fiche_bouton_palette& grid)
{
    const bool chosen = Attendre_click_sur_cible([&] {
        return Souris_sur_une_case(grid) || !Zone_fenetre().Contient({Mouse_X, Mouse_Y});
    });
    // Mouse_X and Mouse_Y still hold the place of the click, because Attendre_fin_de_click
    // publishes no later motion.
    return chosen ? std::optional(Couleur_sous_souris()) : std::nullopt;
}

std::optional<Couleur_designee> Recuperer_couleur_derriere_fenetre()
{
    const Curseur_masque hidden;
    std::optional<Couleur_designee> picked;
    try {
        // Copied before the windows are drawn over, and put back even when the user cancelled. If
        // there is no memory for the copy, the error is reported and the result stays empty.
        const std::vector<u8> with_windows = Sauve_fond(Zone_ecran());
        picked = Viser_une_couleur();
        Restaure_fond(with_windows, Zone_ecran());
    } catch (const std::bad_alloc&) {
        Erreur_fonction(ERREUR_NON_FATALE);
    }
    Touche = 0;
    Attendre_fin_de_click();
    return picked;
}

std::optional<Couleur_designee> Choix_de_couleur::Lire(int control)
{
    const bool pointing = control == grid_number || control == CLIC_HORS_FENETRE;
    const int click = pointing ? Mouse_K : CLIC_AUCUN;
    // The position is updated on every pass, including those where nothing is pointed at.
    const bool moved = std::exchange(last_mouse, {Mouse_X, Mouse_Y}) != Point{Mouse_X, Mouse_Y};
    // A drag is the same button seen again. A press gives false and returns its colour; the next
    // pass gives true, and returns a colour only if the mouse has moved.
    dragging = click != CLIC_AUCUN && click == last_click;
    // A drag goes on across the gaps of the grid.
    if (pointing || Mouse_K == CLIC_AUCUN)
        last_click = click;

    if (pointing && (moved || !dragging))
        return Couleur_designee{Couleur_sous_souris(), click};
    // With no button down, dragging is already false, so a colour picked behind the window never
    // counts as a drag.
    if (Mouse_K == CLIC_AUCUN && (Touche == SDLK_COMMA || Touche == SDLK_BACKQUOTE))
        return Recuperer_couleur_derriere_fenetre();
    return std::nullopt;
}
