// The pimb.cfg of the current directory. vostel understands its keys only, and carries the other
// chunks over as they are.
#pragma once

#include <optional>
#include <string_view>

namespace vostel {

// Whether files can be made in the current directory.
bool Verifier_ecriture_possible();

// Reads the file and lays its keys over Code_touche. Returns the message to show when it cannot.
// A damaged file is read up to its damage, as the main program reads it.
std::optional<std::string_view> Interpretation_du_fichier_config();

// Whether the file read was damaged, so that a save mends it.
bool Fichier_config_endommage();

// Writes Code_touche and, from the file as it is now, the other chunks, each as it is. A file that
// cannot be read whole now gives the chunks read at the start. On failure the old file is whole.
[[nodiscard]] bool Enregistrer_config();

} // namespace vostel
