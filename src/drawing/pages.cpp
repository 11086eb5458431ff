/*
 * Keeps the main and spare rings of pages in step with their global mirrors. The front page of a
 * ring is the current one: its mirrors hold its size, a raw pointer to its pixels and copies of
 * its palette, comment and file. Drawing therefore reaches the page directly, while a changed
 * palette or name needs an Upload. That is why an Upload comes before a ring turns or is swapped,
 * and why a Download follows whenever another page comes to the front, or the pointers would stay
 * on the old one.
 */
#include "drawing/pages.hpp"

#include "core/screen/errors.hpp"
#include "core/state/config.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/view.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/colour_memo.hpp"
#include "drawing/page_files.hpp"

#include <algorithm>
#include <new>
#include <tuple>

namespace {

// What describes a picture, in a page and in the two mirrors.
auto Champs(S_Page& page)
{
    // The ties are matched by position, so this order must be the same in Champs_principal and
    // Champs_brouillon. Assigning one tie to another copies the values.
    return std::tie(page.Palette_image, page.Commentaire, page.Repertoire_fichier, page.Nom_fichier,
                    page.Format_fichier);
}

auto Champs_principal()
{
    return std::tie(Principal_Palette, Principal_Commentaire, Principal_Repertoire_fichier,
                    Principal_Nom_fichier, Principal_Format_fichier);
}

auto Champs_brouillon()
{
    return std::tie(Brouillon_Palette, Brouillon_Commentaire, Brouillon_Repertoire_fichier,
                    Brouillon_Nom_fichier, Brouillon_Format_fichier);
}

using Miroir = decltype(Champs_principal());

S_Page Page_d_apres(const Miroir& mirror, int width, int height)
{
    S_Page page;
    page.Largeur_image = width;
    page.Hauteur_image = height;
    Champs(page) = mirror;
    return page;
}

bool Ajouter_page(S_Page page, S_Liste_de_pages& ring, const S_Liste_de_pages& other_ring)
{
    return Nouvelle_page_possible(page, ring, other_ring) &&
           Creer_nouvelle_page(std::move(page), ring);
}

// Returns whether the picture's size changed.
bool Lire_page_principale()
{
    S_Page& page = Principal_Backups.Pages.front();
    // Compared before the mirrors are overwritten below, since afterwards the sizes would match.
    const bool resized = page.Largeur_image != Principal_Largeur_image ||
                         page.Hauteur_image != Principal_Hauteur_image;
    Principal_Ecran = page.Image.data();
    Principal_Largeur_image = page.Largeur_image;
    Principal_Hauteur_image = page.Hauteur_image;
    Champs_principal() = Champs(page);
    Download_infos_backup();
    return resized;
}

void Tourner_l_anneau(void (*turn)(S_Liste_de_pages&))
{
    // A single page has nothing to turn to. Otherwise the mirrors are stored before the front
    // changes, so that a palette changed since the last Upload is still there when Undo or Redo
    // comes back to this page.
    if (Principal_Backups.Nb_pages_allouees() < 2)
        return;
    Upload_infos_page_principal();
    turn(Principal_Backups);
    Download_infos_page_principal();
    Laisser_la_page_a_sauver(Principal_Tenue);
}

} // namespace

void Upload_infos_page_principal()
{
    Champs(Principal_Backups.Pages.front()) = Champs_principal();
}

void Upload_infos_page_brouillon()
{
    Champs(Brouillon_Backups.Pages.front()) = Champs_brouillon();
}

void Download_infos_page_principal()
{
    // At an unchanged size the offsets and the magnifier stay, so an undo does not move the view.
    if (!Lire_page_principale())
        return;
    Loupe_Mode = false;
    Principal_Decalage_X = Principal_Decalage_Y = 0;
    Recadrer_les_vues();
}

void Download_infos_page_brouillon()
{
    S_Page& page = Brouillon_Backups.Pages.front();
    Brouillon_Ecran = page.Image.data();
    Brouillon_Largeur_image = page.Largeur_image;
    Brouillon_Hauteur_image = page.Hauteur_image;
    Champs_brouillon() = Champs(page);
}

void Download_infos_backup()
{
    auto& pages = Principal_Backups.Pages;
    Ecran_backup = pages.size() > 1 ? pages[1].Image.data() : nullptr;
    // With feedback this is the current page, as drawing changes it; without, it is the page
    // behind, or null when the ring holds a single page.
    FX_Feedback_Ecran = Config.Feedback_effets ? pages[0].Image.data() : Ecran_backup;
}

bool Initialiser_les_listes_de_backups_en_debut_de_programme(int slots, int width, int height)
{
    Principal_Backups = Brouillon_Backups = {slots, {}};
    Brouillon_Palette = Principal_Palette;
    if (!Ajouter_page(Page_d_apres(Champs_principal(), width, height), Principal_Backups,
                      Brouillon_Backups) ||
        !Ajouter_page(Page_d_apres(Champs_brouillon(), width, height), Brouillon_Backups,
                      Principal_Backups))
        return false;
    Download_infos_page_principal();
    Download_infos_page_brouillon();
    return true;
}

void Nouveau_nombre_de_backups(int undo_pages)
{
    // The current page takes a slot too: 5 undo pages make 6 slots.
    Changer_nombre_de_pages_d_une_liste(Principal_Backups, undo_pages + 1);
    Changer_nombre_de_pages_d_une_liste(Brouillon_Backups, undo_pages + 1);
    Download_infos_backup();
}

void Backup(bool upload)
{
    if (upload)
        Upload_infos_page_principal();
    // Described once and not moved from, so that each try of the loop can use it again.
    const S_Page page =
        Page_d_apres(Champs_principal(), Principal_Largeur_image, Principal_Hauteur_image);
    // A stroke cannot be refused: when memory really runs out, the oldest history pays for it.
    while (!Creer_nouvelle_page(page, Principal_Backups))
        if (!Detruire_derniere_page_allouee_de_la_liste(Principal_Backups) &&
            !Detruire_derniere_page_allouee_de_la_liste(Brouillon_Backups))
            Erreur_fonction(ERREUR_INTERNE);
    // The old front is now page 1. Its pixels are copied so that drawing goes on in page 0 while
    // page 1 keeps the earlier state; Principal_Ecran points at the new page only after the
    // Download below.
    Principal_Backups.Pages[0].Image = Principal_Backups.Pages[1].Image;
    Download_infos_page_principal();
    Laisser_la_page_a_sauver(Principal_Tenue);
    Reviser_memoire_des_couleurs();
}

void Backup_de_la_palette()
{
    // The mirror has the new palette, the page still the old one. An upload here would overwrite
    // the old palette in the very page that is to keep it for an undo.
    if (Principal_Palette != Principal_Backups.Pages.front().Palette_image)
        Backup(false);
}

bool Backup_avec_nouvelles_dimensions(bool upload, int width, int height)
{
    if (upload)
        Upload_infos_page_principal();
    if (!Ajouter_page(Page_d_apres(Champs_principal(), width, height), Principal_Backups,
                      Brouillon_Backups))
        return false;
    std::vector<u8>& pixels = Principal_Backups.Pages.front().Image;
    std::fill(pixels.begin(), pixels.end(), 0);
    Download_infos_page_principal();
    Laisser_la_page_a_sauver(Principal_Tenue);
    return true;
}

bool Backuper_et_redimensionner_brouillon(int width, int height)
{
    Upload_infos_page_brouillon();
    if (!Ajouter_page(Page_d_apres(Champs_brouillon(), width, height), Brouillon_Backups,
                      Principal_Backups))
        return false;
    Download_infos_page_brouillon();
    return true;
}

void Undo()
{
    Tourner_l_anneau(Reculer_dans_une_liste_de_pages);
}

void Redo()
{
    Tourner_l_anneau(Avancer_dans_une_liste_de_pages);
}

void Detruire_la_page_courante()
{
    Tourner_l_anneau([](S_Liste_de_pages& ring) { Detruire_la_page_courante_d_une_liste(ring); });
}

void Interchanger_image_principale_et_brouillon()
{
    Upload_infos_page_principal();
    Upload_infos_page_brouillon();
    std::swap(Principal_Backups, Brouillon_Backups);
    // Download_infos_page_principal would reset the views when the two sizes differ; this only
    // reads the page.
    Lire_page_principale();
    Download_infos_page_brouillon();
}

std::vector<u8> Emprunter_memoire_de_page(i64 size)
{
    try {
        // A size over the budget gives the same empty buffer as a failed allocation. Otherwise the
        // bytes start at zero.
        return std::vector<u8>(size <= BUDGET_DES_PAGES ? size : 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
}
