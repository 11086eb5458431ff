// The screen drivers: every write to the screen goes through one of these pointers. They all clip
// to the surface. Coordinates are screen pixels unless said otherwise, and only the drivers marked
// "shown" flush what they draw.
#pragma once

#include "common/pixel_buffers.hpp"

using Ecriture_de_pixel = void (*)(int x, int y, u8 colour);
using Lecture_de_pixel = u8 (*)(int x, int y);

inline Ecriture_de_pixel Pixel = nullptr;
inline Lecture_de_pixel Lit_pixel = nullptr; // 0 outside the screen
inline void (*Block)(Rectangle area, u8 colour) = nullptr;
inline void (*Afficher_ligne)(int x, int y, int width, const u8* line) = nullptr;
inline void (*Lire_ligne)(int x, int y, int width, u8* line) = nullptr;
inline void (*Remap_screen)(Rectangle area, const Table_de_couleurs& table) = nullptr; // shown

// Invert a run of pixels; a second call undoes it.
inline void (*Ligne_horizontale_XOR)(int x, int y, int length) = nullptr;
inline void (*Ligne_verticale_XOR)(int x, int y, int length) = nullptr;

// Show one pixel, given in picture coordinates, wherever it is in view: in the normal view alone,
// or in both. Pixel_Preview is the one that suits Loupe_Mode.
inline Ecriture_de_pixel Pixel_Preview_Normal = nullptr;
inline Ecriture_de_pixel Pixel_Preview_Loupe = nullptr;
inline Ecriture_de_pixel Pixel_Preview = nullptr;

// The same for a run of `width` pixels of one colour from (x, y) rightwards: the screen then looks
// as if each had gone through its Pixel_Preview twin. Plage_Preview goes with Pixel_Preview.
using Ecriture_de_plage = void (*)(int x, int y, int width, u8 colour);
inline Ecriture_de_plage Plage_Preview_Normal = nullptr;
inline Ecriture_de_plage Plage_Preview_Loupe = nullptr;
inline Ecriture_de_plage Plage_Preview = nullptr;

// Draw the picture from the top-left corner of a view, over this many screen pixels. Shown.
inline void (*Display_screen)(int width, int height) = nullptr;
inline void (*Display_zoomed_screen)(int width, int height) = nullptr;

// Draw the pixels of a brush that are not transparent, in their own colours or in one; or take
// them off again by drawing the picture. The _zoom drivers magnify by Loupe_Facteur. Shown.
using Pilote_brosse_couleur = void (*)(Rectangle area, Source_de_pixels brush, u8 transparent);
using Pilote_brosse_mono = void (*)(Rectangle area, Source_de_pixels brush, u8 transparent,
                                    u8 colour);
using Pilote_effacement = void (*)(Rectangle area, Point picture_position);
inline Pilote_brosse_couleur Display_brush_Color = nullptr;
inline Pilote_brosse_couleur Display_brush_Color_zoom = nullptr;
inline Pilote_brosse_mono Display_brush_Mono = nullptr;
inline Pilote_brosse_mono Display_brush_Mono_zoom = nullptr;
inline Pilote_effacement Clear_brush = nullptr;
inline Pilote_effacement Clear_brush_zoom = nullptr;

// Points them all at the SDL surface.
void Lier_pilotes_SDL();
