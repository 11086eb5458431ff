// The program's one error report.
#pragma once

// The exit status of each fatal error, and the results of the settings readers and writers.
enum : int {
    ERREUR_NON_FATALE,
    ERREUR_DAT_ABSENT,
    ERREUR_DAT_CORROMPU,
    ERREUR_CFG_ABSENT,
    ERREUR_CFG_CORROMPU,
    ERREUR_CFG_AUTRE_VERSION,
    ERREUR_MEMOIRE,
    ERREUR_LIGNE_COMMANDE,
    ERREUR_PAS_DE_SOURIS,
    ERREUR_MODE_VIDEO_INTERDIT,
    ERREUR_SAUVEGARDE_CONFIG,
    ERREUR_REPERTOIRE_DEPART,
    ERREUR_INI_CORROMPU,
    ERREUR_SAUVEGARDE_INI,
    ERREUR_INTERNE
};

// The result of a settings reader or writer that succeeded.
constexpr int SUCCES = 0;

// Prints the code and the place of the call. ERREUR_NON_FATALE then flashes the screen red and
// returns; any other code prints its message and ends the program with that status.
void Erreur_fonction(int code, const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                     const char* function = __builtin_FUNCTION());

// Prints the report that Erreur_fonction prints, and returns: for a failure that is followed by
// another one, which ends the program.
void Rapporter_erreur(int code, const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                      const char* function = __builtin_FUNCTION());

// Prints one line for whoever is debugging, with the place of the call.
void Diagnostic(const char* message, int value, const char* file = __builtin_FILE(),
                int line = __builtin_LINE(), const char* function = __builtin_FUNCTION());

// Prints the syntax of the command line and the video modes that it accepts.
void Afficher_syntaxe();
