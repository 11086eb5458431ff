// Reads each input as pimb.cfg and as pimb.ini.
#include "core/screen/errors.hpp"
#include "settings/cfg_file.hpp"
#include "settings/ini_file.hpp"
#include "support/files.hpp"
#include "unattended.hpp"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Demarrer_sans_utilisateur();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size)
{
    Deposer("pimb.cfg", {data, size});
    Config_par_defaut();
    Charger_CFG(false);
    // A file whose keys cannot be read holds keys that the user may want back, and no save
    // replaces it. Any other is saved whole, and so heals.
    const int result = Charger_CFG(true);
    if (result == SUCCES || result == ERREUR_CFG_CORROMPU || result == ERREUR_CFG_AUTRE_VERSION) {
        const int saved = Sauver_CFG();
        if (saved == SUCCES)
            Exiger(Charger_CFG(true) == SUCCES, "the pimb.cfg that is saved can be read whole");
        else
            Exiger(saved == ERREUR_CFG_CORROMPU &&
                       Lire_fichier(Dans_le_dossier("pimb.cfg")) == Octets(data, data + size),
                   "a pimb.cfg whose keys cannot be read is left as it is");
    }

    Deposer("pimb.ini", {data, size});
    Fiche_config config;
    if (Charger_INI(config) == SUCCES)
        Exiger(Sauver_INI(config) == SUCCES && Charger_INI(config) == SUCCES,
               "the pimb.ini that is saved can be read");
    return 0;
}
