// The main picture and the spare page as they are now. These mirror the first page of each undo
// ring (drawing/pages.hpp), which owns the pixels: one byte each, row after row.
#pragma once

#include "core/state/palette.hpp"

#include <string>

constexpr int LONGUEUR_COMMENTAIRE = 32;
constexpr int COTE_MAX_IMAGE = 32767;

constexpr const char* NOM_DE_FICHIER_INITIAL = "NO_NAME.PKM";

// The numbers of the file formats; row n - 1 of the format table describes format n.
enum : int {
    FORMAT_TOUS, // only as the file selector's filter
    FORMAT_PKM,
    FORMAT_LBM,
    FORMAT_GIF,
    FORMAT_BMP,
    FORMAT_PCX,
    FORMAT_IMG,
    FORMAT_SCX,
    FORMAT_PI1,
    FORMAT_PC1,
    FORMAT_CEL,
    FORMAT_KCF,
    FORMAT_PAL,
    NB_FORMATS = FORMAT_PAL
};

// Whether Q may let a page go unasked. It is one state, which drawing/page_files.hpp alone
// changes, for every path that changes a page's pixels, palette, name or file.
enum class Tenue_de_page : u8 {
    VIERGE,          // as the program made it: it holds no work
    PAR_SON_FICHIER, // the file that its name gives, loaded again, brings it back
    A_SAUVER,        // no file holds it
};

inline u8* Principal_Ecran = nullptr;
inline int Principal_Largeur_image = 0; // pixels
inline int Principal_Hauteur_image = 0;
inline Fiche_palette Principal_Palette{};
inline std::string Principal_Commentaire;
inline std::string Principal_Repertoire_fichier;
inline std::string Principal_Nom_fichier = NOM_DE_FICHIER_INITIAL;
inline int Principal_Format_fichier = FORMAT_PKM;
inline Tenue_de_page Principal_Tenue = Tenue_de_page::VIERGE;

inline u8* Brouillon_Ecran = nullptr;
inline int Brouillon_Largeur_image = 0;
inline int Brouillon_Hauteur_image = 0;
inline Fiche_palette Brouillon_Palette{};
inline std::string Brouillon_Commentaire;
inline std::string Brouillon_Repertoire_fichier;
inline std::string Brouillon_Nom_fichier = NOM_DE_FICHIER_INITIAL;
inline int Brouillon_Format_fichier = FORMAT_PKM;
inline Tenue_de_page Brouillon_Tenue = Tenue_de_page::VIERGE;

// The spare page is the one shown, and what the user first drew on is behind it.
inline bool Brouillon_a_l_ecran = false;

// The page behind the current one: the main picture as it was before the last Backup.
inline u8* Ecran_backup = nullptr;
// What the effects read: Principal_Ecran with feedback on, else Ecran_backup.
inline u8* FX_Feedback_Ecran = nullptr;

// The screen size that the last loaded picture was made for; 0 when its file does not say.
inline int Ecran_original_X = 0;
inline int Ecran_original_Y = 0;
