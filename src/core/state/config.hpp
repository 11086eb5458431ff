// The user's preferences, as kept in pimb.ini.
#pragma once

#include "core/state/palette.hpp"

enum : int { POLICE_CLASSIQUE, POLICE_FUN };
enum : int { ASPECT_CURSEUR_SOLIDE, ASPECT_CURSEUR_TRANSPARENT, ASPECT_CURSEUR_FIN };
enum : int { RATIO_MENU_FIXE, RATIO_MENU_MAXIMAL, RATIO_MENU_REDUIT };
enum : int { RESOLUTION_SELON_ECRAN = 1, RESOLUTION_SELON_IMAGE };
enum : int { RECHERCHE_PARTOUT, RECHERCHE_FICHIERS, RECHERCHE_REPERTOIRES };

// The order of the preferred interface colours.
enum : int { MENU_NOIR, MENU_FONCE, MENU_CLAIR, MENU_BLANC, NB_COULEURS_MENU };
using Couleurs_du_menu = std::array<Fiche_couleur, NB_COULEURS_MENU>;

struct Fiche_config {
    int Police = POLICE_CLASSIQUE;
    bool Voir_fichiers_caches = false;
    bool Voir_repertoires_caches = false;
    bool Voir_repertoires_systeme = false;
    bool Limites_visibles = false; // dotted lines along a small picture's right and bottom edges
    int Aspect_curseur = ASPECT_CURSEUR_SOLIDE;
    bool Maximiser_preview = false;      // a preview fills its box, out of proportion
    bool Resolution_automatique = false; // a load chooses the video mode
    bool Coordonnees_relatives = false;
    bool Copie_BAK = false;
    bool Ajuster_prise_brosse =
        false;                    // with the grid on, a grab leaves out its last row and column
    bool Sauvegarde_auto = false; // the settings are written at exit
    int Nb_pages_undo = 1;        // 1..99
    int Sensibilite_X = 1;        // 1..255
    int Sensibilite_Y = 1;
    int Facteur_correction_X = 0; // 0..4
    int Facteur_correction_Y = 0;
    int Vitesse_jauge_gauche = 1; // 1..255: pause of a held scroller arrow, in steps of 10 ms
    int Vitesse_jauge_droite = 1;
    int Delai_preview = 1; // 1..256 ticks of 55 ms
    Couleurs_du_menu Couleurs_menu{};
    int Nb_sommets_polygone = 2;  // 2..16384
    bool Effacer_palette = false; // a load blackens the entries that the file does not set
    int Resolution_selon = RESOLUTION_SELON_ECRAN;
    int Ratio_menu = RATIO_MENU_FIXE;
    bool Zoom_rapide = false;
    int Recherche_rapide = RECHERCHE_PARTOUT;
    bool Couleurs_separees = false; // gaps between the cells of the palette strip
    bool Feedback_effets = false;   // effects read the stroke being drawn
    bool Couleurs_securite = false; // the palette editor keeps the interface readable
    bool Message_ouverture = false;
    bool Effacer_avec_stencil = false;
    bool Discontinu_auto = false; // a new brush selects discontinuous freehand
    bool Taille_ecran_dans_GIF = false;
    bool Nb_couleurs_auto = false; // the palette editor counts the used colours on opening
    int Mode_video_defaut = 0;     // index into Mode_video

    friend bool operator==(const Fiche_config&, const Fiche_config&) = default;
};

inline Fiche_config Config;

// Lines read so far by the reader of pimb.ini: after a failure, the line at fault.
inline int Ligne_INI = 0;
