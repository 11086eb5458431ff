/*
 * Runs the settings window on a copy of Config. The loop in Bouton_Settings passes each control to
 * Agir, which edits the copy and has the values shown again; closing the window, the only way out,
 * copies it back to Config and applies it. Reloading and saving also work on the copy, so a save
 * writes what the window shows. Some effects do not wait: a reload can replace the mode ratings,
 * and changing what the file lists show resets their positions.
 */
#include "commands/settings_dialog.hpp"

#include "commands/dialog.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text_entry.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/pages.hpp"
#include "settings/cfg_file.hpp"
#include "settings/ini_file.hpp"

namespace {

// Same order as the definitions in Disposer. CLASSIQUE to SAUVER are also places in BOUTONS, less
// 1, and REPERTOIRES_SYSTEME ends the options that affect the file lists.
enum : int {
    CLASSIQUE = 1,
    FUN,
    FICHIERS_CACHES,
    REPERTOIRES_CACHES,
    REPERTOIRES_SYSTEME,
    LIMITES,
    EFFACER_PALETTE,
    MAXIMISER_PREVIEW,
    COPIE_BAK,
    CURSEUR,
    COULEURS_SECURITE,
    AJUSTER_PRISE,
    COULEURS_SEPAREES,
    RESOLUTION_AUTO,
    COORDONNEES,
    RECHARGER,
    SAUVEGARDE_AUTO,
    SAUVER,
    FERMER,
    SENSIBILITE_X,
    SENSIBILITE_Y,
    PAGES_UNDO
};

constexpr int SENSIBILITE_MAX = 255;
// Same width, so each covers the one before; indexed by Aspect_curseur.
constexpr std::array NOM_DE_L_ASPECT = {" Solid", "Transp", "  Thin"};

// One row describes a button and what it switches. The pointer to member lets
// Settings_Afficher_config read and Basculer flip an option without a case for each.
struct Bouton_de_reglage {
    Rectangle Zone;
    const char* Libelle;
    bool Fiche_config::*Option = nullptr; // what it toggles, if anything
};

// CLASSIQUE to SAUVER.
constexpr std::array<Bouton_de_reglage, SAUVER> BOUTONS = {{
    {{17, 28, 59, 14}, "Classic"},
    {{91, 28, 59, 14}, "Fun"},
    {{167, 28, 131, 14}, "Hidden files:   ", &Fiche_config::Voir_fichiers_caches},
    {{167, 43, 131, 14}, "Hidden dir. :   ", &Fiche_config::Voir_repertoires_caches},
    {{167, 58, 131, 14}, "System dir. :   ", &Fiche_config::Voir_repertoires_systeme},
    {{9, 81, 107, 14}, "Limits   :   ", &Fiche_config::Limites_visibles},
    {{9, 96, 107, 14}, "Clear pal:   ", &Fiche_config::Effacer_palette},
    {{9, 111, 107, 14}, "Max prev.:   ", &Fiche_config::Maximiser_preview},
    {{9, 126, 107, 14}, "Backup   :   ", &Fiche_config::Copie_BAK},
    {{9, 141, 107, 14}, "Cursor:      "},
    {{117, 81, 131, 14}, "Safe. colors:   ", &Fiche_config::Couleurs_securite},
    {{117, 96, 131, 14}, "AdjBrushPick:   ", &Fiche_config::Ajuster_prise_brosse},
    {{117, 111, 131, 14}, "Separate col:   ", &Fiche_config::Couleurs_separees},
    {{117, 126, 131, 14}, "Auto-set res:   ", &Fiche_config::Resolution_automatique},
    {{117, 141, 131, 14}, "Coords:         ", &Fiche_config::Coordonnees_relatives},
    {{6, 163, 51, 14}, "Reload"},
    {{73, 163, 107, 14}, "Auto-save:   ", &Fiche_config::Sauvegarde_auto},
    {{183, 163, 51, 14}, "Save"},
}};

// Controls that are read or redrawn later; the references serve while the window is open.
struct Controles {
    Fiche_bouton_scroller& Sensibilite_X;
    Fiche_bouton_scroller& Sensibilite_Y;
    const Fiche_bouton_special& Pages_undo;
};

void Dessiner_les_cadres()
{
    for (const Rectangle frame : {Rectangle{5, 16, 157, 30},
                                  {5, 47, 157, 17},
                                  {163, 16, 139, 60},
                                  {253, 77, 49, 82},
                                  {5, 77, 247, 82},
                                  {5, 65, 157, 14}})
        Fenetre_Afficher_cadre(frame);
    // The last frame is a tab on the one before.
    Pixel_dans_fenetre(6, 77, CM_Blanc);
    // The tab's last two rows, 77 and 78, overlap the first two of the frame below; these fills
    // remove the border between them.
    Pixel_dans_fenetre(5, 78, CM_Fonce);
    Remplir_dans_fenetre({7, 77, 154, 2}, CM_Clair);
    Pixel_dans_fenetre(161, 77, CM_Clair);
    Pixel_dans_fenetre(160, 77, CM_Fonce);

    Ecrire_les_libelles({{69, 19, "Font"},
                         {169, 19, "Show in filelist"},
                         {9, 52, "Nb of UNDO pages"},
                         {32, 70, "Miscellaneous"},
                         {258, 80, "Mouse"},
                         {258, 88, "Sens."},
                         {256, 123, "X"},
                         {292, 123, "Y"}});
}

Controles Disposer()
{
    Ouvrir_fenetre(307, 182, "Settings");
    Dessiner_les_cadres();
    for (const Bouton_de_reglage& button : BOUTONS)
        Fenetre_Definir_bouton_normal(button.Zone, button.Libelle);
    Fenetre_Definir_bouton_normal({250, 163, 51, 14}, "Close", SANS_SOULIGNE, SDLK_ESCAPE);
    // SENSIBILITE_MAX positions, one visible, run from 0 to 254 and stand for sensitivities 1 to
    // 255.
    return {Fenetre_Definir_bouton_scroller(265, 99, 56, SENSIBILITE_MAX, 1, 0),
            Fenetre_Definir_bouton_scroller(279, 99, 56, SENSIBILITE_MAX, 1, 0),
            Fenetre_Definir_bouton_saisie(140, 50, 2)};
}

// At the right end of its button.
void Afficher_valeur(int control, std::string_view value)
{
    // Valid for CLASSIQUE to SAUVER, the controls that BOUTONS holds.
    const Rectangle button = BOUTONS[control - 1].Zone;
    Print_dans_fenetre(button.Fin_X() - 1 - Largeur_du_texte(value), button.Y + 3, value);
}

void Settings_Afficher_config(const Controles& controls, const Fiche_config& config)
{
    const Curseur_masque hidden;
    controls.Sensibilite_X.Position = config.Sensibilite_X - 1;
    controls.Sensibilite_Y.Position = config.Sensibilite_Y - 1;
    Fenetre_Dessiner_jauge(controls.Sensibilite_X);
    Fenetre_Dessiner_jauge(controls.Sensibilite_Y);

    for (int control = CLASSIQUE; control <= SAUVER; ++control)
        if (const auto option = BOUTONS[control - 1].Option; option && control != COORDONNEES)
            Afficher_valeur(control, Oui_ou_non(config.*option));
    // Its two states have names, so it is kept out of the loop's yes or no.
    Afficher_valeur(COORDONNEES, config.Coordonnees_relatives ? "Relative" : "Absolute");
    Afficher_valeur(CURSEUR, NOM_DE_L_ASPECT[config.Aspect_curseur]);
    Marquer_le_choix(std::array{BOUTONS[CLASSIQUE - 1].Zone, BOUTONS[FUN - 1].Zone}, config.Police,
                     1);
    Afficher_nombre(controls.Pages_undo, config.Nb_pages_undo);
}

// The reload is pimb.ini's: one that fails changes nothing, and the ratings of pimb.cfg are put
// back. pimb.cfg gives only those ratings, and without one, or with one that cannot be read, they
// stay as they are.
void Settings_Charger_config(Fiche_config& config)
{
    // Taken before Charger_CFG, which may overwrite them even if Charger_INI then fails.
    const auto ratings = Mode_video;
    const bool cfg = Charger_CFG(false) == SUCCES;
    const bool ini = Charger_INI(config) == SUCCES;
    if (!cfg || !ini)
        Mode_video = ratings;
    if (!ini)
        Erreur_fonction(ERREUR_NON_FATALE);
}

// Each file on its own, so that one that cannot be replaced costs the other nothing.
void Settings_Sauver_config(const Fiche_config& config)
{
    // Both calls are made before either result is tested; joined in one condition, a failure of
    // the first would skip the second.
    const bool cfg = Sauver_CFG() == SUCCES;
    const bool ini = Sauver_INI(config) == SUCCES;
    if (!cfg || !ini)
        Erreur_fonction(ERREUR_NON_FATALE);
}

void Basculer(int control, Fiche_config& config)
{
    // Only controls with an Option may come here, since a null pointer to member must not be
    // dereferenced. Agir handles the others itself, so a new button without one needs its own case
    // there.
    bool& option = config.*BOUTONS[control - 1].Option;
    option = !option;
    // The file lists will have other entries, so their positions mean nothing any more.
    if (control <= REPERTOIRES_SYSTEME) {
        // Both pages keep a list position, so both are reset.
        Principal_File_list_Position = Principal_File_list_Decalage = 0;
        Brouillon_File_list_Position = Brouillon_File_list_Decalage = 0;
    }
}

void Agir(int control, const Controles& controls, Fiche_config& config)
{
    switch (control) {
    case CLASSIQUE: config.Police = POLICE_CLASSIQUE; break;
    case FUN: config.Police = POLICE_FUN; break;
    case CURSEUR:
        // Goes 0, 1, 2 and back to 0.
        config.Aspect_curseur = (config.Aspect_curseur + 1) % NOM_DE_L_ASPECT.size();
        break;
    case RECHARGER: Settings_Charger_config(config); break;
    case SAUVER: Settings_Sauver_config(config); break;
    // The inverse of the step in Settings_Afficher_config: position 0 is sensitivity 1.
    case SENSIBILITE_X: config.Sensibilite_X = controls.Sensibilite_X.Position + 1; break;
    case SENSIBILITE_Y: config.Sensibilite_Y = controls.Sensibilite_Y.Position + 1; break;
    case PAGES_UNDO:
        config.Nb_pages_undo = Saisir_nombre(controls.Pages_undo, config.Nb_pages_undo, {1, 99});
        break;
    default: Basculer(control, config); break;
    }
    // Everything is redrawn because a reload can change many values at once.
    Settings_Afficher_config(controls, config);
}

void Appliquer(const Fiche_config& config)
{
    const Curseur_masque hidden;
    // Comes first: the font and the number of backups are taken from Config below.
    Config = config;
    Appliquer_sensibilite_souris();
    Fonte = Config.Police == POLICE_FUN ? &Fonte_fun : &Fonte_systeme;
    Nouveau_nombre_de_backups(Config.Nb_pages_undo);
    // Last, so that the redraw uses the new font.
    Tout_reafficher();
}

} // namespace

void Bouton_Settings()
{
    Fiche_config config = Config;
    const Controles controls = Disposer();
    Settings_Afficher_config(controls, config);
    Presenter_fenetre();

    for (;;) {
        const int control = Lire_controle({BOUTON_SETTINGS});
        // Return closes the window like its button. Neither way discards the changes.
        if (control == FERMER || Touche == SDLK_RETURN)
            break;
        if (control > AUCUN_CONTROLE)
            Agir(control, controls, config);
    }
    // Closed before Appliquer redraws the whole screen.
    Fermer_fenetre();
    Appliquer(config);
    Desenclencher_bouton(BOUTON_SETTINGS);
}
