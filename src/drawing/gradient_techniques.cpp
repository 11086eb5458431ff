#include "drawing/gradient_techniques.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

// A sieve is a 2 x 2 cell of moves to the previous or the next colour, [y & 1][x & 1].
using Trame_de_degrade = std::array<std::array<int, 2>, 2>;

constexpr Trame_de_degrade MOITIE_PRECEDENTE = {{{-1, 0}, {0, -1}}};
constexpr Trame_de_degrade QUART_PRECEDENT = {{{-1, 0}, {0, 0}}};
constexpr Trame_de_degrade UNIE = {};
constexpr Trame_de_degrade QUART_SUIVANT = {{{0, 0}, {1, 0}}};
constexpr Trame_de_degrade MOITIE_SUIVANTE = {{{0, 1}, {1, 0}}};

// The sieves that a technique lays side by side across one band.
constexpr std::array<Trame_de_degrade, 1> BANDE_UNIE = {UNIE};
constexpr std::array BANDE_SIMPLE = {MOITIE_PRECEDENTE, UNIE, UNIE, MOITIE_SUIVANTE};
constexpr std::array BANDE_ETENDUE = {
    MOITIE_PRECEDENTE, QUART_PRECEDENT, QUART_PRECEDENT, UNIE, UNIE,
    QUART_SUIVANT,     QUART_SUIVANT,   MOITIE_SUIVANTE};

// A mix of this much scatters a pixel over the width of one band.
constexpr int MELANGE_PAR_BANDE = 64;

// The position with its random jitter, on a scale where a band is Degrade_Intervalle_total wide.
i64 Position_melangee(i64 position)
{
    const i64 band = Degrade_Intervalle_total;
    const i64 jitter = std::rand() % Degrade_Melange_aleatoire * band / MELANGE_PAR_BANDE;
    const i64 centre = Degrade_Melange_aleatoire * band / MELANGE_PAR_BANDE / 2;
    return std::max<i64>(position * Degrade_Intervalle_bornes + jitter - centre, 0);
}

template <std::size_t Steps>
void Tracer_point(const std::array<Trame_de_degrade, Steps>& sieves, i64 position, int x, int y)
{
    const u64 step = Steps * Position_melangee(position) / Degrade_Intervalle_total;
    const i64 band = static_cast<i64>(step / Steps) + sieves[step % Steps][y & 1][x & 1];
    const i64 rank = std::clamp<i64>(band, 0, Degrade_Intervalle_bornes - 1);
    const i64 colour =
        Degrade_Inverse ? Degrade_Borne_Superieure - rank : Degrade_Borne_Inferieure + rank;
    Traiter_pixel_de_degrade(x, y, static_cast<u8>(colour));
}

} // namespace

void Degrade_de_base(i64 position, int x, int y)
{
    Tracer_point(BANDE_UNIE, position, x, y);
}

void Degrade_de_trames_simples(i64 position, int x, int y)
{
    Tracer_point(BANDE_SIMPLE, position, x, y);
}

void Degrade_de_trames_etendues(i64 position, int x, int y)
{
    Tracer_point(BANDE_ETENDUE, position, x, y);
}

void Degrade_Charger_infos_du_tableau(int slot)
{
    const Fiche_degrade& gradient = Degrade_Tableau[slot];
    Degrade_Borne_Inferieure = gradient.Borne_inferieure;
    Degrade_Borne_Superieure = gradient.Borne_superieure;
    Degrade_Inverse = gradient.Inverse != 0;
    Degrade_Melange_aleatoire = gradient.Melange_aleatoire + 1;
    Degrade_Intervalle_bornes = std::abs(Degrade_Borne_Superieure - Degrade_Borne_Inferieure) + 1;
    switch (gradient.Technique) {
    case DEGRADE_DE_BASE: Traiter_degrade = Degrade_de_base; break;
    case DEGRADE_DE_TRAMES_SIMPLES: Traiter_degrade = Degrade_de_trames_simples; break;
    case DEGRADE_DE_TRAMES_ETENDUES: Traiter_degrade = Degrade_de_trames_etendues; break;
    default: break;
    }
}
