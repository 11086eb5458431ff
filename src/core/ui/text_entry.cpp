/*
 * Draws framed fields and runs the editing of their contents. Saisir_nombre turns its value into
 * text, passes it through Saisir_texte to Readline, and shows the result with Afficher_nombre.
 * Readline keeps the edited line in a Ligne_en_edition, so the caller's string changes only once
 * the loop has ended.
 */
#include "core/ui/text_entry.hpp"

#include "common/numbers.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/input.hpp"
#include "core/ui/window_drawing.hpp"

namespace {

constexpr int MARGE_DU_TEXTE = 2;
constexpr int EPAISSEUR_DU_CADRE = 3; // what a field adds to its text, across and down

// Takes off what the frame adds and drops any part of a character: a Largeur of 83 gives 80 / 8 =
// 10 characters.
int Capacite(const Fiche_bouton_special& field)
{
    return (field.Largeur - EPAISSEUR_DU_CADRE) / COTE_GLYPHE;
}

// Returns the field's units.
Rectangle Fenetre_Dessiner_bouton_saisie(int x, int y, int characters)
{
    const Rectangle area = {x, y, characters * COTE_GLYPHE + EPAISSEUR_DU_CADRE,
                            COTE_GLYPHE + EPAISSEUR_DU_CADRE};
    Fenetre_Afficher_cadre_creux(area);
    return area;
}

void Rafficher_toute_la_chaine(int x, int y, const Ligne_en_edition& line)
{
    const std::string shown = line.Partie_visible();
    const int column = line.Colonne_du_curseur();
    Print_dans_fenetre(x, y, shown);
    // Overprints the one character under the cursor in other colours. The column must not exceed
    // the length of the visible part, or substr throws.
    Print_dans_fenetre(x + column * COTE_GLYPHE, y, shown.substr(column, 1), CM_Noir, CM_Fonce);
}

void Afficher_valeur(int x, int y, std::string text, int width, bool right_aligned)
{
    // The blanks also wipe what the field showed before: "42" in a width of 5 gets three. The
    // lower bound of 0 keeps a text longer than the field from giving a negative count.
    const int padding = Max(width - static_cast<int>(text.size()), 0);
    text.insert(right_aligned ? 0 : text.size(), padding, ' ');
    const Curseur_masque hidden;
    Print_dans_fenetre_limite(x, y, text, width);
}

} // namespace

const Fiche_bouton_special& Fenetre_Definir_bouton_saisie(int x, int y, int characters)
{
    return Fenetre_Definir_bouton_special(Fenetre_Dessiner_bouton_saisie(x, y, characters));
}

void Fenetre_Contenu_bouton_saisie(const Fiche_bouton_special& field, std::string_view text)
{
    Afficher_valeur(field.Pos_X + MARGE_DU_TEXTE, field.Pos_Y + MARGE_DU_TEXTE, std::string(text),
                    Capacite(field), false);
}

bool Readline(int x, int y, std::string& text, int visible_width, Type_de_saisie kind)
{
    const Curseur_masque hidden;
    Ligne_en_edition line(text, visible_width, kind);
    // Starting with key 0 makes the first pass draw the line before any key is awaited.
    u16 key = 0;
    while (key != SDLK_RETURN && key != SDLK_ESCAPE) {
        line.Traiter_touche(key);
        Rafficher_toute_la_chaine(x, y, line);
        key = Get_key();
    }
    // After Escape the edited line is dropped and the text is still the one passed in.
    if (key == SDLK_RETURN)
        text = line.Texte();
    // An emptied number becomes "0", so that Saisir_nombre has a digit to convert.
    if (kind == SAISIE_NOMBRE && text.empty())
        text += '0';
    Afficher_valeur(x, y, text, visible_width, kind == SAISIE_NOMBRE);
    return key == SDLK_RETURN;
}

bool Saisir_texte(const Fiche_bouton_special& field, std::string& text, Type_de_saisie kind)
{
    return Readline(field.Pos_X + MARGE_DU_TEXTE, field.Pos_Y + MARGE_DU_TEXTE, text,
                    Capacite(field), kind);
}

const Fiche_bouton_special& Definir_champ_numerique(int x, int y, int digits, int value)
{
    const Fiche_bouton_special& field = Fenetre_Definir_bouton_saisie(x, y, digits);
    Afficher_nombre(field, value);
    return field;
}

void Afficher_nombre(const Fiche_bouton_special& field, int value)
{
    Fenetre_Contenu_bouton_saisie(field, Num2str(value, Capacite(field)));
}

int Saisir_nombre(const Fiche_bouton_special& field, int value, Bornes limits)
{
    std::string text = std::to_string(value);
    // With limits of 1 and 256, typing 300 gives 256. Escape skips this and returns the value as
    // it came, even outside the limits. Min must not exceed Max, as std::clamp requires.
    if (Saisir_texte(field, text, SAISIE_NOMBRE))
        value = std::clamp(std::stoi(text), limits.Min, limits.Max);
    Afficher_nombre(field, value);
    return value;
}
