// What Q promises about the two pages: it lets a page go without asking only when the page holds
// no work, being a new page that nothing has changed, or when the file that its name gives,
// loaded as a freshly started pimbra would load it, with either setting of Clear_palette, brings it
// back: its size, its pixels, the colours that they use, and its comment where the format holds
// one. A CEL, which holds no colours,
// comes back in the start-up colours.
//
// Whether Q would ask is its own decision; whether the page is held is found here from the file
// alone, whatever the program believes about it.
#pragma once

#include "commands/quit.hpp"
#include "core/state/palette.hpp"
#include "support/files.hpp"

#include <array>
#include <optional>
#include <string>

// Empty while Q keeps its promise for the page; otherwise what it would lose, in words.
std::string Ce_que_Q_perdrait(Page_de_l_ecran page);

// Q's own flow, told as it runs: the pages that it asked about, and those that the user saved in
// their last answer. Once it lets both pages go, each page that was not asked about, or that was
// saved, must be held by its file, whatever Q's test of a page answers.
class Depart_de_Q {
public:
    void Commencer();
    void Question_posee();
    void Page_sauvee();
    void Finir(const std::string& event);

private:
    bool quitting = false;
    std::array<bool, 2> asked{}; // by page: the picture, then the spare page
    std::array<bool, 2> saved{};
};

// The same check after every step, for a long run: a page is looked at again only once it, its
// file or Q's answer about it has changed. A failure names the last event and the page.
class Garde_des_pages {
public:
    void Verifier();

private:
    // What the last check saw of a page that Q would let go.
    struct Vue {
        std::string Fichier;
        int Largeur = 0;
        int Hauteur = 0;
        Fiche_palette Palette{};
        std::string Commentaire;
        std::array<long long, 4> Etat_du_fichier{}; // inode, size, and when it last changed
        bool operator==(const Vue&) const = default;
    };

    std::array<std::optional<Vue>, 2> checked; // none while Q would ask
    std::array<Octets, 2> checked_pixels;
};
