/*
 * Runs the load and save dialog as one loop: each turn brings the preview up to date, reads a
 * control or a key, and hands it to a handler, until Fichier_choisi is set or Cancel is pressed.
 * Handlers that move the bar go through On_vient_de_scroller_dans_le_fileselect, which copies the
 * entry under it into Principal_Nom_fichier and redraws. That name, and not the bar, is what
 * Valider acts on, so a typed name and a clicked one end the same way.
 */
#include "commands/files/file_selector.hpp"

#include "commands/dialog.hpp"
#include "commands/files/browsing.hpp"
#include "commands/files/drives.hpp"
#include "commands/files/selection_bar.hpp"
#include "common/paths.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/timing.hpp"
#include "core/state/file_selector.hpp"
#include "core/ui/input.hpp"
#include "core/ui/text_entry.hpp"
#include "core/ui/toolbar_display.hpp"
#include "picture_files/preview.hpp"
#include "picture_files/sinks.hpp"

#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t LONGUEUR_MAX_RECHERCHE = 50;
constexpr std::size_t LONGUEUR_D_UNE_RACINE = 3; // Backspace does not leave a path this short

// The values of Etat_chrono.
enum : int { PREVIEW_EN_ATTENTE, PREVIEW_A_FAIRE, PREVIEW_FAITE };

struct Selecteur : Fenetre_du_selecteur {
    std::string Recherche{}; // what has been typed for the quick search
    bool Nouvelle_preview = true;
    bool Fichier_choisi = false;
};

// With an empty list the name stays as it was. An unchanged name asks for no new preview, but the
// list is redrawn all the same, since it may have scrolled.
void On_vient_de_scroller_dans_le_fileselect(Selecteur& selector)
{
    const Element_fileselect* entry = Determiner_element_de_la_liste();
    if (entry != nullptr && entry->Nom_complet != Principal_Nom_fichier) {
        Principal_Nom_fichier = entry->Nom_complet;
        selector.Nouvelle_preview = true;
    }
    Preparer_et_afficher_liste_fichiers(selector);
}

// The preview is asked for outright, because a file of the same name in another directory would
// pass the name comparison as unchanged.
void Montrer_la_nouvelle_liste(Selecteur& selector)
{
    selector.Nouvelle_preview = true;
    On_vient_de_scroller_dans_le_fileselect(selector);
}

void Relire_depuis_le_debut(Selecteur& selector)
{
    Relire_liste_fichiers();
    Select_Home();
    Montrer_la_nouvelle_liste(selector);
}

// The flash ends on the picture's palette, under which a preview's interface may be unreadable.
void Signaler_l_echec(Selecteur& selector)
{
    Effacer_la_preview(selector);
    Remapper_fileselect();
    Erreur_fonction(ERREUR_NON_FATALE);
    selector.Nouvelle_preview = true;
}

void Entrer(Selecteur& selector, const std::string& directory)
{
    if (Entrer_dans_le_repertoire(directory))
        Montrer_la_nouvelle_liste(selector);
    else
        Signaler_l_echec(selector);
}

void Valider(Selecteur& selector)
{
    // A directory that may not be opened must fail as one, and not be taken for a file.
    selector.Fichier_choisi = !Repertoire_existe(Principal_Nom_fichier);
    if (!selector.Fichier_choisi)
        Entrer(selector, Principal_Nom_fichier);
}

void Supprimer(Selecteur& selector)
{
    // The question comes last, so that it is asked only for a name that may go. The leading dot
    // rules out REPERTOIRE_PARENT, and every other name that begins with one.
    if (!Le_nom_est_celui_de_la_barre() || Principal_Nom_fichier.starts_with('.') ||
        !Confirmer_la_suppression(Determiner_element_de_la_liste()->Est_repertoire))
        return;
    if (Supprimer_l_element())
        Montrer_la_nouvelle_liste(selector);
    else
        Signaler_l_echec(selector);
}

void Cliquer_dans_la_liste(Selecteur& selector)
{
    const int row = Calculer_decalage_click_dans_fileselector();
    if (row < 0)
        return;
    // A file is confirmed only once the name field has shown which one it is.
    const bool confirmed =
        row == Principal_File_list_Decalage &&
        (Le_nom_est_celui_de_la_barre() || Determiner_element_de_la_liste()->Est_repertoire);
    // The bar moves only after `confirmed` has been compared with its old row: with Position 20
    // and Decalage 3, a click on row 3 can confirm entry 23, while one on row 5 only selects entry
    // 25.
    Selectionner_l_element(Principal_File_list_Position + row);
    On_vient_de_scroller_dans_le_fileselect(selector);
    if (confirmed)
        Valider(selector);
    // A press still held could otherwise be read again, on a row that is now the selected one, and
    // confirm it.
    Attendre_fin_de_click();
}

void Saisir_le_nom(Selecteur& selector)
{
    if (!Saisir_texte(selector.Champ_nom, Principal_Nom_fichier, SAISIE_NOM_FICHIER))
        return;
    Completer_le_nom();
    Valider(selector);
}

void Changer_de_lecteur(Selecteur& selector, int drive)
{
    if (!ActiverLecteur(drive)) {
        Signaler_l_echec(selector);
        return;
    }
    Determiner_repertoire_courant();
    Relire_depuis_le_debut(selector);
}

void Traiter_controle(Selecteur& selector, int control)
{
    selector.Recherche.clear();
    switch (control) {
    case SELECTEUR_VALIDER: Valider(selector); break;
    case SELECTEUR_SUPPRIMER: Supprimer(selector); break;
    case SELECTEUR_LISTE: Cliquer_dans_la_liste(selector); break;
    case SELECTEUR_NOM: Saisir_le_nom(selector); break;
    case SELECTEUR_JAUGE_LISTE:
        // The gauge moves the list under a bar that keeps its row: with Decalage 4, a Position of
        // 30 selects entry 34.
        Principal_File_list_Position = Au_sommet(Pile_Fenetre_Attribut2);
        On_vient_de_scroller_dans_le_fileselect(selector);
        break;
    case SELECTEUR_JAUGE_FORMAT:
        Changer_de_filtre(Premier_format(selector.Sens) + Au_sommet(Pile_Fenetre_Attribut2));
        selector.Nouvelle_preview = true;
        Preparer_et_afficher_liste_fichiers(selector);
        break;
    case SELECTEUR_COMMENTAIRE:
        if (selector.Commentaire_modifiable())
            Saisir_texte(selector.Champ_commentaire, Principal_Commentaire);
        break;
    // Whatever is not named above counts as a drive button, so a new control needs its own case.
    default: Changer_de_lecteur(selector, control - SELECTEUR_PREMIER_LECTEUR);
    }
}

void Remonter(Selecteur& selector)
{
    selector.Recherche.clear();
    if (Principal_Repertoire_courant.size() <= LONGUEUR_D_UNE_RACINE)
        return;
    Entrer(selector, REPERTOIRE_PARENT);
}

// A key without a usable character, or past the length limit, searches again with the same text.
// As one shared character is enough, "pz" still finds paint.pkm and is kept; a lone "z" that finds
// nothing is dropped, and the next key starts afresh.
void Rechercher(Selecteur& selector)
{
    if (Touche_ANSI >= ' ' && Touche_ANSI < 0xFF &&
        selector.Recherche.size() < LONGUEUR_MAX_RECHERCHE)
        selector.Recherche += static_cast<char>(Touche_ANSI);
    if (const Element_fileselect* found = Nom_correspondant_le_mieux_a(selector.Recherche)) {
        Placer_barre_de_selection_sur(found->Nom_complet);
        On_vient_de_scroller_dans_le_fileselect(selector);
    } else {
        selector.Recherche.clear();
    }
}

// The bar's keys are tried first, so they never reach the search. A Touche of 0 is a turn without
// a key, and leaves the search text alone.
void Traiter_touche(Selecteur& selector)
{
    if (Deplacer_la_barre(Touche)) {
        selector.Recherche.clear();
        On_vient_de_scroller_dans_le_fileselect(selector);
    } else if (Touche == SDLK_BACKSPACE) {
        Remonter(selector);
    } else if (Touche != 0) {
        Rechercher(selector);
    }
}

void Montrer_la_preview(const Selecteur& selector)
{
    const Element_fileselect* entry = Determiner_element_de_la_liste();
    if (entry == nullptr || entry->Est_repertoire)
        return;
    // A preview goes through the same loader as a real load, so the pixels' destination and the
    // file's directory are replaced for the length of this function only.
    const Valeur_temporaire sink(Pixel_de_chargement, Pixel_Chargement_dans_preview);
    const Valeur_temporaire directory(Principal_Repertoire_fichier, Principal_Repertoire_courant);
    Charger_image();
    // The field has to show what would be saved, and not the comment of the file previewed.
    if (selector.Commentaire_modifiable())
        Afficher_le_commentaire(selector);
}

// A preview waits until the bar has rested, so that running down the list stays quick.
void Tenir_la_preview_a_jour(Selecteur& selector)
{
    // Taking the request back lets the delay run on in later turns; a new request in the meantime
    // starts it again.
    if (std::exchange(selector.Nouvelle_preview, false)) {
        Effacer_la_preview(selector);
        Etat_chrono = PREVIEW_EN_ATTENTE;
        Initialiser_chrono(Config.Delai_preview);
    }
    if (Etat_chrono == PREVIEW_EN_ATTENTE)
        Tester_chrono();
    if (Etat_chrono == PREVIEW_A_FAIRE) {
        Montrer_la_preview(selector);
        Etat_chrono = PREVIEW_FAITE;
    }
}

Selecteur Ouvrir(Sens_du_transfert direction, Objet_du_fichier object)
{
    const bool saving = direction == SAUVEGARDE;
    // The list is filtered by Principal_Format, and the window's format gauge starts from it, so
    // the format has to be settled first.
    if (saving)
        Choisir_le_format_de_sauvegarde();
    std::ignore =
        chdir((saving ? Principal_Repertoire_fichier : Principal_Repertoire_courant).c_str());
    Determiner_repertoire_courant();
    Relire_liste_fichiers();

    Selecteur selector = {Ouvrir_le_selecteur(direction, object)};
    // A save keeps the name already set; a load takes the one under the bar.
    if (saving)
        Preparer_et_afficher_liste_fichiers(selector);
    else
        On_vient_de_scroller_dans_le_fileselect(selector);
    Presenter_fenetre();
    return selector;
}

void Fermer(int button)
{
    Fermer_fenetre();
    Detruire_liste_du_fileselect();
    Tout_reafficher();
    Desenclencher_bouton(button);
}

} // namespace

bool Bouton_Load_ou_Save(Sens_du_transfert direction, Objet_du_fichier object)
{
    const int button = direction == CHARGEMENT ? BOUTON_LOAD : BOUTON_SAVE;
    // Previews and the comment field can both change Principal_Commentaire, so Cancel needs the
    // value from before Ouvrir.
    const std::string comment = Principal_Commentaire;
    Selecteur selector = Ouvrir(direction, object);
    while (!selector.Fichier_choisi) {
        Tenir_la_preview_a_jour(selector);
        const int control = Lire_controle({button});
        if (control == SELECTEUR_ANNULER)
            break;
        if (control > AUCUN_CONTROLE)
            Traiter_controle(selector, control);
        else
            Traiter_touche(selector);
    }
    Fermer(button);

    if (!selector.Fichier_choisi) {
        Principal_Commentaire = comment;
        return false;
    }
    Principal_Repertoire_fichier = Principal_Repertoire_courant;
    if (direction == SAUVEGARDE)
        Principal_Format_fichier = Principal_Format;
    return true;
}
