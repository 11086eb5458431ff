// What the scenarios of the file selector and its commands share.
#pragma once

#include "commands/files/selector_window.hpp"
#include "core/state/file_selector.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "support/picture_files.hpp"

constexpr u16 SAUVER_SOUS = SDLK_F2;
constexpr u16 SAUVER = TOUCHE_SHIFT | SDLK_F2;
constexpr u16 SAUVER_BROSSE = TOUCHE_CTRL | SDLK_F2;
constexpr u16 CHARGER = SDLK_F3;
constexpr u16 RECHARGER = TOUCHE_SHIFT | SDLK_F3;
constexpr u16 CHARGER_BROSSE = TOUCHE_CTRL | SDLK_F3;

using Noms = std::vector<std::string>;

// A 3 x 2 PKM picture of one colour, from 3 up. Its comment is "hi", its back colour 9, and its
// palette a ramp of greys from white down.
inline Octets Petit_PKM(u8 colour)
{
    Octets file = {'P', 'K', 'M', 0, 1, 2, 3, 0, 2, 0};
    for (int entry = 0; entry < NB_COULEURS; ++entry)
        file.insert(file.end(), 3, COMPOSANTE_MAX - entry / 4);
    file.insert(file.end(), {7, 0, 0, 2, 'h', 'i', 2, 1, 9});
    file.insert(file.end(), 6, colour);
    return file;
}

// All of the picture that a failed load or a preview must leave alone.
inline auto Etat_de_l_image()
{
    return std::tuple(Pixels_de_l_image(), Principal_Largeur_image, Principal_Palette, Back_color,
                      Principal_Commentaire, Principal_Repertoire_fichier, Principal_Nom_fichier,
                      Principal_Format_fichier, Principal_Tenue,
                      Principal_Backups.Nb_pages_allouees());
}

// Opens the selector by its key, and types a name.
inline void Choisir_le_fichier(u16 command, const std::string& name)
{
    Presser(command);
    Remplir_champ(SELECTEUR_NOM, name);
}

// Steps the format scroller of the open selector, down or up.
inline void Filtrer(int format)
{
    for (int step = Principal_Format; step < format; ++step)
        Cliquer_bref(Dans_fenetre(17, 76));
    for (int step = Principal_Format; step > format; --step)
        Cliquer_bref(Dans_fenetre(17, 59));
    ASSERT_EQ(Principal_Format, format);
}
