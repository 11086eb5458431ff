#include "drawing/tools/operation_stack.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/brush.hpp"
#include "core/state/cursor.hpp"

namespace {

// Slot n holds the n-th word; slot 0 is never used.
std::array<i16, PROFONDEURS_DE_PILE> Operation_Pile{};

constexpr auto CURSEUR_D_OPERATION = [] {
    std::array<Forme_de_curseur, NB_OPERATIONS> shapes{};
    shapes.fill(FORME_CURSEUR_CIBLE);
    for (const int operation :
         {OP_RECTANGLE_VIDE, OP_RECTANGLE_PLEIN, OP_RECTANGLE_DEGRADE, OP_BROSSE, OP_ETIRER_BROSSE})
        shapes[operation] = FORME_CURSEUR_RETICULE;
    shapes[OP_PIPETTE] = FORME_CURSEUR_CIBLE_PIPETTE;
    shapes[OP_LOUPE] = FORME_CURSEUR_LOUPE;
    shapes[OP_SCROLL] = FORME_CURSEUR_MULTIDIRECTIONNEL;
    shapes[OP_TOURNER_BROSSE] = FORME_CURSEUR_BROSSE_TOURNEE;
    return shapes;
}();

// What the running interrupting tool hands back to when it ends: the drawing tool, or a stretch or
// rotation that was waiting when the picker or the magnifier's placing began, so that a colour or
// a closer view can be had on the way. That one leads back to the drawing tool in its turn.
Numero_d_operation Operation_a_reprendre = OP_FREEHAND_MODE1;

bool Est_parmi(Numero_d_operation operation, std::initializer_list<Numero_d_operation> set)
{
    return std::find(set.begin(), set.end(), operation) != set.end();
}

} // namespace

void Demarrer_pile_operation(Numero_d_operation operation)
{
    const Curseur_masque hidden;
    Brosse_Centre_rotation_defini = false;
    if (!Est_parmi(operation, {OP_BROSSE, OP_POLYBROSSE, OP_PIPETTE, OP_LOUPE, OP_TOURNER_BROSSE,
                               OP_ETIRER_BROSSE}))
        Operation_avant_interruption = operation;
    const bool shaping_waits = Est_parmi(Operation_en_cours, {OP_TOURNER_BROSSE, OP_ETIRER_BROSSE});
    Operation_a_reprendre = shaping_waits && Est_parmi(operation, {OP_PIPETTE, OP_LOUPE})
                                ? Operation_en_cours
                                : Operation_avant_interruption;
    Operation_en_cours = operation;
    Autoriser_changement_de_couleur_pendant_operation =
        Est_parmi(operation, {OP_FREEHAND_MODE1, OP_FREEHAND_MODE2, OP_LIGNES_CENTREES, OP_SPRAY});
    Forme_curseur = CURSEUR_D_OPERATION[operation];
    Vider_la_pile();
}

void Reprendre_l_operation_interrompue()
{
    Demarrer_pile_operation(Operation_a_reprendre);
}

void Operation_PUSH(int word)
{
    Operation_Pile[++Operation_Taille_pile] = static_cast<i16>(word);
}

int Operation_POP()
{
    return Operation_Pile[Operation_Taille_pile--];
}

void Operation_PUSH(Point point)
{
    Empiler(point.X, point.Y);
}

Point Depiler_point()
{
    const int y = Operation_POP();
    return {Operation_POP(), y};
}

u8 Couleur_au_sommet()
{
    return static_cast<u8>(Operation_Pile[Operation_Taille_pile]);
}

int Mot_de_pile(int rank)
{
    return Operation_Pile[rank + 1];
}

Point Point_de_pile(int rank)
{
    return {Mot_de_pile(rank), Mot_de_pile(rank + 1)};
}
