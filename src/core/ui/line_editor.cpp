/*
 * Holds the state of an edited line and works out what its field shows, without drawing.
 * Traiter_touche turns a key into a change of text and cursor; one-cell moves go through
 * Placer_le_curseur, which scrolls first_shown by at most one, while Home and End set the view
 * directly. Partie_visible only reads that state.
 */
#include "core/ui/line_editor.hpp"

#include "common/numbers.hpp"
#include "core/ui/text.hpp"

#include <SDL_keysym.h>
#include <cstdlib>
#include <utility>

namespace {

constexpr int LONGUEUR_MAX_NOM_DE_FICHIER = 255;

bool Est_imprimable(int character)
{
    return character >= ' ' && character <= 0xFF;
}

} // namespace

bool CaractereValide(int character)
{
    constexpr std::string_view reserved = "/|?*<>:\\";
    // The range test comes first, so a key code above 0xFF is refused before the cast could cut it
    // down to an ordinary character.
    return Est_imprimable(character) &&
           reserved.find(static_cast<char>(character)) == std::string_view::npos;
}

Ligne_en_edition::Ligne_en_edition(std::string initial, int field_width, Type_de_saisie field_kind)
    : text(std::move(initial)), width(field_width), kind(field_kind),
      max_length(kind == SAISIE_NOM_FICHIER ? LONGUEUR_MAX_NOM_DE_FICHIER : width)
{
    // Rewrites the number in plain form: "007" becomes "7", and an empty text becomes "0".
    if (kind == SAISIE_NOMBRE)
        text = std::to_string(std::strtoul(text.c_str(), nullptr, 10));
    Aller_a_la_fin();
}

void Ligne_en_edition::Traiter_touche(u16 key)
{
    switch (key) {
    case SDLK_DELETE:
        text.erase(Case_du_curseur(), 1);
        cursor = Min(cursor, Longueur());
        break;
    case SDLK_BACKSPACE:
        if (cursor > 0) {
            Placer_le_curseur(cursor - 1);
            text.erase(cursor, 1);
        }
        break;
    case SDLK_LEFT:
        // Counts from the cell, not from cursor: with 8 characters in a full field of 8, cursor is
        // 8 but its cell is 7, so one press must lead to 6 to be seen.
        if (Case_du_curseur() > 0)
            Placer_le_curseur(Case_du_curseur() - 1);
        break;
    case SDLK_RIGHT:
        if (cursor < Min(Longueur(), max_length - 1))
            Placer_le_curseur(cursor + 1);
        break;
    case SDLK_HOME: cursor = first_shown = 0; break;
    case SDLK_END: Aller_a_la_fin(); break;
    default:
        if (Longueur() < max_length && Accepte(key)) {
            text.insert(cursor, 1, static_cast<char>(key));
            Placer_le_curseur(cursor + 1);
        }
    }
}

std::string Ligne_en_edition::Partie_visible() const
{
    std::string shown = text.substr(first_shown, width);
    shown.resize(width, ' ');
    if (first_shown > 0)
        shown.front() = GLYPHE_SUITE_A_GAUCHE;
    if (first_shown + width < Longueur())
        shown.back() = GLYPHE_SUITE_A_DROITE;
    return shown;
}

bool Ligne_en_edition::Accepte(u16 key) const
{
    switch (kind) {
    case SAISIE_NOMBRE: return key >= '0' && key <= '9';
    case SAISIE_NOM_FICHIER: return CaractereValide(key);
    default: return Est_imprimable(key);
    }
}

// The view follows the cursor's cell one place at a time, keeping the marks of hidden text off it.
void Ligne_en_edition::Placer_le_curseur(int position)
{
    const int before = Case_du_curseur();
    cursor = position;
    if (Case_du_curseur() > before) {
        // With width 10, 25 characters and first_shown 0, moving to cell 9 would land under the
        // right mark, so the view starts at 1 and the cursor stays in column 8.
        const bool on_the_mark =
            Colonne_du_curseur() == width - 1 && first_shown + width < Longueur();
        if (on_the_mark || Colonne_du_curseur() >= width)
            ++first_shown;
    } else if (Case_du_curseur() < before && first_shown > 0 && Case_du_curseur() <= first_shown) {
        --first_shown;
    }
}

void Ligne_en_edition::Aller_a_la_fin()
{
    cursor = Longueur();
    if (Colonne_du_curseur() >= width)
        first_shown = Case_du_curseur() - width + 1;
}
