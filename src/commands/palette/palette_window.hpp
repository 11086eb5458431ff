// What the palette editor shows.
#pragma once

#include "commands/palette/palette_gauges.hpp"
#include "common/pixel_buffers.hpp"

class Fenetre_de_palette {
public:
    enum : int {
        GRILLE = 1,
        JAUGE_ROUGE,
        JAUGE_VERTE,
        JAUGE_BLEUE,
        DEFAUT,
        GRISER,
        ECHANGER,
        X_ECHANGER,
        COPIER,
        DEGRADER,
        REDUIRE,
        DEFAIRE,
        ANNULER,
        OK,
        COMPTER,
        REMPLIR_INUTILISEES,
        REDUCTIONS_PREDEFINIES,
        ECLAIRCIR,
        ASSOMBRIR,
        NEGATIF,
        INVERSER,
        X_INVERSER,
        CHAMP_DE_REDUCTION,
        LETTRES_DES_JAUGES,
        TRIER
    };

    // Opens the window and defines its controls.
    Fenetre_de_palette();

    // Shows the selection's tags, numbers and ramp, and starts the gauges from its colours.
    void Afficher_selection(Intervalle selection, const Fiche_palette& palette);

    // Draws the box of Back_color, with the selection inside it.
    void Afficher_echantillon() const;

    // Draws the interface in the entries of this palette that suit it best.
    void Rafraichir(const Fiche_palette& palette) const;

    // The number of colours to reduce to, which is kept from one opening to the next, and the
    // answers to the two controls that set it.
    static int Cible_de_reduction();
    void Suivre_la_reduction_predefinie() const;
    void Saisir_la_cible_de_reduction() const;

    Jauges_de_palette Jauges;

private:
    Intervalle shown;
    const Fiche_bouton_special* target_field = nullptr;
};

// Counts the picture's pixels of each colour; returns how many colours it uses, and shows that.
int Compter_nb_couleurs_utilisees(Histogramme& counts);

// Passes the picture through the table, with all that the screen shows of it.
void Remap_image_HIGH(const Table_de_couleurs& table);
