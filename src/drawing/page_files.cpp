/*
 * Reads and sets the Tenue_de_page state of a page; a load or save that is not whole leaves it at
 * A_SAUVER, just as a change does.
 */
#include "drawing/page_files.hpp"

bool Principal_Image_modifiee()
{
    return Principal_Tenue == Tenue_de_page::A_SAUVER;
}

bool Brouillon_Image_modifiee()
{
    return Brouillon_Tenue == Tenue_de_page::A_SAUVER;
}

bool Tenue_par_son_fichier(Tenue_de_page page)
{
    return page == Tenue_de_page::PAR_SON_FICHIER;
}

void Laisser_la_page_a_sauver(Tenue_de_page& page)
{
    page = Tenue_de_page::A_SAUVER;
}

void Confier_la_page_a_son_fichier(Tenue_de_page& page, bool whole)
{
    page = whole ? Tenue_de_page::PAR_SON_FICHIER : Tenue_de_page::A_SAUVER;
}
