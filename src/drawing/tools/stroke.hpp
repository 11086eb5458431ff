// The steps that the strokes of most tools have in common.
#pragma once

#include "core/screen/cursor_pair.hpp"
#include "core/state/input.hpp"
#include "core/state/paintbrush.hpp"
#include "drawing/tools/operation_stack.hpp"

// At the first click: notes the view that the stroke begins in, and restarts smear.
void Initialiser_debut_operation();

// The same, for a tool that paints: also picks the button's shade table, and returns its colour.
u8 Commencer_trace();

// Commencer_trace, then the undo step and one stamp of the paintbrush.
u8 Poser_le_premier_point();

// The same without the stamp, for a figure that is sized under these labels of the status line.
// Pushes the colour, the anchor and the last position.
u8 Commencer_figure(const char* labels);

// Fore_color for the left button, else Back_color.
u8 Couleur_du_clic(int click);

// While a rubber band is out, the paintbrush is a single point.
void Passer_au_point();
void Reprendre_le_pinceau();

// A dot at the paintbrush, on the screen alone: a rubber band that has no length yet.
void Marquer_la_position(u8 colour);

// The rubber band of a line, its start included.
void Tracer_elastique(Point start, Point end, u8 colour);
void Effacer_elastique(Point start, Point end);
// Both move its end from `last` to the paintbrush; the second shows the offset in the status line.
void Deplacer_l_elastique(Point start, Point last, u8 colour);
void Tendre_l_elastique(Point start, Point last, u8 colour);

// Replaces the last position, at the top of the stack, by the paintbrush's. Returns the old one.
Point Noter_la_position();

// For a stack that ends in an anchor and the last position. When the paintbrush has moved since,
// calls redraw(anchor, last) with the cursor hidden and those four words off the stack.
template <typename Redraw>
void Suivre_le_pinceau(Redraw redraw)
{
    const Point last = Depiler_point();
    const Point anchor = Depiler_point();
    if (last != Position_pinceau()) {
        const Curseur_masque hidden;
        redraw(anchor, last);
    }
    Empiler(anchor, Position_pinceau());
}

// The same for a polyform, which has its button above those words and shows plain coordinates.
void Suivre_le_contour(void (*redraw)(Point anchor, Point last));

// Presses the freehand button until it has this variant.
void Choisir_le_dessin(Numero_d_operation variant);
