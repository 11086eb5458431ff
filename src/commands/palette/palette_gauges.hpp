// The red, green and blue gauges of the palette editor. For one colour they show its components;
// for a range, how far all its colours have been moved.
#pragma once

#include "commands/entry_ranges.hpp"
#include "core/state/palette.hpp"
#include "core/ui/control_lists.hpp"

class Jauges_de_palette {
public:
    // Adds them to the top window as its next three controls.
    void Definir();

    // Starts afresh from these colours, as they are now.
    void Afficher_les_jauges(Intervalle selection, const Fiche_palette& palette);

    // Moves all three up by this many positions, each as far as it can go.
    void Monter(int steps);

    // Gives the selected colours what the gauges say, and prints that.
    void Appliquer(Fiche_palette& palette) const;

private:
    void Palette_Modifier_jauge(Fiche_bouton_scroller& gauge, int position) const;
    void Palette_Reafficher_jauges() const;

    std::array<Fiche_bouton_scroller*, 3> gauges{};
    Intervalle range;
    // A range moves from here, so that a component pushed against a limit comes back unharmed.
    Fiche_palette reference{};
};

// Changes the letters above the gauges between R, G, B and H, S, V, and nothing else.
void Basculer_les_lettres_des_jauges();
