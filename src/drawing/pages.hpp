// The undo rings of the main picture and the spare page, and their mirrors in
// core/state/picture.hpp. Nothing here draws.
#pragma once

#include "drawing/page_ring.hpp"

inline S_Liste_de_pages Principal_Backups;
inline S_Liste_de_pages Brouillon_Backups;

// Store a picture's palette, comment and file into its current page.
void Upload_infos_page_principal();
void Upload_infos_page_brouillon();

// Load the mirrors from the current page. A main picture of another size resets the views and
// switches the magnifier off.
void Download_infos_page_principal();
void Download_infos_page_brouillon();

// Points Ecran_backup and FX_Feedback_Ecran at their pages.
void Download_infos_backup();

// Gives both rings this many slots and a blank first page. False when the budget refuses.
bool Initialiser_les_listes_de_backups_en_debut_de_programme(int slots, int width, int height);

void Nouveau_nombre_de_backups(int undo_pages);

// Call before changing the picture: its present state becomes the page behind the current one.
// Unless `upload`, that page keeps the palette and the name that were last stored in it.
void Backup(bool upload = true);

// Call once a palette has arrived over the picture, whose pixels stay: the page as it was last
// stored, with the palette that it had, becomes the one behind. Colours that the page has already
// change nothing.
void Backup_de_la_palette();

// Puts a blank page of this size in front. Unless `upload`, the old page keeps the palette and the
// name that were last stored in it. False, with nothing changed, when there is no room.
bool Backup_avec_nouvelles_dimensions(bool upload, int width, int height);

// The same for the spare page, whose new pixels are left to the caller.
bool Backuper_et_redimensionner_brouillon(int width, int height);

// Turn the main ring: after as many undos as it has pages, the picture is back.
void Undo();
void Redo();

// Drops the current page of the main ring, unless it is the only one.
void Detruire_la_page_courante();

// Exchanges the two rings. The views are left to the caller.
void Interchanger_image_principale_et_brouillon();

// A work buffer within the page budget; empty when it cannot be had.
std::vector<u8> Emprunter_memoire_de_page(i64 size);
