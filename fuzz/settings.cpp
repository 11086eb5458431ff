// Reads each input as pimb.cfg and as pimb.ini.
#include "core/screen/errors.hpp"
#include "settings/cfg_file.hpp"
#include "settings/ini_file.hpp"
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
    // The program goes on with whatever a damaged file has left, and saves that when it ends.
    const int result = Charger_CFG(true);
    if (result == SUCCES || result == ERREUR_CFG_CORROMPU)
        Exiger(Sauver_CFG() == SUCCES && Charger_CFG(true) == SUCCES,
               "the pimb.cfg that is saved can be read");

    Deposer("pimb.ini", {data, size});
    Fiche_config config;
    if (Charger_INI(config) == SUCCES)
        Exiger(Sauver_INI(config) == SUCCES && Charger_INI(config) == SUCCES,
               "the pimb.ini that is saved can be read");
    return 0;
}
