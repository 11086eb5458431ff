// Reads each input as pimb.cfg, in Pimbra and in vostel, and as pimb.ini.
#include "cfg_readings.hpp"
#include "common/cfg_map.hpp"
#include "core/screen/errors.hpp"
#include "keytool/cfg_file.hpp"
#include "keytool/key_list.hpp"
#include "settings/cfg_file.hpp"
#include "settings/ini_file.hpp"
#include "support/cfg_settings.hpp"
#include "support/files.hpp"
#include "unattended.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// Whether vostel could read the file, and then its keys and whether it found it damaged.
struct Lecture_de_vostel {
    bool Lu = false;
    std::array<u16, NB_TOUCHES> Cles{};
    bool Endommage = false;
};

Lecture_de_vostel Lire_dans_vostel()
{
    vostel::Initialiser_liste();
    const bool read = !vostel::Interpretation_du_fichier_config();
    return {read, vostel::Code_touche, vostel::Fichier_config_endommage()};
}

void Verifier_le_CFG(std::span<const u8> data)
{
    // The settings window's reload, over ratings that the user has changed since the start.
    Deposer(CFG, data);
    for (int index = MODE_FENETRE + 1; index < Nb_modes_video; ++index)
        if ((Mode_video[index].Etat & ETAT_MODE_FIXE) == 0)
            Mode_video[index].Etat = ETAT_MODE_IMPARFAIT;
    const int reload = Charger_CFG(false);
    const Reglages_du_CFG reloaded;

    Mode_video = Modes_de_depart;
    Config_par_defaut();
    const Reglages_du_CFG defaults;
    const Lecture_de_pimbra pimbra = Lire_dans_pimbra();
    Exiger(reload != SUCCES || reloaded.Memes(pimbra.Valeurs, CHUNK_MODES_VIDEO),
           "a reload that reads the file gives the ratings of a fresh start");
    for (u8 chunk = CHUNK_MODES_VIDEO; chunk < NB_CHUNKS; ++chunk)
        if (std::ranges::count(pimbra.Noms, NOMS_DES_CHUNKS[chunk]) != 0)
            Exiger(pimbra.Valeurs.Memes(defaults, chunk), "a setting not read is its default");
    if (pimbra.Laisse)
        Exiger(pimbra.Valeurs.keys == defaults.keys, "keys not read are the defaults");

    // vostel refuses a file that is too short to hold a header, which Pimbra takes as missing.
    const Lecture_de_vostel vostel = Lire_dans_vostel();
    const bool for_vostel = data.size() >= TAILLE_EN_TETE_CFG;
    Exiger(vostel.Lu == for_vostel, "vostel reads what holds a header");
    // Where Pimbra refuses the keys, vostel keeps those that it can read.
    if (for_vostel) {
        Exiger(pimbra.Laisse || vostel.Cles == pimbra.Valeurs.keys,
               "vostel reads the keys that Pimbra reads");
        Exiger(pimbra.Resultat != SUCCES || !vostel.Endommage,
               "vostel finds whole what Pimbra finds whole");
        Exiger(!pimbra.Laisse || vostel.Endommage,
               "vostel finds damaged what costs Pimbra its keys");
    }

    // Pimbra's save reads the keys again, as they are in the file now, and those are the ones that
    // it read at start-up. A file whose keys cannot be read holds keys that the user may want
    // back, and no save replaces it. Any other is saved whole, and so heals.
    const int saved = Sauver_CFG();
    if (pimbra.Laisse) {
        Exiger(saved == ERREUR_CFG_CORROMPU &&
                   Lire_fichier(Dans_le_dossier(CFG)) == Octets(data.begin(), data.end()),
               "a pimb.cfg whose keys cannot be read is left as it is");
    } else {
        Exiger(saved == SUCCES, "a pimb.cfg whose keys were read is saved");
        const Lecture_de_pimbra again = Lire_dans_pimbra();
        Exiger(again.Resultat == SUCCES && again.Valeurs == pimbra.Valeurs,
               "the pimb.cfg that Pimbra saves reads back whole with the same settings");
        const Lecture_de_vostel in_vostel = Lire_dans_vostel();
        Exiger(in_vostel.Lu && !in_vostel.Endommage && in_vostel.Cles == pimbra.Valeurs.keys,
               "the pimb.cfg that Pimbra saves is whole to vostel");
    }

    // vostel's save carries over the chunks that both programs read, and mends any damage. Behind
    // a header that Pimbra does not trust, vostel reads chunks that Pimbra did not.
    if (!for_vostel)
        return;
    Deposer(CFG, data);
    Lire_dans_vostel();
    Exiger(vostel::Enregistrer_config(), "vostel saves");
    const Lecture_de_pimbra after_vostel = Lire_dans_pimbra();
    Exiger(!after_vostel.Laisse && after_vostel.Valeurs.keys == vostel.Cles,
           "the pimb.cfg that vostel saves gives Pimbra vostel's keys");
    Exiger_les_reglages_portes_par_vostel(data, pimbra, after_vostel);
    const Lecture_de_vostel vostel_again = Lire_dans_vostel();
    Exiger(vostel_again.Lu && !vostel_again.Endommage && vostel_again.Cles == vostel.Cles,
           "the pimb.cfg that vostel saves is whole to vostel");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Demarrer_les_deux_programmes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size)
{
    Verifier_le_CFG({data, size});

    Deposer("pimb.ini", {data, size});
    Fiche_config config;
    if (Charger_INI(config) == SUCCES)
        Exiger(Sauver_INI(config) == SUCCES && Charger_INI(config) == SUCCES,
               "the pimb.ini that is saved can be read");
    return 0;
}
