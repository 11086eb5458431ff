#include "keytool/program.hpp"

#include "keytool/cfg_file.hpp"
#include "keytool/choice_window.hpp"
#include "keytool/display.hpp"
#include "keytool/editor.hpp"
#include "keytool/key_list.hpp"
#include "keytool/list_screen.hpp"

#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>

namespace vostel {
namespace {

constexpr const char* FICHIER_DE_LA_FONTE = "8pxfont.png";
constexpr int STATUT_APRES_SIGNAL = 128; // plus the signal, as a shell reports a program it ended

constexpr const char* MESSAGE_LECTURE_SEULE =
    "vostel must not be run from a read-only drive: it has to write pimb.cfg.\n"
    "The current directory cannot be written to, most likely because it is\n"
    "on a CD-ROM or on a write-protected floppy disk.\n"
    "Copy the program's files to a hard disk, or unprotect the floppy,\n"
    "and run vostel again.\n";

void Signaler(std::string_view failure)
{
    Fenetre_choix(FENETRE_ORDINAIRE, failure, "Ok");
}

// False once a failure has been shown.
bool Initialiser_config()
{
    Initialiser_liste();
    const auto failure = Interpretation_du_fichier_config();
    if (failure)
        Signaler(*failure);
    else if (Fichier_config_endommage())
        Signaler("pimb.cfg is damaged. The keys that could\n"
                 "be read are shown; a save mends the file.");
    return !failure;
}

// After a failed save the keys are still there, to save again or to leave.
int Modifier_les_touches()
{
    Dessiner_ecran_principal();
    if (!Initialiser_config())
        return EXIT_FAILURE;
    while (Setup() == ENREGISTRER && !Enregistrer_config())
        Signaler("Error while writing pimb.cfg.\nThe file is unchanged: your new keys\n"
                 "have not been saved.");
    return EXIT_SUCCESS;
}

} // namespace

int Programme()
{
    if (!Verifier_ecriture_possible()) {
        std::fputs(MESSAGE_LECTURE_SEULE, stdout);
        return EXIT_FAILURE;
    }
    auto font = Fonte_bitmap_Initialiser(Surface(IMG_Load(FICHIER_DE_LA_FONTE)));
    if (!font) {
        std::printf("The font %s is missing from the current directory, or damaged.\n",
                    FICHIER_DE_LA_FONTE);
        return EXIT_FAILURE;
    }
    const Affichage display(std::move(*font));
    if (!Affichage::Ouvert()) {
        std::printf("The window cannot be opened: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    try {
        return Modifier_les_touches();
    } catch (const Arret_par_signal&) {
        return STATUT_APRES_SIGNAL + Signal_d_arret();
    }
}

} // namespace vostel
