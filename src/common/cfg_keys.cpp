#include "common/cfg_keys.hpp"

#include "common/key_codes.hpp"

#include <algorithm>
#include <vector>

namespace {

// How far a record lies from the place where every writer puts the record of its command. A record
// without the writers' filler keeps no step, and one that names no command tells none.
constexpr int SANS_PAS = NB_TOUCHES * 2;
constexpr int PAS_MUET = NB_TOUCHES * 2 + 1;

int Pas_de_la_fiche(u16 command, u16 filler, int record)
{
    if (filler != RESERVE_FICHE_TOUCHE_CFG)
        return SANS_PAS;
    const int index = Indice_de_commande(command);
    return index < 0 ? PAS_MUET : record - index;
}

// Bytes inserted or removed move every record after them: by whole records, each lies as many
// places away from its own; by any other count, none keeps the writers' filler. The record where
// the bytes are is mixed with bytes that were never its own, and may name a command with any key;
// the records on its two sides then keep no common step. A record is sure only where they do, and
// where it has the writers' filler itself. The chunk's start is in its place; its end is where the
// walk went on right after it.
std::vector<bool> Fiches_sures(const std::vector<int>& steps, bool end_in_place)
{
    const int count = static_cast<int>(steps.size());
    const auto step = [&](int record) {
        return record < 0 ? 0 : record < count ? steps[record] : end_in_place ? 0 : SANS_PAS;
    };
    std::vector<bool> sure(steps.size());
    for (int record = 0; record < count; ++record) {
        int before = record - 1;
        while (step(before) == PAS_MUET)
            --before;
        int after = record + 1;
        while (step(after) == PAS_MUET)
            ++after;
        sure[record] =
            steps[record] != SANS_PAS && step(before) == step(after) && step(before) != SANS_PAS;
    }
    return sure;
}

} // namespace

std::optional<Touches_lues> Lire_les_touches_du_CFG(std::span<const u8> data,
                                                    const Version_CFG& version, Touches_CFG& keys,
                                                    Commande_inconnue unknown, bool end_in_place)
{
    const auto word = [&](std::size_t offset) -> u16 {
        return data[offset] | data[offset + 1] << 8;
    };
    const int count = static_cast<int>(data.size() / TAILLE_FICHE_TOUCHE_CFG);
    std::vector<int> steps(count);
    for (int record = 0; record < count; ++record)
        steps[record] = Pas_de_la_fiche(word(record * TAILLE_FICHE_TOUCHE_CFG),
                                        word(record * TAILLE_FICHE_TOUCHE_CFG + 4), record);
    const std::vector<bool> sure = Fiches_sures(steps, end_in_place);
    Touches_CFG read = keys;
    std::array<bool, NB_TOUCHES> given{};
    int skipped = 0;
    for (int record = 0; record < count; ++record) {
        const std::size_t at = record * TAILLE_FICHE_TOUCHE_CFG;
        const int index = Indice_de_commande(word(at));
        if ((index < 0 || !sure[record]) && unknown == Commande_inconnue::REFUSE_LE_CHUNK)
            return std::nullopt;
        if (index < 0 || !sure[record]) {
            ++skipped;
            continue;
        }
        // The mark of a removed key is also the code of a real one, on some keyboards. An old code
        // that has no equivalent becomes no key, and no key, like the mark that Pimbra gives a
        // command without one, is a removed one.
        u16 code = word(at + 2);
        if (code != TOUCHE_SUPPRIMEE && Version_a_scancodes(version))
            code = Touche_pour_scancode(code);
        read[index] = code == 0 || code == SANS_RACCOURCI ? TOUCHE_SUPPRIMEE : code;
        given[index] = true;
    }
    keys = read;
    return Touches_lues{static_cast<int>(std::ranges::count(given, true)), skipped};
}
