// Changes to all of a picture at once. They pass by the drawing modes, and do not touch the screen.
#pragma once

#include "common/pixel_buffers.hpp"

void Effacer_image_courante(u8 colour);

// Spares the pixels of the colours that the table marks.
void Effacer_image_courante_Stencil(u8 colour, const Table_de_couleurs& stencil);

void Remplacer_une_couleur(u8 old_colour, u8 new_colour);

// Rebuilds the main picture from the page behind it, moved by any offset. What leaves by one edge
// comes back by the other.
void Scroll_picture(Point offset);

// Replaces each pixel of the main picture by its entry in the table.
void Remapper_image_courante(const Table_de_couleurs& table);

// Counts the main picture's pixels of each colour, and returns how many colours it uses.
int Palette_Compter_nb_couleurs_utilisees(Histogramme& counts);

// From each entry of the spare page's palette to the nearest one of the main palette.
Table_de_couleurs Table_du_brouillon_vers_principal();

// Passes the spare page through that table, so that it keeps its look under the main palette.
void Remap_picture();

// Gives the main picture a new page of this size that keeps its top-left part. Without room for
// it, says so and changes nothing.
void Redimentionner_image(int width, int height);
