// The groups and keys of pimb.ini, in the one order in which they are read and written.
#pragma once

#include "core/state/config.hpp"

#include <functional>
#include <string_view>
#include <vector>

using Valeurs_INI = std::vector<int>;

struct Cle_INI {
    std::string_view Nom;
    int Minimum; // of each value, as the file gives it
    int Maximum;
    std::function<Valeurs_INI(const Fiche_config&)> Extraire;
    std::function<void(Fiche_config&, const Valeurs_INI&)> Ranger;
    std::size_t Nb_valeurs = 1;
    bool Oui_ou_non = false; // written as a word
};

struct Groupe_INI {
    std::string_view Nom;
    std::vector<Cle_INI> Cles;
};

// The keys that a file must hold.
const std::vector<Groupe_INI>& Groupes_INI();

// The two that may follow them.
constexpr std::string_view CLE_MODE_VIDEO = "Default_video_mode";
constexpr std::string_view CLE_TAILLE_FENETRE = "Default_window_size";
