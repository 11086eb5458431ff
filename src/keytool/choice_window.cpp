#include "keytool/choice_window.hpp"

#include "common/numbers.hpp"

#include <SDL_keysym.h>

namespace vostel {
namespace {

constexpr int OMBRE = 5;
constexpr int MARGE = 3;
constexpr int PAS_DES_BOUTONS = 50;
constexpr int LARGEUR_BARRE = 15;
constexpr int HAUTEUR_BARRE = 2;

// Writes each line one step further than the last, and returns their number.
int Ecrire_lignes(Point corner, Point step, std::string_view text)
{
    for (int count = 1;; ++count) {
        const std::size_t end = text.find('\n');
        Texte(corner, text.substr(0, end));
        if (end == std::string_view::npos)
            return count;
        text.remove_prefix(end + 1);
        corner = corner + step;
    }
}

// Returns the corner of the box.
Point Dessiner_boite(const Aspect_de_fenetre& look)
{
    const int width = look.Largeur * INTERLIGNE;
    const int height = look.Hauteur * INTERLIGNE;
    const Point corner = {(LARGEUR_ECRAN - width) / 2, (HAUTEUR_ECRAN - height) / 2};
    Cadre({corner.X + OMBRE, corner.Y + OMBRE, width, height}, BLEU_NUIT);
    Cadre({corner.X, corner.Y, width, height}, look.Fond);
    return corner;
}

int Choisir_un_bouton(const Aspect_de_fenetre& look, Point first_button, int count)
{
    int selected = 0;
    for (;;) {
        const Rectangle bar = {first_button.X + selected * PAS_DES_BOUTONS,
                               first_button.Y + INTERLIGNE, LARGEUR_BARRE, HAUTEUR_BARRE};
        Cadre(bar, look.Barre);
        switch (Lire_Touche()) {
        case SDLK_RETURN: return selected + 1;
        case SDLK_RIGHT: selected = Modulo(selected + 1, count); break;
        case SDLK_LEFT: selected = Modulo(selected - 1, count); break;
        default: break;
        }
        Cadre(bar, look.Fond);
    }
}

} // namespace

int Fenetre_choix(const Aspect_de_fenetre& look, std::string_view text, std::string_view buttons)
{
    const Point first_line = Dessiner_boite(look) + Point{MARGE, INTERLIGNE};
    const int lines = Ecrire_lignes(first_line, {0, INTERLIGNE}, text);
    const Point first_button = first_line + Point{0, (lines + 2) * INTERLIGNE};
    const int count = Ecrire_lignes(first_button, {PAS_DES_BOUTONS, 0}, buttons);
    return Choisir_un_bouton(look, first_button, count);
}

} // namespace vostel
