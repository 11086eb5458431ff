/*
 * Builds the selector's window and draws its changing parts: the list, the name, the path, the
 * format and the comment. Ouvrir_le_selecteur lays out the controls and returns a
 * Fenetre_du_selecteur that refers to those updated later. Preparer_et_afficher_liste_fichiers
 * then redraws from the globals and the bar, so callers change those first. The definitions pass
 * no control numbers, so their order has to agree with the SELECTEUR_ constants, the drives coming
 * last.
 */
#include "commands/files/selector_window.hpp"

#include "commands/dialog.hpp"
#include "commands/files/browsing.hpp"
#include "commands/files/drives.hpp"
#include "commands/files/selection_bar.hpp"
#include "common/numbers.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/input.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text_entry.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/preview.hpp"

#include <utility>

namespace {

// Twelve characters by ten rows, at eight pixels each: a change to LONGUEUR_NOM_ABREGE or
// NB_LIGNES_FILESELECT has to be carried over here.
constexpr Rectangle ZONE_LISTE = {9, 103, 96, 80};
// Room for the three lines of six characters that Confirmer_la_suppression writes.
constexpr Rectangle ZONE_QUESTION = {127, 120, 48, 24};
constexpr int LONGUEUR_DU_REPERTOIRE = 37; // characters
constexpr int LONGUEUR_DU_NOM = 27;
constexpr int LECTEURS_PAR_RANGEE = 13;

void Dessiner_le_decor()
{
    Fenetre_Afficher_cadre({7, 51, 103, 35});
    Fenetre_Afficher_cadre({116, 51, 187, 35});
    Fenetre_Afficher_cadre_creux(Elargi(ZONE_DE_PREVIEW, 1));
    Fenetre_Afficher_cadre_creux(Elargi(ZONE_LISTE, 2));
    Ecrire_les_libelles({{27, 65, "Format:"},
                         {120, 55, "Image size :"},
                         {120, 63, "File size  :"},
                         {120, 72, "Format     :"},
                         {9, 90, "Filename:"},
                         {7, 187, "Txt:"}});
}

// A single row stands at 23; two rows start at 18 to stay above the path at 43. With 15 drives,
// index 14 goes to x = 8 + 20 * 1 = 28 and y = 18 + 12 = 30.
void Definir_les_lecteurs()
{
    const int top = Nb_drives() <= LECTEURS_PAR_RANGEE ? 23 : 18;
    for (int index = 0; index < Nb_drives(); ++index) {
        const int x = 8 + 20 * (index % LECTEURS_PAR_RANGEE);
        const int y = top + 12 * (index / LECTEURS_PAR_RANGEE);
        Fenetre_Definir_bouton_normal({x, y, 19, 11}, std::string{Drive[index].Lettre, ' '});
        Fenetre_Afficher_sprite_drive(x + 10, y + 2, Drive[index].Type);
    }
}

void Vider(Rectangle area)
{
    const Curseur_masque hidden;
    Remplir_dans_fenetre(area, CM_Clair);
    Actualiser_fenetre(area);
}

void Print_repertoire_courant()
{
    std::string path = Chemin_abrege(Principal_Repertoire_courant, LONGUEUR_DU_REPERTOIRE);
    // Padded with blanks, so that a short path covers all of a longer one drawn before it.
    path.resize(LONGUEUR_DU_REPERTOIRE, ' ');
    Print_dans_fenetre(7, 43, path);
}

void Print_Format()
{
    const bool all = Principal_Format == FORMAT_TOUS;
    Print_dans_fenetre(83, 65, all ? "*.*" : Fiche_du_format(Principal_Format).Format_Extension);
}

void Print_Nom_fichier_dans_selecteur(const Fenetre_du_selecteur& window)
{
    Fenetre_Contenu_bouton_saisie(window.Champ_nom, Principal_Nom_fichier);
}

void Afficher_la_liste_des_fichiers()
{
    const Rectangle box = Elargi(ZONE_LISTE, 1);
    const Barre_de_liste bar = Barre_du_fileselect();
    // Clears all ten rows, as a shorter list draws fewer and would leave old names below.
    Remplir_dans_fenetre(box, CM_Noir);
    for (int row = 0; row < bar.Lignes_remplies(); ++row) {
        const Element_fileselect& entry = Liste_du_fileselect[bar.Position + row];
        const bool selected = row == bar.Decalage;
        const u8 file_ink = selected ? CM_Blanc : CM_Clair;
        const u8 directory_ink = selected ? CM_Clair : CM_Fonce;
        Print_dans_fenetre(ZONE_LISTE.X, ZONE_LISTE.Y + row * COTE_GLYPHE, entry.Nom_abrege,
                           entry.Est_repertoire ? directory_ink : file_ink,
                           selected ? CM_Fonce : CM_Noir);
    }
    Actualiser_fenetre(box);
}

} // namespace

// The direction is tested first, so a load, whose format may be FORMAT_TOUS, never looks that up
// in the table here.
bool Fenetre_du_selecteur::Commentaire_modifiable() const
{
    return Sens == SAUVEGARDE && Fiche_du_format(Principal_Format).Format_Commentaire;
}

int Premier_format(Sens_du_transfert direction)
{
    return direction == CHARGEMENT ? FORMAT_TOUS : FORMAT_PKM;
}

Fenetre_du_selecteur Ouvrir_le_selecteur(Sens_du_transfert direction, Objet_du_fichier object)
{
    const std::string verb = direction == CHARGEMENT ? "Load" : "Save";
    const int first_format = Premier_format(direction);
    Ouvrir_fenetre(LARGEUR_SELECTEUR, HAUTEUR_SELECTEUR,
                   verb + (object == L_IMAGE ? " picture" : " brush"));
    Dessiner_le_decor();
    Fenetre_Definir_bouton_normal({125, 170, 51, 14}, verb, SANS_SOULIGNE, SDLK_RETURN);
    Definir_Annuler({125, 152, 51, 14});
    Fenetre_Definir_bouton_normal({125, 102, 51, 14}, "Delete", SANS_SOULIGNE, SDLK_DELETE);
    Fenetre_Definir_bouton_special(ZONE_LISTE);
    auto& list = Fenetre_Definir_bouton_scroller(110, 102, 82, 0, NB_LIGNES_FILESELECT, 0);
    // Count and position are both taken from first_format, which leaves FORMAT_TOUS out of a
    // save's gauge; Traiter_controle adds the same offset back.
    Fenetre_Definir_bouton_scroller(12, 55, 27, NB_FORMATS + 1 - first_format, 1,
                                    Principal_Format - first_format);
    const auto& comment = Fenetre_Definir_bouton_saisie(44, 186, LONGUEUR_COMMENTAIRE);
    const auto& name = Fenetre_Definir_bouton_saisie(83, 88, LONGUEUR_DU_NOM);
    Definir_les_lecteurs();
    return {direction, list, comment, name};
}

void Preparer_et_afficher_liste_fichiers(const Fenetre_du_selecteur& window)
{
    const Curseur_masque hidden;
    // Jauge_liste refers to the window's own gauge, hence the changes through a const window. The
    // height is computed from these values, so they are set before it.
    window.Jauge_liste.Nb_elements = Liste_Nb_elements();
    window.Jauge_liste.Position = Principal_File_list_Position;
    Calculer_hauteur_curseur_jauge(window.Jauge_liste);
    Fenetre_Dessiner_jauge(window.Jauge_liste);
    Afficher_la_liste_des_fichiers();
    Print_Nom_fichier_dans_selecteur(window);
    Print_repertoire_courant();
    Print_Format();
}

void Afficher_le_commentaire(const Fenetre_du_selecteur& window)
{
    Fenetre_Contenu_bouton_saisie(window.Champ_commentaire,
                                  window.Commentaire_modifiable() ? Principal_Commentaire : "");
}

void Effacer_la_preview(const Fenetre_du_selecteur& window)
{
    Vider(ZONE_DE_PREVIEW);
    Vider(ZONE_INFORMATIONS);
    Afficher_le_commentaire(window);
}

// With eight-pixel rows, a click at Y 145 gives (145 - 103) / 8 = 5. Below the last entry it gives
// that entry's row, and in an empty list -1, which the caller has to refuse.
int Calculer_decalage_click_dans_fileselector()
{
    return Min((Souris_dans_fenetre().Y - ZONE_LISTE.Y) / COTE_GLYPHE, Liste_Nb_elements() - 1);
}

bool Confirmer_la_suppression(bool directory)
{
    {
        // Hidden only while the question is drawn: the block ends before the wait, so the cursor
        // is back during it.
        const Curseur_masque hidden;
        const auto [x, y] = ZONE_QUESTION.Coin();
        Print_dans_fenetre(x, y, directory ? "Remove" : "Delete");
        Print_dans_fenetre(x, y + COTE_GLYPHE, directory ? "dir. ?" : "file ?");
        Print_dans_fenetre(x, y + 2 * COTE_GLYPHE, "Yes/No");
    }
    int answer = 0;
    while (answer != SDLK_y && answer != SDLK_n && answer != SDLK_ESCAPE) {
        Get_input();
        // The key is taken out of Touche, so that the answer does not go on to the quick search as
        // a letter. Without its modifiers, a shifted Y also means yes.
        answer = std::exchange(Touche, 0) & TOUCHE_SANS_MODIFICATEURS;
    }
    Vider(ZONE_QUESTION);
    return answer == SDLK_y;
}
