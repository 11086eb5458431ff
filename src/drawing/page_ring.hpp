// A ring of pages: a picture as it is now, then its earlier states.
#pragma once

#include "core/state/picture.hpp"

#include <vector>

struct S_Page {
    std::vector<u8> Image;
    int Largeur_image = 0;
    int Hauteur_image = 0;
    Fiche_palette Palette_image{};
    std::string Commentaire;
    std::string Repertoire_fichier;
    std::string Nom_fichier;
    int Format_fichier = FORMAT_PKM;
};

struct S_Liste_de_pages {
    int Taille_liste = 0;      // the most pages that it may hold
    std::vector<S_Page> Pages; // those in use; the first is the current one

    int Nb_pages_allouees() const { return static_cast<int>(Pages.size()); }
};

// Pages are budgeted against this fixed figure; the system is never asked.
constexpr i64 Memoire_libre()
{
    return 10 * 1024 * 1024;
}
constexpr i64 RESERVE_DE_MEMOIRE = 256 * 1024;
constexpr i64 BUDGET_DES_PAGES = Memoire_libre() - RESERVE_DE_MEMOIRE;

// What they count for in the budget, in bytes.
i64 Taille_d_une_page(const S_Page& page);
i64 Taille_d_une_liste_de_pages(const S_Liste_de_pages& ring);

// Whether the budget allows the ring a page of this one's size.
bool Nouvelle_page_possible(const S_Page& page, const S_Liste_de_pages& ring,
                            const S_Liste_de_pages& other_ring);

// Gives the page pixels of no particular value and puts it in front. A full ring gives up its last
// page, whose buffer is used again when it fits. False, with nothing changed, without memory.
bool Creer_nouvelle_page(S_Page page, S_Liste_de_pages& ring);

// The current page goes to the far end, and back.
void Reculer_dans_une_liste_de_pages(S_Liste_de_pages& ring);
void Avancer_dans_une_liste_de_pages(S_Liste_de_pages& ring);

// These two never take a ring's only page, and return whether they took one.
bool Detruire_derniere_page_allouee_de_la_liste(S_Liste_de_pages& ring);
bool Detruire_la_page_courante_d_une_liste(S_Liste_de_pages& ring);

// The oldest pages are lost when they no longer fit.
void Changer_nombre_de_pages_d_une_liste(S_Liste_de_pages& ring, int size);
