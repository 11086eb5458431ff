// The look of the file selector: its layout, and the parts that change.
#pragma once

#include "core/ui/control_lists.hpp"
#include "picture_files/load_save.hpp"

enum Sens_du_transfert { SAUVEGARDE, CHARGEMENT };

constexpr int LARGEUR_SELECTEUR = 310; // window units
constexpr int HAUTEUR_SELECTEUR = 200;

enum Controle_du_selecteur : int {
    SELECTEUR_VALIDER = 1,
    SELECTEUR_ANNULER,
    SELECTEUR_SUPPRIMER,
    SELECTEUR_LISTE,
    SELECTEUR_JAUGE_LISTE,
    SELECTEUR_JAUGE_FORMAT,
    SELECTEUR_COMMENTAIRE,
    SELECTEUR_NOM,
    SELECTEUR_PREMIER_LECTEUR
};

struct Fenetre_du_selecteur {
    Sens_du_transfert Sens;
    Fiche_bouton_scroller& Jauge_liste;
    const Fiche_bouton_special& Champ_commentaire;
    const Fiche_bouton_special& Champ_nom;

    // Only a save in a format that holds it has a use for the picture's comment.
    bool Commentaire_modifiable() const;
};

// The filter at the top of the format scroller: a save has no use for "all files".
int Premier_format(Sens_du_transfert direction);

// Opens the window with its controls, and leaves it to the caller to fill and present it.
Fenetre_du_selecteur Ouvrir_le_selecteur(Sens_du_transfert direction, Objet_du_fichier object);

// Redraws all that shows the selector's state: directory, filter, name, list and its scroller.
void Preparer_et_afficher_liste_fichiers(const Fenetre_du_selecteur& window);

// The picture's comment when it may be edited, else a blank.
void Afficher_le_commentaire(const Fenetre_du_selecteur& window);

// Empties the boxes that a preview fills.
void Effacer_la_preview(const Fenetre_du_selecteur& window);

// The row under the mouse, or the last one in use: -1 when the list is empty.
int Calculer_decalage_click_dans_fileselector();

// Asks under the Delete button, and takes the key that answers.
bool Confirmer_la_suppression(bool directory);
