// What both programs know of pimb.cfg: a signature, a version, then chunks to the end of the file.
#pragma once

#include "common/hot_keys.hpp"

#include <string_view>

constexpr std::array<u8, 3> SIGNATURE_CFG = {'C', 'F', 'G'};

using Version_CFG = std::array<u8, 4>;
constexpr Version_CFG VERSION_CFG = {2, 0, 97, 0};

constexpr std::size_t TAILLE_EN_TETE_CFG = SIGNATURE_CFG.size() + VERSION_CFG.size();

// Version 2.0.96, whatever its fourth byte, stores its keys as scancodes.
constexpr bool Version_a_scancodes(const Version_CFG& version)
{
    return version[0] == 2 && version[1] == 0 && version[2] == 96;
}

enum : u8 {
    CHUNK_TOUCHES,
    CHUNK_MODES_VIDEO,
    CHUNK_SHADE,
    CHUNK_MASK,
    CHUNK_STENCIL,
    CHUNK_DEGRADES,
    CHUNK_SMOOTH,
    CHUNK_EXCLUDE_COLORS,
    CHUNK_QUICK_SHADE,
    CHUNK_GRILLE,
    NB_CHUNKS
};

// What each chunk holds, in order of number, as both programs name it to the user; a name too few
// or too many is a compile error.
constexpr std::array<std::string_view, NB_CHUNKS> NOM_DU_CHUNK = std::to_array<std::string_view>(
    {"keys", "video modes", "shades", "mask", "stencil", "gradients", "smooth", "excluded colors",
     "quick shade", "grid"});

struct Fiche_chunk {
    u8 Numero = 0;
    u16 Taille = 0; // bytes of data that follow
};

constexpr std::size_t TAILLE_FICHE_CHUNK = 3; // the type, then the size as a word

// A record of CHUNK_TOUCHES is three words: command number, key code and this filler. The chunk
// holds one record for each hot-key.
constexpr int TAILLE_FICHE_TOUCHE_CFG = 6;
constexpr u16 RESERVE_FICHE_TOUCHE_CFG = 0x00FF;
constexpr u16 TAILLE_CHUNK_TOUCHES = NB_TOUCHES * TAILLE_FICHE_TOUCHE_CFG;

// A record of CHUNK_MODES_VIDEO: the rating as a byte, the width and the height as words.
constexpr int TAILLE_FICHE_MODE_CFG = 5;

// The size of each chunk of a fixed layout, from CHUNK_SHADE on; a size too few or too many is a
// compile error. A writer that did not find one writes it empty instead.
constexpr std::array<u16, NB_CHUNKS - CHUNK_SHADE> TAILLE_CHUNK_FIXE =
    std::to_array<u16>({8209, 256, 256, 225, 9, 256, 2, 8});
