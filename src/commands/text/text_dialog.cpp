/*
 * Edits a line of text with its size and smoothing in a window, then turns the result into a
 * colour brush. Disposer builds the controls and hands back the two entry fields, and Agir changes
 * the values that Afficher_les_valeurs writes back into the window. The values live in file-level
 * variables, so they survive Cancel too; only OK goes on to Prendre_le_texte_pour_brosse.
 */
#include "commands/text/text_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/text/text_renderer.hpp"
#include "core/screen/errors.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text_entry.hpp"
#include "drawing/brush.hpp"
#include "drawing/paintbrush_shapes.hpp"

namespace {

// The numbers follow the order in which Disposer defines the controls, from 1 on, so a control
// added or moved there must be added or moved here. The font list area is defined twice and so has
// two numbers, 5 and 10.
enum : int {
    TEXTE = 1,
    EFFACER,
    LISSAGE,
    JAUGE_DES_POLICES,
    LISTE_DES_POLICES,
    TAILLE,
    MOINS,
    PLUS,
    APERCU,
    CHOIX_DE_POLICE,
    OK,
    ANNULER
};

// Typing reaches 500, but the + button stops at 255: a typed 300 stays 300 under + and becomes 299
// under -.
constexpr int TAILLE_MAX_SAISIE = 500;
constexpr int TAILLE_MAX_PAR_PAS = 255;

// Kept from one opening to the next.
std::string text;
int size = 16;
bool antialias = false;

struct Champs {
    const Fiche_bouton_special& Texte;
    const Fiche_bouton_special& Taille;
};

Champs Disposer()
{
    constexpr Rectangle font_list = {110, 32, 172, 64};
    constexpr Rectangle preview = {7, 105, 276, 50};
    Ouvrir_fenetre(288, 180, "Text");
    Print_dans_fenetre(6, 19, "Txt:", CM_Fonce);
    Print_dans_fenetre(32, 71, "Size:", CM_Fonce);
    Fenetre_Afficher_cadre_creux({109, 31, 174, 68});
    Fenetre_Afficher_cadre_creux(Elargi(preview, 1));

    const auto& text_field = Fenetre_Definir_bouton_saisie(41, 18, 30);
    Fenetre_Definir_bouton_normal({9, 33, 80, 14}, "Clear Txt");
    Fenetre_Definir_bouton_normal({9, 51, 80, 14}, "");
    Fenetre_Definir_bouton_scroller(94, 33, 64, 12, 1, 0);
    Fenetre_Definir_bouton_special(font_list);
    const auto& size_field = Fenetre_Definir_bouton_saisie(35, 84, 3);
    Fenetre_Definir_bouton_normal({18, 84, 14, 11}, "-");
    Fenetre_Definir_bouton_normal({64, 84, 14, 11}, "+");
    Fenetre_Definir_bouton_special(preview);
    Fenetre_Definir_bouton_special(font_list);
    Definir_OK({7, 161, 40, 14});
    Definir_Annuler({53, 161, 60, 14});
    return {text_field, size_field};
}

void Afficher_les_valeurs(const Champs& fields)
{
    const Curseur_masque hidden;
    Fenetre_Contenu_bouton_saisie(fields.Texte, text);
    Afficher_nombre(fields.Taille, size);
    // Both labels are nine characters wide, so each fully covers the other.
    Print_dans_fenetre(13, 53, antialias ? "AntiAlias" : "  No AA  ");
}

void Agir(int control, const Champs& fields)
{
    switch (control) {
    case TEXTE: Saisir_texte(fields.Texte, text); break;
    case EFFACER: text.clear(); break;
    case LISSAGE: antialias = !antialias; break;
    case TAILLE: size = Saisir_nombre(fields.Taille, size, {1, TAILLE_MAX_SAISIE}); break;
    case MOINS: size -= size > 0 ? 1 : 0; break;
    case PLUS: size += size < TAILLE_MAX_PAR_PAS ? 1 : 0; break;
    // Controls without an action here leave the values alone and need no redraw.
    default: return;
    }
    Afficher_les_valeurs(fields);
}

// A failed rendering returns before anything is replaced, so the previous brush and paintbrush
// shape stay in use.
void Prendre_le_texte_pour_brosse()
{
    auto bitmap = Rendu_Texte(text, size, antialias);
    if (!bitmap) {
        Erreur_fonction(ERREUR_NON_FATALE);
        return;
    }
    Remplacer_la_brosse(std::move(bitmap->Pixels), bitmap->Largeur, bitmap->Hauteur);
    Changer_la_forme_du_pinceau(FORME_PINCEAU_BROSSE_COULEUR);
}

} // namespace

void Bouton_Texte()
{
    const Champs fields = Disposer();
    Afficher_les_valeurs(fields);
    const bool accepted =
        Dialoguer(SANS_AIDE, {OK, ANNULER}, [&](int control) { Agir(control, fields); });
    Desenclencher_bouton(BOUTON_TEXTE);
    if (accepted)
        Prendre_le_texte_pour_brosse();
}
