/*
 * Builds a table of handlers indexed by tool, mouse state and stack depth, and calls one entry per
 * pass. The Inscrire functions list only the cells that differ from the default. Handlers steer a
 * tool through the words they push or pop, since the depth they leave selects the next cell. The
 * table must be filled before the first dispatch: until then its function pointers are null.
 */
#include "drawing/tools/operation_table.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/input.hpp"
#include "core/ui/status_line.hpp"
#include "drawing/tools/brush_shaping.hpp"
#include "drawing/tools/circles.hpp"
#include "drawing/tools/curves.hpp"
#include "drawing/tools/filled_polygons.hpp"
#include "drawing/tools/fills.hpp"
#include "drawing/tools/freehand.hpp"
#include "drawing/tools/grabs.hpp"
#include "drawing/tools/gradient_tools.hpp"
#include "drawing/tools/lines.hpp"
#include "drawing/tools/magnifier_placing.hpp"
#include "drawing/tools/picker.hpp"
#include "drawing/tools/polygons.hpp"
#include "drawing/tools/rectangles.hpp"
#include "drawing/tools/scroll.hpp"
#include "drawing/tools/spraying.hpp"

namespace {

// Sets of mouse states.
constexpr int AUCUN = 1 << CLIC_AUCUN;
constexpr int GAUCHE = 1 << CLIC_GAUCHE;
constexpr int DROIT = 1 << CLIC_DROIT;
constexpr int LES_DEUX = GAUCHE | DROIT;

constexpr bool MASQUE = true;

// Describes a row for a set of mouse states, not a single cell; leaving out the last value leaves
// the cursor to the handler.
struct Cellule {
    int Boutons;
    int Profondeur;
    void (*Action)();
    bool Masquer_curseur = false;
};

// Writes a row into the cell of each state in its set, so {LES_DEUX, 5, drag} fills two. Other
// cells keep what they held, which lets one tool be entered in several calls; a later row for the
// same cell replaces the earlier one. Depths must stay from 0 to 15.
void Initialiser_operation(Numero_d_operation operation, std::initializer_list<Cellule> cells)
{
    for (const Cellule& cell : cells)
        for (int click = 0; click < NB_ETATS_DE_SOURIS; ++click)
            if ((cell.Boutons & (1 << click)) != 0)
                Operation[operation][click][cell.Profondeur] = {cell.Masquer_curseur, cell.Action};
}

void Inscrire_le_dessin()
{
    Initialiser_operation(OP_FREEHAND_MODE1, {{LES_DEUX, 0, Freehand_Mode1_12_0, MASQUE},
                                              {LES_DEUX, 2, Freehand_Mode1_12_2},
                                              {AUCUN, 2, Freehand_Mode12_0_2}});
    Initialiser_operation(OP_FREEHAND_MODE2, {{LES_DEUX, 0, Freehand_Mode2_12_0, MASQUE},
                                              {LES_DEUX, 2, Freehand_Mode2_12_2},
                                              {AUCUN, 2, Freehand_Mode12_0_2}});
    // There is no row for a held button at depth 1: between press and release this mode only shows
    // the coordinates.
    Initialiser_operation(OP_FREEHAND_MODE3, {{LES_DEUX, 0, Freehand_Mode3_12_0, MASQUE},
                                              {AUCUN, 1, Freehand_Mode3_0_1}});
}

// A figure that is sized between a press and its release.
void Inscrire_figure(Numero_d_operation operation, void (*press)(), void (*drag)(),
                     void (*release)())
{
    // Five words are, for instance, the colour and two points (1 + 2 + 2) that Commencer_figure
    // pushes. The drag is called on every pass while the button stays down, so hiding the cursor
    // is left to it, for when it has something to draw.
    Initialiser_operation(
        operation,
        {{LES_DEUX, 0, press, MASQUE}, {LES_DEUX, 5, drag}, {AUCUN, 5, release, MASQUE}});
}

// The empty and filled forms of a figure differ in the release alone, so a change to a shared
// press or drag handler affects both.
void Inscrire_les_figures()
{
    Inscrire_figure(OP_RECTANGLE_VIDE, Rectangle_12_0, Rectangle_12_5, Rectangle_vide_0_5);
    Inscrire_figure(OP_RECTANGLE_PLEIN, Rectangle_12_0, Rectangle_12_5, Rectangle_plein_0_5);
    Inscrire_figure(OP_CERCLE_VIDE, Cercle_12_0, Cercle_12_5, Cercle_vide_0_5);
    Inscrire_figure(OP_CERCLE_PLEIN, Cercle_12_0, Cercle_12_5, Cercle_plein_0_5);
    Inscrire_figure(OP_ELLIPSE_VIDE, Ellipse_12_0, Ellipse_12_5, Ellipse_vide_0_5);
    Inscrire_figure(OP_ELLIPSE_PLEINE, Ellipse_12_0, Ellipse_12_5, Ellipse_pleine_0_5);
}

void Inscrire_les_degrades()
{
    // The stack is one word deeper than for the plain circle, yet the drag handler is the same.
    // After the release the tool waits at depth 8, with no button down, for a second press.
    Initialiser_operation(OP_CERCLE_DEGRADE, {{LES_DEUX, 0, Cercle_degrade_12_0, MASQUE},
                                              {LES_DEUX, 6, Cercle_12_5},
                                              {AUCUN, 6, Cercle_degrade_0_6, MASQUE},
                                              {AUCUN, 8, Cercle_ou_ellipse_degrade_0_8},
                                              {LES_DEUX, 8, Cercle_degrade_12_8, MASQUE}});
    Initialiser_operation(OP_ELLIPSE_DEGRADEE, {{LES_DEUX, 0, Ellipse_degradee_12_0, MASQUE},
                                                {LES_DEUX, 6, Ellipse_12_5},
                                                {AUCUN, 6, Ellipse_degradee_0_6, MASQUE},
                                                {AUCUN, 8, Cercle_ou_ellipse_degrade_0_8},
                                                {LES_DEUX, 8, Ellipse_degradee_12_8, MASQUE}});
    // There are two drags, at depths 5 and 9, with a wait at 7 between them. Only the left button
    // has rows, so a right press just shows the coordinates.
    Initialiser_operation(OP_RECTANGLE_DEGRADE, {{GAUCHE, 0, Rectangle_12_0, MASQUE},
                                                 {GAUCHE, 5, Rectangle_12_5},
                                                 {AUCUN, 5, Rectangle_Degrade_0_5, MASQUE},
                                                 {AUCUN, 7, Rectangle_Degrade_0_7},
                                                 {GAUCHE, 7, Rectangle_Degrade_12_7, MASQUE},
                                                 {GAUCHE, 9, Rectangle_Degrade_12_9},
                                                 {AUCUN, 9, Rectangle_Degrade_0_9, MASQUE}});
}

void Inscrire_les_courbes()
{
    // The press and the first drag are common to both curves; the calls below add other cells
    // without touching these.
    for (const auto curve : {OP_COURBE_3_POINTS, OP_COURBE_4_POINTS})
        Initialiser_operation(curve, {{LES_DEUX, 0, Courbe_34_points_12_0, MASQUE},
                                      {LES_DEUX, 5, Courbe_34_points_12_5}});
    Initialiser_operation(OP_COURBE_3_POINTS, {{AUCUN, 5, Courbe_3_points_0_5, MASQUE},
                                               {AUCUN, 11, Courbe_3_points_0_11},
                                               {LES_DEUX, 11, Courbe_3_points_12_11, MASQUE}});
    Initialiser_operation(OP_COURBE_4_POINTS, {{AUCUN, 5, Courbe_4_points_0_5, MASQUE},
                                               {GAUCHE, 9, Courbe_4_points_1_9},
                                               {DROIT, 9, Courbe_4_points_2_9, MASQUE}});
}

void Inscrire_les_remplissages()
{
    // With a single row at depth 0, the handlers of these two tools must leave the stack empty: a
    // word left there would select cells that only show the coordinates.
    Initialiser_operation(OP_FILL, {{LES_DEUX, 0, Fill_12_0}});
    Initialiser_operation(OP_REMPLACER, {{LES_DEUX, 0, Remplacer_12_0, MASQUE}});
    Initialiser_operation(
        OP_SPRAY, {{LES_DEUX, 0, Spray_12_0}, {LES_DEUX, 3, Spray_12_3}, {AUCUN, 3, Spray_0_3}});
}

void Inscrire_les_outils_sans_peinture()
{
    Initialiser_operation(OP_PIPETTE, {{LES_DEUX, 0, Pipette_12_0},
                                       {LES_DEUX, 1, Pipette_12_1},
                                       {AUCUN, 1, Pipette_0_1, MASQUE}});
    // One cell is enough, because the handler waits for the release itself and then restarts the
    // interrupted tool.
    Initialiser_operation(OP_LOUPE, {{LES_DEUX, 0, Loupe_12_0, MASQUE}});
    Initialiser_operation(OP_SCROLL, {{LES_DEUX, 0, Scroll_12_0, MASQUE},
                                      {LES_DEUX, 4, Scroll_12_4},
                                      {AUCUN, 4, Scroll_0_4, MASQUE}});
}

void Inscrire_les_outils_de_brosse()
{
    // Rectangle_12_5 can size the grab as well, because it touches only the top four of the five
    // words.
    Inscrire_figure(OP_BROSSE, Brosse_12_0, Rectangle_12_5, Brosse_0_5);
    // The press and the idle handler are those of the filled polyform, so the two tools must keep
    // the same stack layout.
    Initialiser_operation(OP_POLYBROSSE, {{LES_DEUX, 0, Filled_polyform_12_0, MASQUE},
                                          {LES_DEUX, 8, Polybrosse_12_8},
                                          {AUCUN, 8, Filled_polyform_0_8}});
    // Either button starts the stretch; after that, left, right and no button each have their own
    // handler at the same depth.
    Initialiser_operation(OP_ETIRER_BROSSE, {{LES_DEUX, 0, Etirer_brosse_12_0, MASQUE},
                                             {GAUCHE, 7, Etirer_brosse_1_7},
                                             {AUCUN, 7, Etirer_brosse_0_7},
                                             {DROIT, 7, Etirer_brosse_2_7, MASQUE}});
    Initialiser_operation(OP_TOURNER_BROSSE, {{LES_DEUX, 0, Tourner_brosse_12_0, MASQUE},
                                              {GAUCHE, 5, Tourner_brosse_1_5},
                                              {AUCUN, 5, Tourner_brosse_0_5},
                                              {DROIT, 5, Tourner_brosse_2_5, MASQUE}});
}

void Inscrire_les_polygones()
{
    // These are the rows of OP_K_LIGNE, two words deeper: Polygone_12_0 puts the first point
    // underneath, so 6 and 7 become 8 and 9. Only the first press and the press between two sides
    // need handlers of their own.
    Initialiser_operation(OP_POLYGONE, {{LES_DEUX, 0, Polygone_12_0, MASQUE},
                                        {LES_DEUX, 8, K_Ligne_12_6},
                                        {AUCUN, 8, K_Ligne_0_6, MASQUE},
                                        {AUCUN, 9, K_Ligne_12_6},
                                        {LES_DEUX, 9, Polygone_12_9, MASQUE}});
    Initialiser_operation(OP_POLYFILL, {{LES_DEUX, 0, Polyfill_12_0, MASQUE},
                                        {LES_DEUX, 8, Polyfill_12_8},
                                        {AUCUN, 8, Polyfill_0_8, MASQUE},
                                        {AUCUN, 9, Polyfill_12_8},
                                        {LES_DEUX, 9, Polyfill_12_9, MASQUE}});
    // The stack holds 2 + 1 + 2 + 2 + 1 = 8 words whether the button is down or not, until the
    // other button closes the outline.
    Initialiser_operation(OP_POLYFORM, {{LES_DEUX, 0, Polyform_12_0, MASQUE},
                                        {LES_DEUX, 8, Polyform_12_8},
                                        {AUCUN, 8, Polyform_0_8}});
    Initialiser_operation(OP_FILLED_POLYFORM, {{LES_DEUX, 0, Filled_polyform_12_0, MASQUE},
                                               {LES_DEUX, 8, Filled_polyform_12_8},
                                               {AUCUN, 8, Filled_polyform_0_8}});
}

void Inscrire_les_lignes()
{
    Inscrire_figure(OP_LIGNE, Ligne_12_0, Ligne_12_5, Ligne_0_5);
    // K_Ligne_12_6 serves both the drag at depth 6 and the wait between clicks at depth 7, where
    // the second copy of the button makes the extra word.
    Initialiser_operation(OP_K_LIGNE, {{LES_DEUX, 0, K_Ligne_12_0, MASQUE},
                                       {LES_DEUX, 6, K_Ligne_12_6},
                                       {AUCUN, 6, K_Ligne_0_6, MASQUE},
                                       {AUCUN, 7, K_Ligne_12_6},
                                       {LES_DEUX, 7, K_Ligne_12_7, MASQUE}});
    // Depth 3 is a button and one point; depth 7 is a button and three points, once the centre is
    // placed.
    Initialiser_operation(OP_LIGNES_CENTREES, {{LES_DEUX, 0, Lignes_centrees_12_0, MASQUE},
                                               {LES_DEUX, 3, Lignes_centrees_12_3},
                                               {AUCUN, 3, Lignes_centrees_0_3, MASQUE},
                                               {AUCUN, 7, Lignes_centrees_0_7},
                                               {LES_DEUX, 7, Lignes_centrees_12_7}});
}

} // namespace

void Initialisation_des_operations()
{
    // The default goes in first so that no cell keeps a null pointer; done after the lists, it
    // would wipe them out.
    for (auto& states : Operation)
        for (auto& depths : states)
            depths.fill({false, Print_coordonnees});
    Inscrire_le_dessin();
    Inscrire_les_figures();
    Inscrire_les_degrades();
    Inscrire_les_courbes();
    Inscrire_les_remplissages();
    Inscrire_les_outils_sans_peinture();
    Inscrire_les_outils_de_brosse();
    Inscrire_les_polygones();
    Inscrire_les_lignes();
}

void Executer_operation()
{
    // The state is read once, so a change of tool or depth made by the handler counts from the
    // next pass. With the left button held and five words on the stack, the line tool gets
    // Ligne_12_5.
    const Fiche_operation cell = Operation[Operation_en_cours][Mouse_K][Operation_Taille_pile];
    if (cell.Masquer_curseur) {
        const Curseur_masque hidden;
        cell.Action();
    } else {
        cell.Action();
    }
}
