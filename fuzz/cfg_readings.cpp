#include "cfg_readings.hpp"

#include "common/cfg_map.hpp"
#include "settings/cfg_file.hpp"
#include "unattended.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void Demarrer_les_deux_programmes()
{
    Demarrer_sans_utilisateur();
    Modes_de_depart = Mode_video;
    // vostel works on the pimb.cfg of the current directory, and says on standard output where
    // each chunk lies.
    std::filesystem::current_path(Dans_le_dossier("."));
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
}

Lecture_de_pimbra Lire_dans_pimbra()
{
    Mode_video = Modes_de_depart;
    Config_par_defaut();
    const int result = Charger_CFG(true);
    return {result, CFG_a_laisser_tel_quel(), Reglages_par_defaut_du_CFG(), {}};
}

void Exiger_les_reglages_portes_par_vostel(std::span<const u8> file,
                                           const Lecture_de_pimbra& before,
                                           const Lecture_de_pimbra& after)
{
    // Behind a header that Pimbra refuses, vostel carries what it can read, which Pimbra did not.
    if (Reperer_les_chunks(file).En_tete != En_tete_CFG::BON)
        return;
    for (u8 chunk = CHUNK_MODES_VIDEO; chunk < NB_CHUNKS; ++chunk)
        Exiger(after.Valeurs.Memes(before.Valeurs, chunk),
               "vostel carries the settings that Pimbra read, and no others");
}
