// Whether each page is held by the file that its name gives, or is to be saved. Every path that
// changes a page's pixels, palette, name or file says so through these, so a page is always in
// one state that Q may trust.
#pragma once

#include "core/state/picture.hpp"

// To be saved: Q asks before it lets the page go.
bool Principal_Image_modifiee();
bool Brouillon_Image_modifiee();

// The file that its name gives would bring it back.
bool Tenue_par_son_fichier(Tenue_de_page page);

// Its pixels, palette or name changed, or the file that held it now holds something else or is
// gone: no file holds it.
void Laisser_la_page_a_sauver(Tenue_de_page& page);

// It was just loaded from the file that its name gives, or saved to it. That file holds it when
// it would bring it back whole; else the page is to be saved.
void Confier_la_page_a_son_fichier(Tenue_de_page& page, bool whole);
