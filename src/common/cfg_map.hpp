// Where the chunks of pimb.cfg lie. Both programs find them this one way, so that a file gives
// each of them the same chunks, the same point of damage and the same verdict on its wholeness.
#pragma once

#include "common/cfg_layout.hpp"

#include <optional>
#include <span>

enum class En_tete_CFG { BON, ABIME, AUTRE_VERSION };

struct Place_chunk {
    std::size_t Debut = 0; // the offset of the data in the file
    u16 Taille = 0;
};

struct Plan_CFG {
    En_tete_CFG En_tete = En_tete_CFG::ABIME;
    Version_CFG Version{}; // the bytes where the version belongs, in a file that holds a header
    // The chunks that can be trusted, by type; none past a header that the walk was not asked to
    // pass. A type that is not here is one that the file lacks, or damaged, or past the damage. The
    // keys are here wherever they were found, and Touches_fiables says whether they may be taken
    // whole.
    std::array<std::optional<Place_chunk>, NB_CHUNKS> Chunks;
    bool Touches_fiables = true;
    // The walk went on right after the keys, where their size says, so that no shift of their bytes
    // can hide in their last record.
    bool Fin_des_touches_en_place = true;
    bool Entier = false; // every byte up to the end of the file is a chunk in its place
};

// No whole file is longer, since each type appears once at most. A reader that takes in this many
// bytes and one more finds what it would find in the whole file, however long.
constexpr std::size_t TAILLE_MAX_CFG = [] {
    std::size_t size = TAILLE_EN_TETE_CFG + NB_CHUNKS * TAILLE_FICHE_CHUNK + TAILLE_CHUNK_TOUCHES;
    size += 0xFFFF / TAILLE_FICHE_MODE_CFG * TAILLE_FICHE_MODE_CFG;
    for (const u16 fixed : TAILLE_CHUNK_FIXE)
        size += fixed;
    return size;
}();

// Whether a writer ever gives a chunk of this type this size.
bool Taille_de_chunk_possible(u8 type, u16 size);

// Which headers the chunks are walked behind. Pimbra trusts nothing behind a damaged header or one
// of another version; vostel reads what it can there, so that its save keeps the user's keys.
enum class En_tetes_parcourus { CONNUS, TOUS };

// Walks the chunks from the header on. The walk ends at the first chunk whose header is cut short,
// whose type is unknown or seen before, whose size its type never has, or whose data passes the
// end of the file: nothing from there on can be trusted. A chunk is trusted only when what follows
// it is where its size says: in a file that is not whole, neither of the two chunks before the
// damage is, nor an empty chunk of settings or the first of two chunks of one type, nor either of
// the two before one of those; in a whole file in the writers' order, the chunk before a missing
// one is not. The keys, whose records are checked one by one, are doubted only where the reading
// stops right after them: their last record is then not trusted.
Plan_CFG Reperer_les_chunks(std::span<const u8> file,
                            En_tetes_parcourus headers = En_tetes_parcourus::CONNUS);
