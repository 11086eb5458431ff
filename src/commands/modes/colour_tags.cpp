/*
 * Lets the user mark a set of colours on a palette grid. The dialog edits a copy of the caller's
 * table and writes it back only on OK, and the stencil and mask commands then switch their mode
 * on. For the excluded colours only the table changes.
 */
#include "commands/modes/colour_tags.hpp"

#include "commands/dialog.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/palette_grid.hpp"

namespace {

// Matches the creation order in Disposer, where OK comes before Cancel so that its number holds
// when there is no Cancel.
enum : int { GRILLE = 1, EFFACER, INVERSER, OK, ANNULER };

void Afficher_les_marques(const Table_de_couleurs& table)
{
    const Curseur_masque hidden;
    // Unmarked colours are painted too, which wipes marks taken off. The drawing does not flush,
    // hence the one update after the loop.
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        Stencil_Tagger_couleur(colour, table[colour] != 0 ? CM_Noir : CM_Clair);
    Actualiser_fenetre(Derniere_palette().Zone());
}

void Disposer(std::string_view title, Annulation cancel)
{
    Ouvrir_fenetre(176, 150, title);
    Fenetre_Definir_bouton_palette(6, 38);
    Fenetre_Definir_bouton_normal({7, 19, 78, 14}, "Clear", 1, SDLK_c);
    Fenetre_Definir_bouton_normal({91, 19, 78, 14}, "Invert", 1, SDLK_i);
    // Alone, OK is centred: (176 - 78) / 2 = 49.
    Definir_OK({cancel == AVEC_ANNULATION ? 91 : 49, 129, 78, 14});
    if (cancel == AVEC_ANNULATION)
        Definir_Annuler({7, 129, 78, 14});
}

} // namespace

bool Menu_Tag_couleurs(std::string_view title, Table_de_couleurs& table, Annulation cancel,
                       const char* help_title)
{
    Table_de_couleurs tags = table;
    Disposer(title, cancel);
    Afficher_les_marques(tags);

    // Derniere_palette() is the grid that Disposer has just made, so the window must be laid out
    // first.
    Choix_de_couleur pick(Derniere_palette());
    const bool accepted = Dialoguer({BOUTON_EFFETS, help_title}, {OK, ANNULER}, [&](int control) {
        // Kept so that the marks are redrawn only when one has really changed.
        const Table_de_couleurs shown = tags;
        if (const auto picked = pick.Lire(control))
            tags[picked->Couleur] = picked->Clic == CLIC_GAUCHE ? 1 : 0;
        else if (control == EFFACER)
            tags.fill(0);
        else if (control == INVERSER)
            for (u8& tag : tags)
                tag = tag == 0 ? 1 : 0;
        if (tags != shown)
            Afficher_les_marques(tags);
    });
    if (accepted)
        table = tags;
    return accepted;
}

void Stencil_Tagger_couleur(u8 colour, u8 mark)
{
    const Rectangle tag = Tag_de_palette(Derniere_palette(), colour);
    Remplir_dans_fenetre({tag.X + 1, tag.Y, tag.Largeur - 1, tag.Hauteur}, mark);
}

void Bouton_Menu_Stencil()
{
    if (Menu_Tag_couleurs("Stencil", Stencil, AVEC_ANNULATION, "STENCIL"))
        Stencil_Mode = true;
}

void Bouton_Mask_Menu()
{
    if (Menu_Tag_couleurs("Mask", Mask, AVEC_ANNULATION, "MASK"))
        Mask_Mode = true;
}

void Menu_Couleurs_exclues()
{
    Menu_Tag_couleurs("Tag colors to exclude", Exclude_color, AVEC_ANNULATION);
}
