// The pimb.cfg of the current directory. vostel understands its keys only, and carries the other
// chunks over as they are.
#pragma once

#include "common/cfg_map.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace vostel {

// Whether files can be made in the current directory.
bool Verifier_ecriture_possible();

// Reads the file and lays its keys over Code_touche. Returns the message to show when it cannot.
// A damaged file is read up to its damage, as the main program reads it, and so is one behind a
// damaged header or one of another version. A record of keys that names no command is skipped.
std::optional<std::string_view> Interpretation_du_fichier_config();

// What the reading found.
struct Lecture_du_fichier {
    En_tete_CFG En_tete = En_tete_CFG::BON;
    bool Entier = true;        // with a sound header, and every byte in a chunk in its place
    bool Chunk_trouve = false; // at least one chunk lay in its place
    int Touches_lues = 0;      // the records of ConfigTouche that the file gave a key
    // The main program's settings that the file lacks, or holds where they cannot be trusted; a
    // save writes them empty, which gives their defaults.
    std::vector<std::string_view> Reglages_perdus;
};

const Lecture_du_fichier& Fichier_config_lu();

// Whether the file read was damaged or of another version, lacked a chunk, or held a record of keys
// that names no command, so that a save mends it.
bool Fichier_config_endommage();

// Writes Code_touche and, from the file as it is now, the other chunks, each as it is. A file that
// cannot be read whole now gives the chunks read at the start. On failure the old file is whole.
[[nodiscard]] bool Enregistrer_config();

} // namespace vostel
