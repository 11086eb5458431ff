/*
 * Runs the tool from its first checks to its exit status. Programme tests the directory, loads the
 * font and opens the window, and reports a failure of these on stdout, as there is no window yet
 * to show it in. Modifier_les_touches then loads the keys and hands control to Setup. A signal
 * arrives as an Arret_par_signal exception and becomes the exit status.
 */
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
#include <string>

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

// The parts may view temporaries, such as the result of std::to_string: these live until the call
// ends, and the text has copied them by then.
void Ajouter(std::string& text, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view part : parts)
        text += part;
}

// What the reading found, and what a save will do. Fenetre_choix breaks the lines.
std::string Avis_sur_le_fichier(const Lecture_du_fichier& read)
{
    std::string notice;
    switch (read.En_tete) {
    case En_tete_CFG::BON: notice = "pimb.cfg is damaged."; break;
    case En_tete_CFG::AUTRE_VERSION: notice = "pimb.cfg is from another version."; break;
    case En_tete_CFG::ABIME: notice = "The header of pimb.cfg is damaged."; break;
    }
    // The order of the tests matters: without the chunk, the count of keys says nothing, and 0
    // must be caught before the general "some of its keys" case.
    if (!read.Chunk_trouve)
        notice += "\nNothing in it could be read: the keys are the defaults.";
    else if (read.Touches_lues == 0)
        notice += "\nNone of its keys could be read: they are the defaults.";
    else if (read.Touches_lues < NB_TOUCHES)
        Ajouter(notice, {"\n", std::to_string(read.Touches_lues), " of its ",
                         std::to_string(NB_TOUCHES), " keys could be read.",
                         read.Touches_lues == NB_TOUCHES - 1 ? "\nThe other is the default."
                                                             : "\nThe others are the defaults."});
    else
        Ajouter(notice, {"\nAll ", std::to_string(NB_TOUCHES), " of its keys could be read."});
    if (!read.Reglages_perdus.empty()) {
        notice += "\nThese settings could not be read, and a save puts them at their defaults:";
        // The first name follows the colon after a space, the later ones a comma: ": A, B, C.".
        for (std::size_t index = 0; index < read.Reglages_perdus.size(); ++index)
            Ajouter(notice, {index == 0 ? " " : ", ", read.Reglages_perdus[index]});
        notice += ".";
    }
    notice += read.En_tete == En_tete_CFG::BON ? "\nA save mends the file."
                                               : "\nA save writes it in this version.";
    return notice;
}

// False once a failure has been shown.
bool Initialiser_config()
{
    // Must precede the reading, since it resets every key: whatever the file does not supply then
    // stays at its default.
    Initialiser_liste();
    const auto failure = Interpretation_du_fichier_config();
    if (failure)
        Signaler(*failure);
    else if (Fichier_config_endommage())
        Signaler(Avis_sur_le_fichier(Fichier_config_lu()));
    // A damaged file still counts as success: the user has been told and may go on editing.
    return !failure;
}

// After a failed save the keys are still there, to save again or to leave.
int Modifier_les_touches()
{
    Dessiner_ecran_principal();
    if (!Initialiser_config())
        return EXIT_FAILURE;
    // A save is tried only on ENREGISTRER. If it fails, the message is shown and Setup runs again
    // on the same keys; a save that works, or another answer, ends the loop.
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
    // Declared outside the try block, so it is destroyed when Programme returns, before main
    // raises the signal again.
    const Affichage display(std::move(*font));
    if (!Affichage::Ouvert()) {
        std::printf("The window cannot be opened: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    try {
        return Modifier_les_touches();
    } catch (const Arret_par_signal&) {
        // SIGINT, which is 2, gives 130.
        return STATUT_APRES_SIGNAL + Signal_d_arret();
    }
}

} // namespace vostel
