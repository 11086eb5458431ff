// A slip in the artwork must stop the build and say where it is.
#include "support/files.hpp"
#include "tools/resource_file.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

namespace {

// One slip: `Avant` becomes `Apres` in `Fichier`, and the message must contain `Raison`.
struct Faute {
    const char* Fichier;
    const char* Avant; // the first occurrence is replaced
    const char* Apres;
    const char* Raison;
    // For faults of a whole file, such as a missing picture, where the message gives no line.
    bool Sans_ligne = false;
};

constexpr bool TOUT_LE_FICHIER = true;

// The line expected is the one where `Avant` starts, so `Avant` must begin on the line that the
// compiler will name, even when the replacement adds rows after it.
constexpr Faute FAUTES[] = {
    {"cursors.txt", "#ooo#---", "#oXo#---", "unknown character 'X'"},
    {"cursors.txt", "#ooo#---", "#ooo#--", "is not 15 pixels wide"},
    {"cursors.txt", "#ooo#---", "#ooo# ---", "5 rows for 4 names"},
    {"cursors.txt", "@ arrow", "@ busy", "'busy' is drawn twice"},
    {"cursors.txt", "@ arrow", "@ pointer", "'arrow' is missing", TOUT_LE_FICHIER},
    {"drives.txt", "network\n", "network\n....... | | | |\n", "7 x 8: 'floppy' must be 7 x 7"},
    {"drives.txt", ": o 15", ": o 256", "'256' is not a number from 0 to 255"},
    {"toolbar.txt", "///", "#//", "diagonal"},
    {"sieves.txt", "halftone\n", "halftone\n| | | | | ........\n", "must divide 16"},
    {"paintbrushes.txt", "; Discs.", "@ extra\n#", "49 pictures, not 48", TOUT_LE_FICHIER},
    {"palette.txt", "63 63 63", "63 64 63", "'64' is not a number from 0 to 63"},
    {"palette.txt", " 25  26", " 16  26", "must rise"},
    {"palette.txt", "255  63 63 63", "", "must be 255", TOUT_LE_FICHIER},
    {"fonts/plain.txt", "@ A ", "@ Alpha ", "'A' is missing", TOUT_LE_FICHIER},
};

TEST(AssetCompiler, RefusesASlipWithItsFileAndLine)
{
    // The slips are made in a copy, and the artwork itself stays as it is.
    const Dossier_temporaire assets;
    std::filesystem::copy(DOSSIER_DES_DESSINS, assets.Chemin(),
                          std::filesystem::copy_options::recursive);
    for (const Faute& slip : FAUTES) {
        SCOPED_TRACE(slip.Raison);
        const std::string file = assets / slip.Fichier;
        const std::string sound = Lire_texte(file);
        const std::size_t at = sound.find(slip.Avant);
        // An entry that no longer matches the artwork stops the test here, before replace is given
        // an invalid position.
        ASSERT_NE(at, std::string::npos);
        Ecrire_texte(file, std::string(sound).replace(at, std::strlen(slip.Avant), slip.Apres));

        const auto line = std::count(sound.data(), &sound[at], '\n') + 1;
        const std::string place = slip.Sans_ligne ? file : file + ":" + std::to_string(line);
        EXPECT_THAT([&] { Compiler_DAT(assets.Chemin()); },
                    testing::ThrowsMessage<Erreur_de_source>(testing::AllOf(
                        testing::StartsWith(place + ": "), testing::HasSubstr(slip.Raison))));
        // Put back, so that the next slip is the only one in the folder.
        Ecrire_texte(file, sound);
    }
}

} // namespace
