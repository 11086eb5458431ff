/*
 * Exchanges the main picture with the spare one, or copies pixels, palette or chosen colours to
 * the spare. An exchange swaps the pictures first, then the matching view, page-state and
 * file-selector variables, and redraws the screen once all are in place. A copy goes from the
 * choice window through a confirmation, asked only if the spare has changes, to Copier or to the
 * loop over tagged colours. What is copied leaves the spare page marked as still to be saved.
 */
#include "commands/pages/spare_page.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/colour_tags.hpp"
#include "common/pixel_buffers.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/view.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "drawing/whole_picture.hpp"

#include <tuple>

namespace {

enum : int { TOUT = 1, PIXELS, PALETTE, CERTAINES_COULEURS, PALETTE_ET_REMAP, ANNULER };

// Starts with all colours tagged, and keeps the user's tags from one opening of the window to the
// next.
Table_de_couleurs Masque_copie_couleurs = Table_remplie(1);

// The tuple holds references, so swapping or assigning it changes the variables themselves.
// Vue_du_brouillon must list its counterparts in the same order, as elements are paired by
// position.
auto Vue_principale()
{
    return std::tie(Principal_Decalage_X, Principal_Decalage_Y, Principal_Split, Principal_X_Zoom,
                    Principal_Proportion_split, Loupe_Mode, Loupe_Facteur, Loupe_Largeur,
                    Loupe_Hauteur, Loupe_Decalage_X, Loupe_Decalage_Y);
}

auto Vue_du_brouillon()
{
    return std::tie(Brouillon_Decalage_X, Brouillon_Decalage_Y, Brouillon_Split, Brouillon_X_Zoom,
                    Brouillon_Proportion_split, Brouillon_Loupe_Mode, Brouillon_Loupe_Facteur,
                    Brouillon_Loupe_Largeur, Brouillon_Loupe_Hauteur, Brouillon_Loupe_Decalage_X,
                    Brouillon_Loupe_Decalage_Y);
}

void Echanger_les_etats()
{
    auto main_view = Vue_principale();
    auto spare_view = Vue_du_brouillon();
    main_view.swap(spare_view);
    std::swap(Ancien_Principal_Decalage_X, Ancien_Brouillon_Decalage_X);
    std::swap(Ancien_Principal_Decalage_Y, Ancien_Brouillon_Decalage_Y);
    std::swap(Principal_Tenue, Brouillon_Tenue);
    auto main_selector = Selecteur_du_principal();
    auto spare_selector = Selecteur_du_brouillon();
    main_selector.swap(spare_selector);
}

int Choisir_quoi_copier()
{
    Ouvrir_fenetre(168, 137, "Copy to spare page");
    Fenetre_Definir_bouton_normal({10, 20, 148, 14}, "Pixels + palette", SANS_SOULIGNE,
                                  SDLK_RETURN);
    Fenetre_Definir_bouton_normal({10, 37, 148, 14}, "Pixels only", 3, SDLK_x);
    Fenetre_Definir_bouton_normal({10, 54, 148, 14}, "Palette only", 1, SDLK_p);
    Fenetre_Definir_bouton_normal({10, 71, 148, 14}, "Some colors only", 6, SDLK_c);
    Fenetre_Definir_bouton_normal({10, 88, 148, 14}, "Palette and remap", 13, SDLK_r);
    Definir_Annuler({44, 114, 80, 14});
    return Faire_choisir({BOUTON_PAGE});
}

bool Peut_ecraser_le_brouillon()
{
    return !Brouillon_Image_modifiee() ||
           Demande_de_confirmation("Spare page was modified. Proceed?");
}

bool Copier_image_seule()
{
    // Resizing the spare comes first because it may fail; then nothing is copied, and Copier
    // leaves the palette alone too.
    if (!Backuper_et_redimensionner_brouillon(Principal_Largeur_image, Principal_Hauteur_image)) {
        Message_Memoire_insuffisante();
        return false;
    }
    std::copy_n(Principal_Ecran, Nombre_de_pixels(Principal_Largeur_image, Principal_Hauteur_image),
                Brouillon_Ecran);
    Vue_du_brouillon() = Vue_principale();
    return true;
}

void Copier_certaines_couleurs()
{
    Menu_Tag_couleurs("Tag colors to copy", Masque_copie_couleurs, SANS_ANNULATION);
    // Asked after the tagging, so a refusal keeps the new tags but copies no colour.
    if (!Peut_ecraser_le_brouillon())
        return;
    for (int colour = 0; colour < NB_COULEURS; ++colour) {
        // Tagged colours that are already equal do not mark the spare as changed.
        if (Masque_copie_couleurs[colour] != 0 &&
            Brouillon_Palette[colour] != Principal_Palette[colour]) {
            Brouillon_Palette[colour] = Principal_Palette[colour];
            Laisser_la_page_a_sauver(Brouillon_Tenue);
        }
    }
}

void Copier(int choice)
{
    if ((choice == TOUT || choice == PIXELS) && !Copier_image_seule())
        return;
    // The remap has to run while the spare still has its old palette, which the next step
    // overwrites.
    if (choice == PALETTE_ET_REMAP)
        Remap_picture();
    if (choice != PIXELS)
        Brouillon_Palette = Principal_Palette;
    Laisser_la_page_a_sauver(Brouillon_Tenue);
}

} // namespace

void Bouton_Page()
{
    const Curseur_masque hidden;
    Interchanger_image_principale_et_brouillon();
    Echanger_les_etats();
    Brouillon_a_l_ecran = !Brouillon_a_l_ecran;
    // Follows the exchange because the magnifier's factor is among the values that changed hands.
    Changer_facteur_loupe(Indice_facteur_loupe());
    Tout_reafficher();
    Desenclencher_bouton(BOUTON_PAGE);
}

void Bouton_Copy_page()
{
    const int choice = Choisir_quoi_copier();
    if (choice == CERTAINES_COULEURS)
        Copier_certaines_couleurs();
    else if (choice != ANNULER && Peut_ecraser_le_brouillon())
        Copier(choice);
    Desenclencher_bouton(BOUTON_PAGE);
}
