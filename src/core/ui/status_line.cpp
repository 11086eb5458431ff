/*
 * Writes the toolbar's line of text: messages, brush coordinates, the colour under the brush and
 * the file name. The printing functions all end in Imprimer, which draws nothing while the menu is
 * hidden. Afficher_ligne_de_coordonnees lays down the labels, and Print_coordonnees then
 * overwrites only the values, so the labels must already be there.
 */
#include "core/ui/status_line.hpp"

#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/surface.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/text.hpp"
#include "core/view/picture_access.hpp"

namespace {

constexpr int DEBUT_DU_TEXTE = 18; // units
constexpr int LONGUEUR_NOM_DE_FICHIER = 12;

// These match the labels in Afficher_ligne_de_coordonnees: the parenthesis opens at column 18, so
// the sample at 19 and three digits from 20 fill its four blanks.
enum : int { COLONNE_X = 2, COLONNE_Y = 11, COLONNE_ECHANTILLON = 19, COLONNE_COULEUR = 20 };

void Imprimer(int x_in_units, std::string_view text, u8 paper)
{
    const Point screen = {x_in_units * Menu_Facteur_X, Menu_Ordonnee_Texte};
    if (Menu_visible && Tracer_texte(screen, text, CM_Noir, paper))
        UpdateRect(Zone_de_texte(screen, text.size()));
}

} // namespace

void Print_dans_menu(std::string_view text, int column)
{
    Imprimer(DEBUT_DU_TEXTE + column * COTE_GLYPHE, text, CM_Clair);
}

void Afficher_etat(std::string_view text)
{
    std::string line(text);
    // Padding wipes what remains of a longer earlier message; a text that is too long is cut.
    line.resize(LARGEUR_LIGNE_D_ETAT, ' ');
    const Curseur_masque hidden;
    Print_dans_menu(line, 0);
}

void Afficher_echantillon_dans_menu(u8 colour, int column)
{
    Imprimer(DEBUT_DU_TEXTE + column * COTE_GLYPHE, " ", colour);
}

std::string Composantes_de(u8 colour)
{
    const Fiche_couleur rgb = Principal_Palette[colour];
    return '(' + std::to_string(rgb.Rouge) + ',' + std::to_string(rgb.Vert) + ',' +
           std::to_string(rgb.Bleu) + ')';
}

bool Operation_lit_les_couleurs()
{
    return Operation_en_cours == OP_PIPETTE || Operation_en_cours == OP_REMPLACER;
}

std::string Nombre_de_la_ligne_d_etat(u32 value)
{
    constexpr std::size_t CHIFFRES = 4;
    // Five columns are used either way, so a shorter number covers a longer one: 640 gets four and
    // a blank, 12345 gets all five.
    return std::to_string(value).size() > CHIFFRES ? Num2str(value, CHIFFRES + 1)
                                                   : Num2str(value, CHIFFRES) + ' ';
}

void Afficher_ligne_de_coordonnees()
{
    Print_dans_menu(
        Operation_lit_les_couleurs() ? "X:       Y:       (    )" : "X:       Y:             ", 0);
    Print_coordonnees();
}

void Print_coordonnees()
{
    if (!Menu_visible)
        return;
    if (Operation_lit_les_couleurs()) {
        Pipette_Couleur = Couleur_de_l_image(Position_pinceau());
        Pipette_X = Pinceau_X;
        Pipette_Y = Pinceau_Y;
        Print_dans_menu(Num2str(Pipette_Couleur, 3), COLONNE_COULEUR);
        Afficher_echantillon_dans_menu(Pipette_Couleur, COLONNE_ECHANTILLON);
    }
    // A negative coordinate is shown as 0; passed on as it is, it would become a huge unsigned
    // number.
    Print_dans_menu(Nombre_de_la_ligne_d_etat(Max(Pinceau_X, 0)), COLONNE_X);
    Print_dans_menu(Nombre_de_la_ligne_d_etat(Max(Pinceau_Y, 0)), COLONNE_Y);
}

void Print_nom_fichier()
{
    // The blanks in front ensure there are 12 characters to take from the end: a short name is
    // aligned right, and a long one loses its beginning.
    const std::string padded = std::string(LONGUEUR_NOM_DE_FICHIER, ' ') + Principal_Nom_fichier;
    const int right = COIN_PALETTE_DU_MENU.X + 1 + COLONNES_PALETTE_DU_MENU * Menu_Taille_couleur;
    const Curseur_masque hidden;
    Imprimer(right - LONGUEUR_NOM_DE_FICHIER * COTE_GLYPHE,
             padded.substr(padded.size() - LONGUEUR_NOM_DE_FICHIER), CM_Clair);
}
