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

inline u8* Principal_Ecran = nullptr;
inline int Principal_Largeur_image = 0; // pixels
inline int Principal_Hauteur_image = 0;
inline Fiche_palette Principal_Palette{};
inline std::string Principal_Commentaire;
inline std::string Principal_Repertoire_fichier;
inline std::string Principal_Nom_fichier = NOM_DE_FICHIER_INITIAL;
inline int Principal_Format_fichier = FORMAT_PKM;
inline bool Principal_Image_modifiee = false; // since it was last loaded or saved
// Whether it was last loaded from its file or saved whole to it. Only while it is not modified
// does that file hold it.
inline bool Principal_Fichier_tient_l_image = false;

inline u8* Brouillon_Ecran = nullptr;
inline int Brouillon_Largeur_image = 0;
inline int Brouillon_Hauteur_image = 0;
inline Fiche_palette Brouillon_Palette{};
inline std::string Brouillon_Commentaire;
inline std::string Brouillon_Repertoire_fichier;
inline std::string Brouillon_Nom_fichier = NOM_DE_FICHIER_INITIAL;
inline int Brouillon_Format_fichier = FORMAT_PKM;
inline bool Brouillon_Image_modifiee = false;
inline bool Brouillon_Fichier_tient_l_image = false;

// The spare page is the one shown, and what the user first drew on is behind it.
inline bool Brouillon_a_l_ecran = false;

// The page behind the current one: the main picture as it was before the last Backup.
inline u8* Ecran_backup = nullptr;
// What the effects read: Principal_Ecran with feedback on, else Ecran_backup.
inline u8* FX_Feedback_Ecran = nullptr;

// The screen size that the last loaded picture was made for; 0 when its file does not say.
inline int Ecran_original_X = 0;
inline int Ecran_original_Y = 0;
