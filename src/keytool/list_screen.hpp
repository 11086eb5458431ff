// The drawing of vostel's one screen.
#pragma once

namespace vostel {

// The header, with the title and the directions.
void Dessiner_ecran_principal();

// The list as it stands, and the help on the record under the cursor.
void Tout_ecrire();

// Asks for a key, in the key column of the cursor's row.
void Ecrire_invite();

} // namespace vostel
