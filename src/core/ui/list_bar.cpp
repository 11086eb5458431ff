/*
 * Keeps the bar of a scrolling list on an entry; each move computes a target entry and leaves it
 * to Aller_a to set Position and Decalage together.
 */
#include "core/ui/list_bar.hpp"

#include "common/numbers.hpp"
#include "core/view/view_geometry.hpp"

#include <SDL_keysym.h>

int Barre_de_liste::Lignes_remplies() const
{
    return Min(Nb_elements, Nb_visibles);
}

void Barre_de_liste::Aller_a(int entry)
{
    entry = Decalage_borne(entry, 1, Nb_elements);
    // Moves the view just enough to include the entry: with 5 rows and Position 0, entry 7 gives
    // Position 3 and Decalage 4.
    Position = std::clamp(Position, entry - (Nb_visibles - 1), entry);
    Position = Decalage_borne(Position, Nb_visibles, Nb_elements);
    Decalage = entry - Position;
}

void Barre_de_liste::Centrer_sur(int entry)
{
    // Aller_a keeps this Position unless the list's ends forbid it.
    Position = entry - (Nb_visibles - 1) / 2;
    Aller_a(entry);
}

void Barre_de_liste::Select_Page_Up()
{
    Aller_a(Decalage > 0 ? Position : Position - (Nb_visibles - 1));
}

void Barre_de_liste::Select_Page_Down()
{
    const int last_row = Nb_visibles - 1;
    Aller_a((Decalage < last_row ? Position : Selection()) + last_row);
}

bool Barre_de_liste::Traiter_touche(u16 key)
{
    switch (key) {
    case SDLK_UP: Select_Scroll_Up(); break;
    case SDLK_DOWN: Select_Scroll_Down(); break;
    case SDLK_PAGEUP: Select_Page_Up(); break;
    case SDLK_PAGEDOWN: Select_Page_Down(); break;
    case SDLK_HOME: Select_Home(); break;
    case SDLK_END: Select_End(); break;
    default: return false;
    }
    return true;
}
