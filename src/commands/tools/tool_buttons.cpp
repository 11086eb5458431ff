/*
 * Starts the drawing, line, curve and fill tools from their buttons. Left clicks on the first
 * three start the variant held in shared state, and right clicks move that variant on.
 */
#include "commands/tools/tool_buttons.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/ui/toolbar_layout.hpp"

#include <utility>

namespace {

// A button's variants have consecutive operations and consecutive sprites.
void Variante_suivante(int button, Numero_d_operation& current, Numero_d_operation first,
                       Numero_d_operation last, int first_sprite)
{
    // Steps to the next variant and wraps after the last: from OP_FREEHAND_MODE3 back to
    // OP_FREEHAND_MODE1. The result is written through the reference, so later left clicks start
    // the same variant.
    current = current == last ? first : static_cast<Numero_d_operation>(current + 1);
    Afficher_sprite_dans_menu(button, first_sprite + current - first);
    Demarrer_pile_operation(current);
}

void Demarrer_le_remplissage(Numero_d_operation tool)
{
    const Curseur_masque hidden;
    // Going from one fill to the other keeps the shape saved at the first; saving again could
    // store the point itself and lose the user's shape.
    if (Operation_avant_interruption != OP_FILL && Operation_avant_interruption != OP_REMPLACER)
        Pinceau_Forme_avant_fill = std::exchange(Pinceau_Forme, FORME_PINCEAU_POINT);
    Demarrer_pile_operation(tool);
}

} // namespace

void Bouton_Dessin()
{
    Demarrer_pile_operation(Mode_de_dessin_en_cours);
}

void Bouton_Dessin_Switch_mode()
{
    Variante_suivante(BOUTON_DESSIN, Mode_de_dessin_en_cours, OP_FREEHAND_MODE1, OP_FREEHAND_MODE3,
                      SPRITE_MENU_DESSIN);
}

void Bouton_Lignes()
{
    Demarrer_pile_operation(Ligne_en_cours);
}

void Bouton_Lignes_Switch_mode()
{
    Variante_suivante(BOUTON_LIGNES, Ligne_en_cours, OP_LIGNE, OP_LIGNES_CENTREES,
                      SPRITE_MENU_LIGNES);
}

void Bouton_Courbes()
{
    Demarrer_pile_operation(Courbe_en_cours);
}

void Bouton_Courbes_Switch_mode()
{
    Variante_suivante(BOUTON_COURBES, Courbe_en_cours, OP_COURBE_3_POINTS, OP_COURBE_4_POINTS,
                      SPRITE_MENU_COURBES);
}

void Bouton_Fill()
{
    Demarrer_le_remplissage(OP_FILL);
}

void Bouton_Remplacer()
{
    Demarrer_le_remplissage(OP_REMPLACER);
}

// Both clicks save the shape in the same variable, so one release command serves them both.
void Bouton_desenclencher_Fill()
{
    Pinceau_Forme = Pinceau_Forme_avant_fill;
}
