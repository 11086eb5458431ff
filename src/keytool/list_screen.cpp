/*
 * Paints the header, the list and the prompt from the state in key_list.hpp, which it reads and
 * never changes. Tout_ecrire redraws the whole list and the help below it, so it can follow any
 * move or edit. Ecrire_invite paints over part of one row, and the next Tout_ecrire removes it.
 */
#include "keytool/list_screen.hpp"

#include "common/key_codes.hpp"
#include "common/version.hpp"
#include "keytool/display.hpp"
#include "keytool/key_list.hpp"

namespace vostel {
namespace {

constexpr Rectangle EN_TETE = {3, 3, 630, 40};
constexpr Rectangle LISTE = {3, 46, 630, 400};
constexpr Rectangle AIDE = {8, 450, 630, 2 * INTERLIGNE};

constexpr int MARGE = 8;
constexpr int X_SEPARATEUR_TOUCHE = 288;
constexpr int X_TOUCHE = 320;
constexpr int X_SEPARATEUR_ERREUR = 592;
constexpr int X_ERREUR = 616;

constexpr int Y_TITRES = 48;
constexpr int Y_PREMIERE_LIGNE = 63;

int Y_de_ligne(int row)
{
    return Y_PREMIERE_LIGNE + row * INTERLIGNE;
}

void Ecrire(int row, int record, Couleur background)
{
    const int y = Y_de_ligne(row);
    // The fill comes before the texts: it wipes what the row showed and carries the cursor's
    // colour.
    Cadre({LISTE.X, y, LISTE.Largeur, INTERLIGNE}, background);
    Texte({MARGE, y}, ConfigTouche[record].Intitule);
    if (Code_touche[record] != TOUCHE_SUPPRIMEE)
        Texte({X_TOUCHE, y}, Nom_touche(Code_touche[record]));
    if (Erreur[record])
        Texte({X_ERREUR, y}, "X");
}

void Ecrire_commentaire(int record)
{
    // Clears both lines, or a shorter text would leave the end of the last one visible.
    Cadre(AIDE, NOIR);
    Texte({AIDE.X, AIDE.Y}, ConfigTouche[record].Explication_1);
    Texte({AIDE.X, AIDE.Y + INTERLIGNE}, ConfigTouche[record].Explication_2);
}

} // namespace

void Dessiner_ecran_principal()
{
    Cadre(EN_TETE, BLEU);
    Texte({MARGE, 6}, std::string("vostel, the key configuration tool of ") + NOM_DU_PRODUIT + ' ' +
                          NUMERO_DE_VERSION);
    Texte({MARGE, 18}, "Use Up/Down arrows & Page-Up/Page-Down to scroll, Enter to modify, "
                       "Delete to remove a hot-key, and Escape to validate or cancel.");
    Texte({MARGE, 30}, "DO NOT USE Print-screen, Pause, and other special keys!");
}

void Tout_ecrire()
{
    Cadre(LISTE, BLEU_NUIT);
    Texte({MARGE, Y_TITRES}, "Option");
    Texte({304, Y_TITRES}, "Hot-Key");
    Texte({600, Y_TITRES}, "Err");
    for (int row = 0; row < LIGNES_PAR_PAGE; ++row)
        Ecrire(row, Decalage_curseur + row, row == Position_curseur ? VERT_FONCE : BLEU_NUIT);
    // Drawn after the rows, whose fills span the full width and would cover the separators.
    for (const int x : {X_SEPARATEUR_TOUCHE, X_SEPARATEUR_ERREUR})
        Cadre({x, LISTE.Y, 1, LISTE.Hauteur}, BLANC);
    Ecrire_commentaire(Fiche_courante());
}

void Ecrire_invite()
{
    const int left = X_SEPARATEUR_TOUCHE + 1;
    const int y = Y_de_ligne(Position_curseur);
    // Starts at 289 and is 302 wide, so it ends short of 592 and both separators survive.
    Cadre({left, y, X_SEPARATEUR_ERREUR - 1 - left, INTERLIGNE}, BLEU_NUIT);
    Texte({X_TOUCHE, y}, "-- Press a key --");
}

} // namespace vostel
