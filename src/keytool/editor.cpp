#include "keytool/editor.hpp"

#include "common/key_codes.hpp"
#include "keytool/choice_window.hpp"
#include "keytool/display.hpp"
#include "keytool/key_list.hpp"
#include "keytool/list_screen.hpp"

#include <SDL_keysym.h>
#include <algorithm>

namespace vostel {
namespace {

void Select()
{
    Ecrire_invite();
    u16 key = Lire_Touche();
    // The code that marks a removed key in pimb.cfg is also that of a key on some layouts (the
    // y with diaeresis); given to a hot-key, it would take the key away.
    while (key == TOUCHE_SUPPRIMEE)
        key = Lire_Touche();
    if (key != SDLK_ESCAPE)
        Attribuer_touche(key);
}

// Saving is not offered while two commands share a key.
Choix_enreg Validation()
{
    if (std::ranges::count(Erreur, true) == 0)
        return static_cast<Choix_enreg>(
            Fenetre_choix(FENETRE_ORDINAIRE, "Save configuration?", "Yes\nNo\nCancel"));

    const int button = Fenetre_choix(FENETRE_D_ALERTE,
                                     "There are errors in the\nhot-keys configuration.\n"
                                     "Check out the \"Err\" column\nin order to correct them.",
                                     "OK\nQuit anyway");
    return button == 1 ? RETOUR_A_LA_LISTE : QUITTER_SANS_ENREGISTRER;
}

} // namespace

Choix_enreg Setup()
{
    Test_duplic();
    Tout_ecrire();
    Choix_enreg choice = RETOUR_A_LA_LISTE;
    while (choice == RETOUR_A_LA_LISTE) {
        switch (Lire_Touche()) {
        case SDLK_RETURN: Select(); break;
        case SDLK_DELETE: Supprimer_touche(); break;
        case SDLK_ESCAPE: choice = Validation(); break;
        case SDLK_UP: Scroll_haut(); break;
        case SDLK_DOWN: Scroll_bas(); break;
        case SDLK_PAGEUP: Page_up(); break;
        case SDLK_PAGEDOWN: Page_down(); break;
        default: break;
        }
        Tout_ecrire();
    }
    return choice;
}

} // namespace vostel
