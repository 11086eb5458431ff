/*
 * Lays out a message box, draws it and runs its buttons until one is chosen. The same cutter
 * splits the message, by width, and the button labels, at '\n' only; the number of lines then sets
 * the height and the place of the buttons. All drawing comes before the key loop, since
 * Lire_Touche is what shows it.
 */
#include "keytool/choice_window.hpp"

#include "common/numbers.hpp"

#include <SDL_keysym.h>
#include <algorithm>
#include <limits>
#include <vector>

namespace vostel {
namespace {

constexpr int OMBRE = 5;
constexpr int MARGE = 3;
// From the start of one label to the next, whatever their widths, so a longer label would run into
// its neighbour.
constexpr int PAS_DES_BOUTONS = 50;
constexpr int LARGEUR_BARRE = 15;
constexpr int HAUTEUR_BARRE = 2;

// The text cut at each '\n', and where a line would pass `width`, at its last space that fits.
std::vector<std::string_view> Couper_en_lignes(std::string_view text, int width)
{
    // The lines are views into the text, which must outlive them. Even an empty text gives one
    // line.
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::size_t cut = end;
        while (Largeur_du_texte(text.substr(0, cut)) > width) {
            const std::size_t space = text.rfind(' ', cut - 1);
            // Without a space to break at, the line stays too wide; a cut at 0 would only yield an
            // empty line.
            if (space == std::string_view::npos || space == 0)
                break;
            cut = space;
        }
        lines.push_back(text.substr(0, cut));
        if (cut == text.size())
            return lines;
        // Drops the '\n' or space at the cut too. After a final '\n' this leaves an empty text,
        // which becomes a last, empty line.
        text.remove_prefix(cut + 1);
    }
}

void Ecrire_lignes(Point corner, Point step, const std::vector<std::string_view>& lines)
{
    for (const std::string_view line : lines) {
        Texte(corner, line);
        corner = corner + step;
    }
}

// Returns the corner of the box.
Point Dessiner_boite(int width, int height, Couleur colour)
{
    const Point corner = {(LARGEUR_ECRAN - width) / 2, (HAUTEUR_ECRAN - height) / 2};
    // The shadow goes first, so that the box covers all but its right and bottom edges.
    Cadre({corner.X + OMBRE, corner.Y + OMBRE, width, height}, BLEU_NUIT);
    Cadre({corner.X, corner.Y, width, height}, colour);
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
        // Wraps at both ends: with 3 buttons, Right from 2 gives 0 and Left from 0 gives 2.
        case SDLK_RIGHT: selected = Modulo(selected + 1, count); break;
        case SDLK_LEFT: selected = Modulo(selected - 1, count); break;
        default: break;
        }
        // Wipes the bar at its old place, as the next turn draws it at the new one.
        Cadre(bar, look.Fond);
    }
}

} // namespace

int Fenetre_choix(const Aspect_de_fenetre& look, std::string_view text, std::string_view buttons)
{
    const int width = look.Largeur * INTERLIGNE;
    const std::vector<std::string_view> lines = Couper_en_lignes(text, width - 2 * MARGE);
    const std::vector<std::string_view> labels =
        Couper_en_lignes(buttons, std::numeric_limits<int>::max());
    // Below the text: a blank line, the buttons and their bar, and a margin under it.
    const int height = std::max(look.Hauteur, static_cast<int>(lines.size()) + 5) * INTERLIGNE;
    const Point first_line = Dessiner_boite(width, height, look.Fond) + Point{MARGE, INTERLIGNE};
    Ecrire_lignes(first_line, {0, INTERLIGNE}, lines);
    // With 8 lines the box is 13 lines or 117 pixels high; the labels start 99 below its top and
    // the bar 108.
    const Point first_button =
        first_line + Point{0, (static_cast<int>(lines.size()) + 2) * INTERLIGNE};
    Ecrire_lignes(first_button, {PAS_DES_BOUTONS, 0}, labels);
    return Choisir_un_bouton(look, first_button, static_cast<int>(labels.size()));
}

} // namespace vostel
