// Where each hot-key of ConfigTouche is kept while the program runs.
#pragma once

#include "common/hot_keys.hpp"

enum Genre_de_raccourci : u8 { RACCOURCI_SPECIAL, RACCOURCI_BOUTON_GAUCHE, RACCOURCI_BOUTON_DROIT };

struct Place_de_raccourci {
    Genre_de_raccourci Genre;
    u8 Indice; // a SPECIAL_ or a BOUTON_ number
};

// Parallel to ConfigTouche.
extern const std::array<Place_de_raccourci, NB_TOUCHES> Ordonnancement;

// The variable that holds the key of this record of ConfigTouche; SANS_RACCOURCI when it has none.
u16& Raccourci_de_la_touche(int record);

// Gives every hot-key the default key of its record.
void Mettre_les_touches_par_defaut();
