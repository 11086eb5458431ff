#include "support/scenario.hpp"

#include "common/program_directory.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/drivers.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/graphics.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/status_line.hpp"
#include "core/ui/text.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/ui/toolbar_units.hpp"
#include "core/ui/window.hpp"
#include "core/view/picture_access.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/pages.hpp"
#include "support/screen_reader.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

Point Debut_de_la_ligne_d_etat()
{
    return {18 * Menu_Facteur_X, Menu_Ordonnee_Texte};
}

void Verifier_la_palette()
{
    const SDL_Color* shown = Ecran_SDL->format->palette->colors;
    for (int entry = 0; entry < NB_COULEURS; ++entry) {
        const Fiche_couleur colour = Principal_Palette[entry];
        ASSERT_TRUE(shown[entry].r / 4 == colour.Rouge && shown[entry].g / 4 == colour.Vert &&
                    shown[entry].b / 4 == colour.Bleu)
            << "the screen's colour " << entry << " is not the picture's";
    }
}

void Verifier_qu_il_ne_reste_rien()
{
    const Curseur_masque hidden;
    // Its text depends on where the mouse has been; the file name beside it does not.
    const Rectangle status_line =
        Zone_de_texte(Debut_de_la_ligne_d_etat(), Menu_visible ? LARGEUR_LIGNE_D_ETAT : 0);
    const Octets found = Sauve_fond(Zone_ecran());
    const Octets status = Sauve_fond(status_line);
    const Valeur_temporaire picked(Pipette_Couleur, Pipette_Couleur);
    Afficher_ecran();
    Afficher_menu();
    Restaure_fond(status, status_line);

    const Octets fresh = Sauve_fond(Zone_ecran());
    if (found != fresh) {
        const auto at =
            std::mismatch(found.begin(), found.end(), fresh.begin()).first - found.begin();
        FAIL() << "left over at " << at % Largeur_ecran << ", " << at / Largeur_ecran << ": colour "
               << int{found[at]} << " instead of " << int{fresh[at]};
    }
}

// A redraw cannot show a button left down, since the frames are part of the toolbar picture.
void Verifier_les_boutons()
{
    int tools = 0;
    for (int index = 0; index < NB_BOUTONS; ++index) {
        if (!Bouton[index].Enfonce || index == BOUTON_CHOIX_COULEUR)
            continue;
        tools += Bouton[index].Famille == FAMILLE_BOUTON_OUTIL ? 1 : 0;
        EXPECT_NE(Bouton[index].Famille, FAMILLE_BOUTON_ACTION) << "button " << index << " is down";
    }
    EXPECT_EQ(tools, 1) << "tool buttons are down";
}

// Nor can it show a view that has left the picture, or limits that lag behind the view.
void Verifier_les_vues()
{
    const auto shown = [](Point offset, int width, int height) {
        EXPECT_EQ(offset, (Point{Decalage_borne(offset.X, width, Principal_Largeur_image),
                                 Decalage_borne(offset.Y, height, Principal_Hauteur_image)}));
        return Intersection({offset.X, offset.Y, width, height}, Zone_image());
    };
    EXPECT_EQ(Limites_de_dessin(), shown({Principal_Decalage_X, Principal_Decalage_Y},
                                         Largeur_vue_normale(), Menu_Ordonnee));
    if (Loupe_Mode) {
        EXPECT_EQ(Limites_de_dessin_zoom(),
                  shown({Loupe_Decalage_X, Loupe_Decalage_Y}, Loupe_Largeur, Loupe_Hauteur));
    }
    EXPECT_EQ(Pixel_Preview, Loupe_Mode ? Pixel_Preview_Loupe : Pixel_Preview_Normal);
    EXPECT_EQ(Plage_Preview, Loupe_Mode ? Plage_Preview_Loupe : Plage_Preview_Normal);
}

void Verifier_l_ecran()
{
    if (const auto pixel = Pixel_non_flushe()) {
        ADD_FAILURE() << "unflushed at " << pixel->X << ", " << pixel->Y;
        UpdateRect(Zone_ecran());
    }
    // A text entry keeps the cursor hidden.
    EXPECT_TRUE(Masquages_du_curseur == 0 || Attend_une_touche())
        << "the cursor is hidden " << Masquages_du_curseur << " times";
    if (Fenetre == 0 && Operation_Taille_pile == 0) {
        const Flushs_non_comptes not_the_programs;
        Verifier_la_palette();
        Verifier_les_boutons();
        Verifier_les_vues();
        Verifier_qu_il_ne_reste_rien();
    }
}

Rectangle Zone_du_controle(int control)
{
    std::optional<Rectangle> found;
    const auto search = [&](auto& lists) {
        for (const Fiche_controle& candidate : Au_sommet(lists))
            if (candidate.Numero == control)
                found = candidate.Zone();
    };
    search(Pile_Fenetre_Liste_boutons_normal);
    search(Pile_Fenetre_Liste_boutons_special);
    search(Pile_Fenetre_Liste_boutons_scroller);
    return found.value();
}

Point Centre_dans_fenetre(Rectangle units)
{
    return Dans_fenetre(units.X + units.Largeur / 2, units.Y + units.Hauteur / 2);
}

} // namespace

Scenario_manuel::Scenario_manuel()
{
    const std::string resources = Lire_texte(Fichier_construit("pimb.dat"));
    Ecrire_texte(program_folder / "pimb.dat", resources);
    Ecrire_texte(program_folder / "pimb.ini", resources.substr(DEBUT_MODELE_INI));
    Regler("Opening_message", "no");
    Repertoire_du_programme = program_folder.Chemin();
    std::filesystem::current_path(work_folder.Chemin());
    if (const char* home = std::getenv("HOME"))
        previous_home = home;
    setenv("HOME", work_folder.Chemin().c_str(), 1);
}

Scenario_manuel::~Scenario_manuel()
{
    std::error_code removed;
    std::filesystem::current_path(previous_directory, removed);
    if (previous_home)
        setenv("HOME", previous_home->c_str(), 1);
    else
        unsetenv("HOME");
}

void Scenario_manuel::TearDown()
{
    Arreter_programme();
}

void Scenario_manuel::Regler(const std::string& key, const std::string& value)
{
    std::string text = Lire_texte(program_folder / "pimb.ini");
    std::size_t equals = 0;
    for (std::size_t at = 0; equals == 0 || text.at(equals) != '='; at = equals) {
        at = text.find(key, at);
        ASSERT_NE(at, std::string::npos) << "no key " << key;
        equals = text.find_first_not_of(' ', at + key.size());
    }
    text.replace(equals + 1, text.find('\n', equals) - equals - 1, ' ' + value);
    Ecrire_texte(program_folder / "pimb.ini", text);
}

void Scenario_manuel::Demarrer(const Arguments& arguments)
{
    Demarrer_avec([=] { return Executer_pimbra(arguments); });
}

void Scenario_manuel::Demarrer_avec(std::function<int()> program, std::function<void()> check)
{
    Lancer_programme(std::move(program), [check = std::move(check)] {
        Verifier_l_ecran();
        if (check)
            check();
    });
    std::srand(1);
}

Point Centre_du_bouton(int button)
{
    const Fiche_bouton& row = Bouton[button];
    const int quarters = row.Forme == FORME_BOUTON_TRIANGLE_HAUT_GAUCHE  ? 1
                         : row.Forme == FORME_BOUTON_TRIANGLE_BAS_DROITE ? 3
                                                                         : 2;
    return Menu_vers_ecran({row.Pos_X + row.Largeur * quarters / 4,
                            row.Pos_Y + row.Hauteur * quarters / 4, 1, 1})
        .Coin();
}

void Cliquer_bouton(int button, int mouse_button)
{
    Cliquer(Centre_du_bouton(button), mouse_button);
}

std::string Ligne_d_etat()
{
    return Lire_a_l_ecran(Debut_de_la_ligne_d_etat(), LARGEUR_LIGNE_D_ETAT);
}

std::string Titre_de_la_fenetre()
{
    return Texte_centre_dans_fenetre(3);
}

std::string Texte_centre_dans_fenetre(int y)
{
    if (Fenetre == 0)
        return "";
    // Where the cells of a centred text begin depends on whether its length is even.
    const int width = Au_sommet(Pile_Fenetre_Largeur);
    const int longest = (width - 4) / COTE_GLYPHE;
    for (const int length : {longest, longest - 1}) {
        const std::string line = Texte_dans_fenetre((width - length * COTE_GLYPHE) / 2, y, length);
        if (line.find(ILLISIBLE) == std::string::npos) {
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos)
                return "";
            return line.substr(first, line.find_last_not_of(' ') + 1 - first);
        }
    }
    return {ILLISIBLE};
}

std::string Texte_dans_fenetre(int x, int y, int length)
{
    return Lire_a_l_ecran(Dans_fenetre(x, y), length);
}

Point Dans_fenetre(int x, int y)
{
    return Fenetre_vers_ecran({x, y, 1, 1}).Coin();
}

Point Centre_du_controle(int control)
{
    return Centre_dans_fenetre(Zone_du_controle(control));
}

void Cliquer_controle(int control, int mouse_button)
{
    Cliquer_bref(Centre_du_controle(control), mouse_button);
}

Point Case_de_couleur(int colour)
{
    return Centre_dans_fenetre(Case_de_palette(Derniere_palette(), colour));
}

void Cliquer_couleur(int colour, int mouse_button)
{
    Cliquer(Case_de_couleur(colour), mouse_button);
}

void Remplir_champ(int control, const std::string& text)
{
    Cliquer_controle(control);
    ASSERT_TRUE(Attend_une_touche()) << "control " << control << " is no text field";
    // As a hand would, from where the field puts the cursor; one more than the longest name.
    Envoyer(std::vector<SDL_Event>(UINT8_MAX + 1, Evenement_touche(SDLK_BACKSPACE)));
    Taper(text);
    Presser(SDLK_RETURN);
}

void Nouvelle_image(int width, int height, const Peintre& colour_at)
{
    const Curseur_masque hidden;
    ASSERT_TRUE(Backup_avec_nouvelles_dimensions(true, width, height));
    for (int y = 0; colour_at && y < height; ++y)
        for (int x = 0; x < width; ++x)
            Pixel_dans_ecran_courant(x, y, colour_at(x, y));
    Principal_Tenue = Tenue_de_page::VIERGE;
    Tout_reafficher();
}

Octets Pixels_de_l_image()
{
    return Principal_Backups.Pages.front().Image;
}

int Compter_pixels(u8 colour)
{
    const Octets& pixels = Principal_Backups.Pages.front().Image;
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

Dessin Dessin_de(Rectangle area)
{
    constexpr std::string_view symbols = ".123456789ABCDE#?";
    Dessin rows(area.Hauteur);
    for (int y = 0; y < area.Hauteur; ++y)
        for (int x = 0; x < area.Largeur; ++x)
            rows[y] += symbols[std::min<int>(Couleur_de_l_image(area.Coin() + Point{x, y}), 16)];
    return rows;
}

void Allumer_la_loupe(Point corner)
{
    const Curseur_masque hidden;
    Loupe_Mode = true;
    Loupe_Decalage_X = corner.X;
    Loupe_Decalage_Y = corner.Y;
    Recadrer_les_vues();
    Tout_reafficher();
}

Point Dans_la_loupe(Point picture)
{
    return Dans_la_vue_zoomee({picture.X, picture.Y, 1, 1}).Coin();
}
