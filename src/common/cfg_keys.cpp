#include "common/cfg_keys.hpp"

#include "common/key_codes.hpp"

#include <algorithm>

std::optional<Touches_lues> Lire_les_touches_du_CFG(std::span<const u8> data,
                                                    const Version_CFG& version, Touches_CFG& keys,
                                                    Commande_inconnue unknown)
{
    const auto word = [&](std::size_t offset) -> u16 {
        return data[offset] | data[offset + 1] << 8;
    };
    Touches_CFG read = keys;
    std::array<bool, NB_TOUCHES> given{};
    int skipped = 0;
    for (std::size_t record = 0; data.size() - record >= TAILLE_FICHE_TOUCHE_CFG;
         record += TAILLE_FICHE_TOUCHE_CFG) {
        const int index = Indice_de_commande(word(record));
        if (index < 0 && unknown == Commande_inconnue::REFUSE_LE_CHUNK)
            return std::nullopt;
        if (index < 0) {
            ++skipped;
            continue;
        }
        // The mark of a removed key is also the code of a real one, on some keyboards. An old code
        // that has no equivalent becomes no key, and no key, like the mark that Pimbra gives a
        // command without one, is a removed one.
        u16 code = word(record + 2);
        if (code != TOUCHE_SUPPRIMEE && Version_a_scancodes(version))
            code = Touche_pour_scancode(code);
        read[index] = code == 0 || code == SANS_RACCOURCI ? TOUCHE_SUPPRIMEE : code;
        given[index] = true;
    }
    keys = read;
    return Touches_lues{static_cast<int>(std::ranges::count(given, true)), skipped};
}
