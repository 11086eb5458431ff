/*
 * Holds the edited key codes, their clash flags and a cursor split into a row and a page offset.
 * Edits go through Attribuer_touche, which recomputes the flags. Moves go through Deplacer, whose
 * clamps keep Fiche_courante inside ConfigTouche.
 */
#include "keytool/key_list.hpp"

#include "common/key_codes.hpp"

#include <algorithm>

namespace vostel {
namespace {

constexpr int DERNIERE_LIGNE = LIGNES_PAR_PAGE - 1;
constexpr int DERNIER_DECALAGE = NB_TOUCHES - LIGNES_PAR_PAGE;

// The page moves only when the cursor, held at its edge, cannot.
void Deplacer(int rows)
{
    // From row 10, Page_down stops at row 37 with the page still; pressed again, it finds the row
    // unchanged and adds 37 to the offset.
    const int row = std::clamp(Position_curseur + rows, 0, DERNIERE_LIGNE);
    if (row == Position_curseur)
        Decalage_curseur = std::clamp(Decalage_curseur + rows, 0, DERNIER_DECALAGE);
    Position_curseur = row;
}

} // namespace

void Initialiser_liste()
{
    std::ranges::transform(ConfigTouche, Code_touche.begin(), &Fiche_touche::Code_touche);
    Erreur = {};
    Position_curseur = 0;
    Decalage_curseur = 0;
}

int Fiche_courante()
{
    return Decalage_curseur + Position_curseur;
}

void Test_duplic()
{
    // A code counts itself once, so a clash starts at 2.
    std::ranges::transform(Code_touche, Erreur.begin(), [](u16 code) {
        return code != TOUCHE_SUPPRIMEE && std::ranges::count(Code_touche, code) > 1;
    });
}

void Attribuer_touche(u16 code)
{
    Code_touche[Fiche_courante()] = code;
    Test_duplic();
}

void Supprimer_touche()
{
    if (ConfigTouche[Fiche_courante()].Supprimable)
        Attribuer_touche(TOUCHE_SUPPRIMEE);
}

void Scroll_haut()
{
    Deplacer(-1);
}

void Scroll_bas()
{
    Deplacer(1);
}

void Page_up()
{
    Deplacer(-DERNIERE_LIGNE);
}

void Page_down()
{
    Deplacer(DERNIERE_LIGNE);
}

} // namespace vostel
