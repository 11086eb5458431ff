// A user who does anything at all, but aims well enough to get into every tool and window.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <random>
#include <vector>

class Utilisateur_au_hasard {
public:
    explicit Utilisateur_au_hasard(u32 seed) : dice(seed) {}

    // One gesture that suits what the program is showing.
    void Agir();

private:
    int Entre(int first, int last);
    bool Une_fois_sur(int times) { return Entre(1, times) == 1; }
    template <typename Value>
    Value Parmi(const std::vector<Value>& values)
    {
        return values[Entre(0, static_cast<int>(values.size()) - 1)];
    }

    int Bouton_de_souris();
    Point Dans(Rectangle area);
    Point Pres_de_la_souris();
    Point Taille_quelconque();

    void Bouger_ou_cliquer();
    void Presser_un_raccourci();
    void Presser_une_commande_de_fichier();
    void Ecrire();
    void Viser_un_controle();
    bool Choisir_un_fichier();
    void Agir_dans_une_fenetre();
    void Changer_d_image();
    void Agir_sur_l_ecran();

    std::mt19937 dice;
    int file_commands_to_come = 0;
};
