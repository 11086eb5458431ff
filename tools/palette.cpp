/*
 * Expands a list of key colours into the full palette, blending the entries between two
 * neighbours. It uses a picture three pixels wide with one row an entry, so its pixels are already
 * the red, green and blue bytes in output order.
 */
#include "palette.hpp"

#include "core/state/palette.hpp"

namespace {

constexpr int NB_COMPOSANTES = 3;

} // namespace

Octets Compiler_palette(const std::filesystem::path& file)
{
    Dessin palette(NB_COMPOSANTES, NB_COULEURS);
    int previous = -1;
    for (const Ligne_de_source& line : Lire_lignes(file)) {
        if (line.Mots.size() <= NB_COMPOSANTES)
            throw Erreur_de_source(line.Origine, "expected 'entry red green blue'");
        const int entry = line.Nombre(0, NB_COULEURS - 1);
        // Rising entries keep span at 1 or more, so the division below is never by zero.
        if (entry <= previous || (previous < 0 && entry != 0))
            throw Erreur_de_source(line.Origine, "the entries must rise from 0");

        const int span = entry - previous;
        for (int component = 0; component < NB_COMPOSANTES; ++component) {
            // Before the first entry, previous is -1 and Lire gives 0 outside the picture; span is
            // then 1 and the colour is taken unchanged.
            const int from = palette.Lire(component, previous);
            const int to = line.Nombre(1 + component, COMPOSANTE_MAX);
            // Adding span / 2 rounds to the nearest value. From 0 to 10 over a span of 4 the steps
            // give 3, 5, 8 and 10, the last being exactly the given colour.
            for (int step = 1; step <= span; ++step)
                palette(component, previous + step) =
                    static_cast<u8>((from * (span - step) + to * step + span / 2) / span);
        }
        previous = entry;
    }
    if (previous != NB_COULEURS - 1)
        throw Erreur_de_source({file.string()}, "the last entry must be 255");
    return palette.Pixels;
}
