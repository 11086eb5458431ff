// What both programs know of pimb.cfg: a signature, a version, then chunks to the end of the file.
#pragma once

#include "common/types.hpp"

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

struct Fiche_chunk {
    u8 Numero = 0;
    u16 Taille = 0; // bytes of data that follow
};

// A record of CHUNK_TOUCHES is three words: command number, key code and this filler.
constexpr int TAILLE_FICHE_TOUCHE_CFG = 6;
constexpr u16 RESERVE_FICHE_TOUCHE_CFG = 0x00FF;
