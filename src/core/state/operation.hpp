// The current tool and the state of its stroke.
#pragma once

#include "common/types.hpp"

enum Numero_d_operation : u8 {
    OP_FREEHAND_MODE1, // continuous
    OP_FREEHAND_MODE2, // discontinuous
    OP_FREEHAND_MODE3, // dot by dot
    OP_LIGNE,
    OP_K_LIGNE,
    OP_LIGNES_CENTREES,
    OP_RECTANGLE_VIDE,
    OP_RECTANGLE_PLEIN,
    OP_CERCLE_VIDE,
    OP_CERCLE_PLEIN,
    OP_ELLIPSE_VIDE,
    OP_ELLIPSE_PLEINE,
    OP_FILL,
    OP_REMPLACER,
    OP_BROSSE,
    OP_POLYBROSSE,
    OP_PIPETTE,
    OP_LOUPE,
    OP_COURBE_3_POINTS,
    OP_COURBE_4_POINTS,
    OP_SPRAY,
    OP_POLYGONE,
    OP_POLYFORM,
    OP_POLYFILL,
    OP_FILLED_POLYFORM,
    OP_SCROLL,
    OP_CERCLE_DEGRADE,
    OP_ELLIPSE_DEGRADEE,
    OP_TOURNER_BROSSE,
    OP_ETIRER_BROSSE,
    OP_RECTANGLE_DEGRADE = 31
};
constexpr int NB_OPERATIONS = 33;

inline Numero_d_operation Operation_en_cours = OP_FREEHAND_MODE1;
// The drawing tool to go back to when a grab, the picker or the like ends.
inline Numero_d_operation Operation_avant_interruption = OP_FREEHAND_MODE1;

// Words on the operation stack, 0..15. Not 0: a stroke is under way.
inline int Operation_Taille_pile = 0;
inline bool Operation_dans_loupe = false; // the stroke began in the magnified view
inline bool Autoriser_changement_de_couleur_pendant_operation = false;

// The variants that the freehand, line and curve buttons start.
inline Numero_d_operation Mode_de_dessin_en_cours = OP_FREEHAND_MODE1;
inline Numero_d_operation Ligne_en_cours = OP_LIGNE;
inline Numero_d_operation Courbe_en_cours = OP_COURBE_3_POINTS;

// The colour under the paintbrush during the picker and colour replacement (-1 until it has been
// read), and the picture position where it was read.
inline int Pipette_Couleur = -1;
inline int Pipette_X = 0;
inline int Pipette_Y = 0;
