#include "app/random_user.hpp"

#include "common/hot_keys.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/surface.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/ui/control_lists.hpp"
#include "core/ui/window.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/brush.hpp"
#include "drawing/page_files.hpp"
#include "support/file_selector.hpp"

#include <optional>

namespace {

// A stroke stamps the whole brush at each of its points, so large ones must not stay for long.
constexpr std::size_t GRANDE_BROSSE = 2500;
constexpr int GRANDE_IMAGE = 500'000;

} // namespace

// By plain remainder: the standard distributions differ between libraries, and a seed must replay.
int Utilisateur_au_hasard::Entre(int first, int last)
{
    return first + static_cast<int>(dice() % (last - first + 1));
}

int Utilisateur_au_hasard::Bouton_de_souris()
{
    return Parmi<int>({SDL_BUTTON_LEFT, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT});
}

Point Utilisateur_au_hasard::Dans(Rectangle area)
{
    const auto along = [&](int first, int last) {
        return Une_fois_sur(12) ? Parmi<int>({first, last}) : Entre(first, last);
    };
    return {along(area.X, area.Fin_X() - 1), along(area.Y, area.Fin_Y() - 1)};
}

Point Utilisateur_au_hasard::Pres_de_la_souris()
{
    const Rectangle picture = Dans_la_vue_normale(Zone_image());
    if (Une_fois_sur(6))
        return Dans(Une_fois_sur(2) ? Zone_ecran() : picture);
    const Rectangle around = Elargi({Mouse_X, Mouse_Y, 1, 1}, Parmi<int>({1, 6, 40}));
    const Rectangle reachable = Intersection(around, Zone_ecran());
    return Dans(reachable.Vide() ? Zone_ecran() : reachable);
}

Point Utilisateur_au_hasard::Taille_quelconque()
{
    const auto side = [&] { return Entre(1, Parmi<int>({3, 40, 330, 330, 1300})); };
    return {side(), side()};
}

void Utilisateur_au_hasard::Bouger_ou_cliquer()
{
    switch (Entre(0, 7)) {
    case 0: Enfoncer(Bouton_de_souris(), Entre(0, 2)); break;
    case 1: Relacher(); break;
    case 2: Cliquer_bref(Pres_de_la_souris(), Bouton_de_souris()); break;
    case 3:
    case 4: Deplacer_souris(Pres_de_la_souris()); break;
    default:
        const std::vector<Point> path = {Pres_de_la_souris(), Pres_de_la_souris(),
                                         Pres_de_la_souris()};
        Glisser(path, Bouton_de_souris());
    }
}

// Mostly let go at once, as a hand does. A click key that stays down holds its button until a later
// release of either.
void Utilisateur_au_hasard::Presser_un_raccourci()
{
    const u16 key = ConfigTouche[Entre(0, NB_TOUCHES - 1)].Code_touche;
    Presser(key);
    if (!Une_fois_sur(4))
        Lacher(key);
}

// Loads and saves of either page or the brush, and the page swap between them, are where work
// can be lost, so they come more often than among all the shortcuts.
void Utilisateur_au_hasard::Presser_une_commande_de_fichier()
{
    const u16 command =
        Parmi<u16>({SDLK_F2, SDLK_F3}) | Parmi<u16>({0, 0, TOUCHE_SHIFT, TOUCHE_CTRL});
    const u16 key = Une_fois_sur(4) ? u16{SDLK_TAB} : command;
    Presser(key);
    Lacher(key);
    // One file command often leads to another, before anything is drawn.
    if (file_commands_to_come == 0 && Une_fois_sur(2))
        file_commands_to_come = Entre(1, 3);
}

void Utilisateur_au_hasard::Ecrire()
{
    if (Une_fois_sur(2))
        Taper({Parmi<char>({'0', '1', '2', '5', '9', 'a', 'Z', '.', ' ', '/', '?', '\xE9'})});
    else
        Presser(
            Parmi<u16>({SDLK_RETURN, SDLK_RETURN, SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE,
                        SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT, SDLK_RIGHT, SDLK_HOME, SDLK_END}));
}

void Utilisateur_au_hasard::Viser_un_controle()
{
    std::vector<Rectangle> zones = {{0, 0, Au_sommet(Pile_Fenetre_Largeur), 1}};
    const auto add = [&](auto& lists, int weight) {
        for (const Fiche_controle& control : Au_sommet(lists))
            zones.insert(zones.end(), weight, control.Zone());
    };
    add(Pile_Fenetre_Liste_boutons_normal, 1);
    add(Pile_Fenetre_Liste_boutons_special, 2);
    add(Pile_Fenetre_Liste_boutons_scroller, 2);
    add(Pile_Fenetre_Liste_boutons_palette, 8);

    const Rectangle zone = Fenetre_vers_ecran(Parmi(zones));
    const Point from = Dans(zone);
    const Point to = Une_fois_sur(2) ? Dans(zone) : Pres_de_la_souris();
    if (Une_fois_sur(2))
        Cliquer_bref(from, Bouton_de_souris());
    else
        Glisser({from, to}, Bouton_de_souris());
}

bool Utilisateur_au_hasard::Choisir_un_fichier()
{
    // The file selector's size, which no other window has.
    if (Au_sommet(Pile_Fenetre_Largeur) != LARGEUR_SELECTEUR ||
        Au_sommet(Pile_Fenetre_Hauteur) != HAUTEUR_SELECTEUR)
        return false;
    std::optional<Rectangle> rows;
    for (const Fiche_bouton_special& list : Au_sommet(Pile_Fenetre_Liste_boutons_special))
        if (list.Numero == SELECTEUR_LISTE)
            rows = list.Zone();
    if (rows)
        Cliquer_bref(Dans(Fenetre_vers_ecran(*rows)));
    if (Une_fois_sur(2))
        Presser(SDLK_RETURN);
    return true;
}

void Utilisateur_au_hasard::Agir_dans_une_fenetre()
{
    // A file from the list, as often as anything else that the selector offers.
    if (Une_fois_sur(3) && Choisir_un_fichier())
        return;
    const int choice = Entre(0, 99);
    if (choice < 55)
        Viser_un_controle();
    else if (choice < 65)
        Bouger_ou_cliquer();
    else if (choice < 75)
        Presser(Parmi<u16>({SDLK_RETURN, SDLK_RETURN, SDLK_ESCAPE}));
    else if (choice < 85)
        Presser(Entre(SDLK_UP, SDLK_PAGEDOWN));
    else if (choice < 92)
        Presser(Entre('a', 'z') | Parmi<u16>({0, 0, TOUCHE_SHIFT}));
    else if (choice < 96)
        Presser_un_raccourci();
    else
        Patienter(2000);
}

void Utilisateur_au_hasard::Changer_d_image()
{
    const Point size = Taille_quelconque();
    const int grain = Entre(1, 60);
    Nouvelle_image(size.X, size.Y, [=](int x, int y) { return x / grain * 7 + y / grain * 17; });
    // It comes from no file.
    Laisser_la_page_a_sauver(Principal_Tenue);
}

void Utilisateur_au_hasard::Agir_sur_l_ecran()
{
    // The split bar is dragged as under a window, and no picture can arrive meanwhile.
    const bool idle = Operation_Taille_pile == 0 && Fenetre == 0;
    if (idle && Brosse.size() > GRANDE_BROSSE && Une_fois_sur(3)) {
        const Curseur_masque hidden;
        Remplacer_la_brosse({1, 0, 2, 3, 4, 0}, 3, 2);
    }
    const bool large = Principal_Largeur_image * Principal_Hauteur_image > GRANDE_IMAGE;
    const int choice = Entre(0, 99);
    if (file_commands_to_come > 0) {
        --file_commands_to_come;
        Presser_une_commande_de_fichier();
    } else if (idle && Une_fois_sur(large ? 20 : 150)) {
        Changer_d_image();
    } else if (choice < 20) {
        Presser_un_raccourci();
    } else if (choice < 23) {
        Presser_une_commande_de_fichier();
    } else if (choice < 27 && Menu_visible) {
        const Point button = Centre_du_bouton(Entre(0, NB_BOUTONS - 1));
        Cliquer(button, Bouton_de_souris());
    } else if (choice < 30) {
        Presser(Parmi<u16>({'m', 'd', 'x', 'y', 'n', 'X', '1', '4', '8', '9', SDLK_KP3}));
    } else if (choice < 32) {
        Tenir_modificateurs(Une_fois_sur(3) ? KMOD_LSHIFT : KMOD_NONE);
    } else {
        Bouger_ou_cliquer();
    }
}

void Utilisateur_au_hasard::Agir()
{
    // Mostly small screens, because the checks after each event take time by the pixel.
    if (Une_fois_sur(Largeur_ecran > 500 ? 25 : 250)) {
        const int most = Une_fois_sur(6) ? 1400 : 420;
        const Point size = {Entre(100, most), Entre(100, most * 2 / 3)};
        Redimensionner(size.X, size.Y);
    } else if (Une_fois_sur(1000)) {
        Demander_fermeture();
    } else if (Attend_une_touche()) {
        Ecrire();
    } else if (Fenetre != 0 && Au_sommet(Pile_Nb_boutons_fenetre) != 0) {
        Agir_dans_une_fenetre();
    } else {
        Agir_sur_l_ecran();
    }
}
