/*
 * Keeps the pages of a picture in a vector with the current one in front, and weighs their sizes
 * against a fixed budget. New pages enter at the front and are given up at the back, while a
 * rotation changes which page is current. Creer_nouvelle_page does not check the budget itself;
 * Nouvelle_page_possible answers that separately.
 */
#include "drawing/page_ring.hpp"

#include <algorithm>
#include <new>

namespace {

constexpr i64 COUT_D_UNE_FICHE = 1344;
constexpr i64 COUT_D_UNE_LISTE = 16;

i64 Surface(const S_Page& page)
{
    // Widened before the multiplication, so that large sides do not overflow an int.
    return i64{page.Largeur_image} * page.Hauteur_image;
}

} // namespace

i64 Taille_d_une_page(const S_Page& page)
{
    return Surface(page) + COUT_D_UNE_FICHE;
}

i64 Taille_d_une_liste_de_pages(const S_Liste_de_pages& ring)
{
    i64 total = COUT_D_UNE_LISTE;
    for (const S_Page& page : ring.Pages)
        total += Taille_d_une_page(page);
    return total;
}

bool Nouvelle_page_possible(const S_Page& page, const S_Liste_de_pages& ring,
                            const S_Liste_de_pages& other_ring)
{
    // Old pages can be given up, so they count as free; each picture needs room for one undo.
    const i64 available = BUDGET_DES_PAGES + Taille_d_une_liste_de_pages(ring) +
                          Taille_d_une_liste_de_pages(other_ring);
    const i64 wanted = Taille_d_une_page(page);
    const i64 other =
        other_ring.Pages.empty() ? COUT_D_UNE_FICHE : Taille_d_une_page(other_ring.Pages.front());
    // With both rings empty, a page of 3000 x 2000 fits the budget alone but is refused: two of
    // them need 12,002,688 bytes, and 10,222,304 are left beside the other picture.
    return Surface(page) <= BUDGET_DES_PAGES && available - other >= 2 * wanted &&
           available - wanted >= 2 * other;
}

bool Creer_nouvelle_page(S_Page page, S_Liste_de_pages& ring)
{
    const bool full = ring.Nb_pages_allouees() == ring.Taille_liste;
    try {
        // Reserved before any buffer is moved, so that a failure leaves the pages as they were and
        // the insertion below needs no new memory.
        ring.Pages.reserve(ring.Taille_liste);
        if (full && Surface(ring.Pages.back()) == Surface(page))
            page.Image = std::move(ring.Pages.back().Image);
        else
            page.Image.resize(Surface(page));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (full)
        ring.Pages.pop_back();
    ring.Pages.insert(ring.Pages.begin(), std::move(page));
    return true;
}

void Reculer_dans_une_liste_de_pages(S_Liste_de_pages& ring)
{
    std::rotate(ring.Pages.begin(), ring.Pages.begin() + 1, ring.Pages.end());
}

void Avancer_dans_une_liste_de_pages(S_Liste_de_pages& ring)
{
    std::rotate(ring.Pages.begin(), ring.Pages.end() - 1, ring.Pages.end());
}

bool Detruire_derniere_page_allouee_de_la_liste(S_Liste_de_pages& ring)
{
    if (ring.Nb_pages_allouees() < 2)
        return false;
    ring.Pages.pop_back();
    return true;
}

bool Detruire_la_page_courante_d_une_liste(S_Liste_de_pages& ring)
{
    // A, B, C becomes B, C, A and then loses A. A single page is unmoved by the turn, and is kept.
    Reculer_dans_une_liste_de_pages(ring);
    return Detruire_derniere_page_allouee_de_la_liste(ring);
}

void Changer_nombre_de_pages_d_une_liste(S_Liste_de_pages& ring, int size)
{
    ring.Taille_liste = size;
    if (ring.Nb_pages_allouees() > size)
        ring.Pages.resize(size);
}
