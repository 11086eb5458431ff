#include "drawing/colour_memo.hpp"

#include "core/state/picture.hpp"
#include "core/ui/nearest_colour.hpp"

namespace {

constexpr int NIVEAUX = COMPOSANTE_MAX + 1;
constexpr u16 CONNUE = 0x100; // flag above the colour

std::array<u16, static_cast<std::size_t>(NIVEAUX) * NIVEAUX * NIVEAUX> answers{};
Fiche_palette answers_palette{};
Table_de_couleurs answers_exclusions{};

} // namespace

void Reviser_memoire_des_couleurs()
{
    if (answers_palette == Principal_Palette && answers_exclusions == Exclude_color)
        return;
    answers_palette = Principal_Palette;
    answers_exclusions = Exclude_color;
    answers.fill(0);
}

u8 Meilleure_couleur_memorisee(Fiche_couleur wanted)
{
    u16& answer = answers[(wanted.Rouge * NIVEAUX + wanted.Vert) * NIVEAUX + wanted.Bleu];
    if (answer == 0)
        answer = CONNUE | Meilleure_couleur(wanted);
    return static_cast<u8>(answer);
}
