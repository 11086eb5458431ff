// The commands that can be given a key, in the order in which vostel lists them.
#pragma once

#include "common/types.hpp"

#include <string_view>

constexpr int NB_TOUCHES = 134;
constexpr std::size_t LONGUEUR_MAX_INTITULE = 35;
constexpr std::size_t LONGUEUR_MAX_EXPLICATION = 77;

struct Fiche_touche {
    u16 Numero_commande;            // the number under which pimb.cfg stores it
    std::string_view Intitule;      // the label in the list
    std::string_view Explication_1; // the two lines of help
    std::string_view Explication_2;
    bool Supprimable;
    u16 Code_touche; // the default key
};

extern const std::array<Fiche_touche, NB_TOUCHES> ConfigTouche;

// The index in ConfigTouche of the record with this command number, or -1.
int Indice_de_commande(u16 command);
