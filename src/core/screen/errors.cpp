/*
 * Prints error reports and decides whether the program goes on. A report gives the code and the
 * place of the call, then a text chosen by the code. Erreur_fonction builds on it: the non-fatal
 * code flashes the palette and returns to the caller, and other codes shut SDL down and become the
 * exit status. The command line error also prints the syntax, which reads the list of video modes.
 */
#include "core/screen/errors.hpp"

#include "core/screen/palette_output.hpp"
#include "core/screen/timing.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/config.hpp"
#include "core/state/picture.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DUREE_DU_FLASH = 10; // steps of 10 ms

// ERREUR_NON_FATALE has no text of its own and falls to the empty default, so its report is just
// the code and the place.
std::string Message_d_erreur(int code)
{
    switch (code) {
    case ERREUR_DAT_ABSENT:
        return "Error: File PIMB.DAT is missing!\n"
               "This program cannot run without this file.\n";
    case ERREUR_DAT_CORROMPU:
        return "Error: File PIMB.DAT is corrupt!\n"
               "This program cannot run without a correct version of this file.\n";
    case ERREUR_CFG_ABSENT:
        return "Error: File PIMB.CFG is missing!\n"
               "Please run VOSTEL to create it.\n";
    case ERREUR_CFG_CORROMPU:
        return "Error: File PIMB.CFG is corrupt!\n"
               "Please run VOSTEL to make a valid file.\n";
    case ERREUR_CFG_AUTRE_VERSION:
        return "Error: File PIMB.CFG is from another version of Pimbra.\n"
               "Please run VOSTEL to update this file.\n";
    case ERREUR_MEMOIRE:
        return "Error: Not enough memory!\n\n"
               "You should try removing memory drivers and useless TSRs to free some memory.\n\n"
               "If it still doesn't work, try running PIMB_MEM.BAT if you have got DOS4GW.EXE\n"
               "somewhere on your disk (after having edited the batch file).\n"
               "This also requires 16 free Megabytes on your disk to create the memory cache.\n"
               "This will slow down the program but, at least, you'll get Pimbra running.\n";
    case ERREUR_LIGNE_COMMANDE: return "Error: Invalid parameter or file not found.\n\n";
    case ERREUR_PAS_DE_SOURIS:
        return "Error: No mouse detected!\n"
               "Check if a mouse driver is installed and if your mouse is correctly connected.\n";
    case ERREUR_MODE_VIDEO_INTERDIT:
        return "Error: The requested video mode has been disabled from the resolution menu!\n"
               "If you want to run the program in this mode, you'll have to start it with an\n"
               "enabled mode, then enter the resolution menu and enable the mode you want.\n"
               "Check also if the 'Default_video_mode' parameter in PIMB.INI is correct.\n";
    case ERREUR_SAUVEGARDE_CONFIG:
        return "Error: Write error while saving settings!\n"
               "PIMB.CFG could not be written, and was left as it was.\n";
    case ERREUR_REPERTOIRE_DEPART: return "Error: Directory you ran the program from not found!\n";
    case ERREUR_INI_CORROMPU:
        // Ligne_INI is read at this moment, so it must hold the faulty line before the error is
        // raised.
        return "Error: File PIMB.INI is corrupt!\n"
               "It contains bad values at line " +
               std::to_string(Ligne_INI) +
               ".\n\n"
               "You can re-generate it by deleting the file and running pimbra again.\n";
    case ERREUR_SAUVEGARDE_INI: return "Error: Cannot rewrite file PIMB.INI!\n";
    case ERREUR_INTERNE: return "Error: Sorry! Sorry! Sorry! Please forgive me!\n";
    default: return "";
    }
}

void Flash_rouge()
{
    // Works on a copy in which only red is raised: black turns pure red and white stays white.
    // Principal_Palette itself is untouched, and it is what gets shown afterwards, so colours sent
    // to the display from elsewhere are replaced.
    Fiche_palette reddened = Principal_Palette;
    for (Fiche_couleur& colour : reddened)
        colour.Rouge = COMPOSANTE_MAX;
    Set_palette(reddened);
    Tempo_jauge(DUREE_DU_FLASH);
    Set_palette(Principal_Palette);
}

} // namespace

void Rapporter_erreur(int code, const char* file, int line, const char* function)
{
    std::printf("Code %d\nFile %s\nLine %d\nFunction %s\n", code, file, line, function);
    // The text goes out through fputs, so a percent sign in it would be printed as it is.
    std::fputs(Message_d_erreur(code).c_str(), stdout);
}

void Erreur_fonction(int code, const char* file, int line, const char* function)
{
    // The place is passed on explicitly. Left to its default arguments, Rapporter_erreur would
    // name this function instead of the caller.
    Rapporter_erreur(code, file, line, function);
    if (code == ERREUR_NON_FATALE) {
        Flash_rouge();
        return;
    }
    // The syntax follows the error text and comes before the exit, whose status is then 7, the
    // position of this code in the enumeration.
    if (code == ERREUR_LIGNE_COMMANDE)
        Afficher_syntaxe();
    SDL_Quit();
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not
    // run. Cleanup that must happen on a fatal error cannot rely on them.
    std::exit(code);
}

void Diagnostic(const char* message, int value, const char* file, int line, const char* function)
{
    std::printf("%s %d %s | %s : %d###\n", file, line, function, message, value);
}

void Afficher_syntaxe()
{
    std::fputs("Syntax: PIMB [<arguments>] [<picture>]\n\n"
               "<arguments> can be:]\n"
               "\t/? /h /help        for this help screen\n"
               "\t/mode <videomode>  to set a video mode\n\n"
               "Available video modes:\n\n",
               stdout);
    // The list is empty until Definition_des_modes_video has run. The labels printed are the ones
    // Conversion_argument_mode compares with.
    for (int index = 0; index < Nb_modes_video; ++index)
        std::printf("\t%s\n", Libelle_mode(index).c_str());
}
