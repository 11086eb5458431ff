// Remembers the answers of Meilleure_couleur for the effects, which ask at every pixel.
#pragma once

#include "core/ui/nearest_colour.hpp"

// By red, green and blue: 0 until asked, then the colour plus one.
template <typename Value>
using Par_niveau = std::array<Value, COMPOSANTE_MAX + 1>;
inline Par_niveau<Par_niveau<Par_niveau<u16>>> Memoire_des_couleurs{};

// Forgets them if the palette or the excluded colours have changed. Backup calls this, and so every
// stroke begins with it.
void Reviser_memoire_des_couleurs();

// What Meilleure_couleur gave at the last revision.
inline u8 Meilleure_couleur_memorisee(Fiche_couleur wanted)
{
    u16& answer = Memoire_des_couleurs[wanted.Rouge][wanted.Vert][wanted.Bleu];
    if (answer == 0)
        answer = Meilleure_couleur(wanted) + 1;
    return answer - 1;
}
