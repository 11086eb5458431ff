// The pimb.cfg of the current directory. vostel understands its keys only, and carries the other
// chunks over as they are.
#pragma once

#include <optional>
#include <string_view>

namespace vostel {

// Whether files can be made in the current directory.
bool Verifier_ecriture_possible();

// Reads the file and lays its keys over Code_touche. Returns the message to show when it cannot.
std::optional<std::string_view> Interpretation_du_fichier_config();

// Writes Code_touche and the chunks that were read. On failure the old file is whole.
[[nodiscard]] bool Enregistrer_config();

} // namespace vostel
