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
    Position = std::clamp(Position, entry - (Nb_visibles - 1), entry);
    Position = Decalage_borne(Position, Nb_visibles, Nb_elements);
    Decalage = entry - Position;
}

void Barre_de_liste::Centrer_sur(int entry)
{
    Position = entry - (Nb_visibles - 1) / 2;
    Aller_a(entry);
}

bool Barre_de_liste::Traiter_touche(u16 key)
{
    const int last_row = Nb_visibles - 1;
    switch (key) {
    case SDLK_UP: Aller_a(Selection() - 1); break;
    case SDLK_DOWN: Aller_a(Selection() + 1); break;
    case SDLK_PAGEUP: Aller_a(Decalage > 0 ? Position : Position - last_row); break;
    case SDLK_PAGEDOWN: Aller_a((Decalage < last_row ? Position : Selection()) + last_row); break;
    case SDLK_HOME: Aller_a(0); break;
    case SDLK_END: Aller_a(Nb_elements - 1); break;
    default: return false;
    }
    return true;
}
