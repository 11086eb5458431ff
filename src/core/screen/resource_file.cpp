/*
 * Loads the interface graphics from one binary file into global arrays. The size is checked first,
 * then the blocks are read one after another by overloads of Lire, which follow the type of each
 * array down to bytes, words or colours. The file has no markers that are checked here, so the
 * types and the order of the reads are the format.
 */
#include "core/screen/resource_file.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"
#include "common/program_directory.hpp"
#include "core/screen/errors.hpp"
#include "core/state/graphics.hpp"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

const char* Raison_de_l_echec(int error)
{
    switch (error) {
    case EACCES:
        return "La permission de parcours est refusée pour un des répertoires contenu dans le "
               "chemin path.";
    case EBADF: return "filedes est un mauvais descripteur.";
    case EFAULT: return "Un pointeur se trouve en dehors de l'espace d'adressage.";
    case ENAMETOOLONG: return "Nom de fichier trop long.";
    case ENOENT: return "Un composant du chemin path n'existe pas, ou il s'agit d'une chaîne vide.";
    case ENOMEM: return "Pas assez de mémoire pour le noyau.";
    case ENOTDIR: return "Un composant du chemin d'accès n'est pas un répertoire.";
    case ELOOP: return "Trop de liens symboliques rencontrés dans le chemin d'accès.";
    default: return nullptr;
    }
}

void Verifier_la_taille(const std::string& path)
{
    struct stat status = {};
    // A failed stat only prints its reason, if there is one for that errno, and returns.
    // Charger_DAT then tries to open the file and reports the failure.
    if (stat(path.c_str(), &status) != 0) {
        if (const char* reason = Raison_de_l_echec(errno))
            std::puts(reason);
    } else if (status.st_size < DEBUT_MODELE_INI) {
        Diagnostic("Taille", static_cast<int>(status.st_size));
        Erreur_fonction(ERREUR_DAT_CORROMPU);
    }
}

template <std::size_t Size>
bool Lire(FILE* file, std::array<u8, Size>& pixels)
{
    return read_bytes(file, pixels.data(), Size);
}

bool Lire(FILE* file, u16& word)
{
    return read_word_le(file, word);
}

bool Lire(FILE* file, Fiche_couleur& colour)
{
    std::array<u8, 3> components{};
    const bool whole = Lire(file, components);
    // Set_palette computes component * 4 + component / 16 in a byte, where 63 gives 255 but 64
    // would wrap round to 4.
    for (u8& component : components)
        component = Min(component, COMPOSANTE_MAX);
    colour = {components[0], components[1], components[2]};
    return whole;
}

template <typename Element, std::size_t Size>
bool Lire(FILE* file, std::array<Element, Size>& elements)
{
    // Stops at the first element that fails. Nested arrays recurse, and arrays of bytes take the
    // overload that reads them in one go. The overload for u16 must stay above this one, because
    // argument-dependent lookup finds nothing for a built-in type.
    return std::all_of(elements.begin(), elements.end(),
                       [&](Element& element) { return Lire(file, element); });
}

// The file holds one bit for each pixel, row after row.
bool Lire_police(FILE* file, Police_8x8& font)
{
    for (auto& glyph : font) {
        std::array<u8, COTE_GLYPHE> rows{};
        if (!Lire(file, rows))
            return false;
        // Glyphs are kept column after column, with the highest bit of a row as its leftmost
        // pixel. For a side of 8, the value 0x40 in row 2 sets column 1, at index 1 * 8 + 2 = 10.
        for (int column = 0; column < COTE_GLYPHE; ++column)
            for (int row = 0; row < COTE_GLYPHE; ++row)
                glyph[column * COTE_GLYPHE + row] = (rows[row] >> (COTE_GLYPHE - 1 - column)) & 1;
    }
    return true;
}

bool Lire_les_blocs(FILE* file)
{
    // && reads strictly from left to right and stops at the first short block. Swapping two
    // blocks, or resizing an array, would shift whatever is read after it.
    return Lire(file, Palette_defaut) && Lire(file, BLOCK_MENU) && Lire(file, SPRITE_EFFET) &&
           Lire(file, SPRITE_CURSEUR) && Lire(file, SPRITE_MENU) && Lire(file, SPRITE_PINCEAU) &&
           Lire(file, SPRITE_DRIVE) && Lire(file, Logo_Pimbra) && Lire(file, TRAME_PREDEFINIE) &&
           Lire_police(file, Fonte_systeme) && Lire_police(file, Fonte_fun) &&
           Lire(file, Fonte_help);
}

} // namespace

void Charger_DAT()
{
    const std::string path = Resoudre_assign("PROGDIR:pimb.dat");
    Verifier_la_taille(path);
    const Fichier file = Ouvrir_en_lecture(path);
    if (!file) {
        Diagnostic("Absent", 0);
        Erreur_fonction(ERREUR_DAT_ABSENT);
    } else if (!Lire_les_blocs(file.get())) {
        Erreur_fonction(ERREUR_DAT_CORROMPU);
    }
}
