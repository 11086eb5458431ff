/*
 * Runs the panel of the ten drawing modes, from a table that ties each one to its flag, its toggle
 * and its settings window. A right click on a mode that has a window ends the panel and hands that
 * window's command back to Bouton_Effets, which runs it once the panel is closed; other clicks on
 * a mode toggle it. A mode's place in the table fixes its button, its function key and its control
 * number.
 */
#include "commands/modes/modes_panel.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/colour_tags.hpp"
#include "commands/modes/grid_dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "commands/modes/quick_shade_dialog.hpp"
#include "commands/modes/shade_editor.hpp"
#include "commands/modes/sieve_dialog.hpp"
#include "commands/modes/smooth_dialog.hpp"
#include "commands/modes/tiling_dialog.hpp"
#include "commands/modes/transparency_dialog.hpp"
#include "core/state/drawing_modes.hpp"
#include "drawing/pages.hpp"

namespace {

struct Fiche_mode {
    const char* Nom;
    // An index into SPRITE_EFFET, apart from the order of the table: Shade and Q-shade share 0.
    int Sprite;
    const bool* Actif;
    Commande Bascule;
    Commande Reglage; // its window, if it has one
    const char* Titre_d_aide;
};

constexpr int NB_MODES = 10;
constexpr int MODES_PAR_COLONNE = 5;

constexpr std::array<Fiche_mode, NB_MODES> MODES = {{
    {"Shade", 0, &Shade_Mode, Bouton_Shade_Mode, Bouton_Shade_Menu, "SHADE"},
    {"Q-shade", 0, &Quick_shade_Mode, Bouton_Quick_shade_Mode, Bouton_Quick_shade_Menu,
     "QUICK SHADE"},
    {"Transp.", 1, &Colorize_Mode, Bouton_Colorize_Mode, Bouton_Colorize_Menu, "TRANSPARENCY"},
    {"Smooth", 2, &Smooth_Mode, Bouton_Smooth_Mode, Bouton_Smooth_Menu, "SMOOTH"},
    {"Smear", 8, &Smear_Mode, Bouton_Smear_Mode, nullptr, "SMEAR"},
    {"Stencil", 4, &Stencil_Mode, Bouton_Stencil_Mode, Bouton_Menu_Stencil, "STENCIL"},
    {"Mask", 7, &Mask_Mode, Bouton_Mask_Mode, Bouton_Mask_Menu, "MASK"},
    {"Sieve", 5, &Trame_Mode, Bouton_Trame_Mode, Bouton_Trame_Menu, "SIEVE"},
    {"Grid", 6, &Snap_Mode, Bouton_Snap_Mode, Bouton_Menu_Grille, "GRID"},
    {"Tiling", 3, &Tiling_Mode, Bouton_Tiling_Mode, Bouton_Tiling_Menu, "TILING"},
}};

// In the creation order of Disposer: the modes are 1 to 10, Close is 11, All off 12 and Feedback
// 13.
enum : int { PREMIER_MODE = 1, FERMER = PREMIER_MODE + NB_MODES, TOUT_ETEINDRE, FEEDBACK };

Rectangle Bouton_du_mode(int mode)
{
    // Mode 7 is in column 1, row 2, so at 153, 57.
    return {7 + 146 * (mode / MODES_PAR_COLONNE), 19 + 19 * (mode % MODES_PAR_COLONNE), 16, 16};
}

void Afficher_sprite_effet(int sprite, Rectangle button)
{
    Afficher_image_dans_fenetre(Elargi(button, -1), SPRITE_EFFET[sprite].data());
}

void Afficher_etat_effet(Point place, const char* name, bool on)
{
    const u8 ink = on ? CM_Blanc : CM_Noir;
    Print_dans_fenetre(place.X, place.Y, name, ink);
    // The space after ON wipes the last letter of OFF, as both are printed in the same place.
    Print_dans_fenetre(place.X + 56, place.Y, on ? ":ON " : ":OFF", ink);
}

void Afficher_etat_effets()
{
    const Curseur_masque hidden;
    for (int mode = 0; mode < NB_MODES; ++mode)
        Afficher_etat_effet(Bouton_du_mode(mode).Coin() + Point{23, 5}, MODES[mode].Nom,
                            *MODES[mode].Actif);
}

void Afficher_etat_feedback()
{
    const Curseur_masque hidden;
    // Falls within the Feedback button, on the blanks that end its label.
    Print_dans_fenetre(159, 134, Oui_ou_non(Config.Feedback_effets));
}

void Disposer()
{
    Ouvrir_fenetre(270, 152, "Drawing modes (effects)");
    for (int mode = 0; mode < NB_MODES; ++mode) {
        Fenetre_Definir_bouton_normal(Bouton_du_mode(mode), "", SANS_SOULIGNE, SDLK_F1 + mode);
        Afficher_sprite_effet(MODES[mode].Sprite, Bouton_du_mode(mode));
    }
    Fenetre_Definir_bouton_normal({195, 131, 68, 14}, "Close", SANS_SOULIGNE, SDLK_RETURN);
    Fenetre_Definir_bouton_normal({7, 131, 68, 14}, "All off", SANS_SOULIGNE, SDLK_DELETE);
    Fenetre_Definir_bouton_normal({83, 131, 104, 14}, "Feedback:   ", 1, SDLK_f);
    Print_dans_fenetre(12, 117, "Click: Left:Switch / Right:Edit", CM_Fonce);
    Afficher_etat_feedback();
    Afficher_etat_effets();
    Presenter_fenetre();
}

const char* Titre_d_aide_sous_souris()
{
    for (int mode = 0; mode < NB_MODES; ++mode)
        if (Fenetre_click_dans_zone(Bouton_du_mode(mode)))
            return MODES[mode].Titre_d_aide;
    return nullptr;
}

int Lire_le_panneau()
{
    const int control = Lire_controle({BOUTON_EFFETS, Titre_d_aide_sous_souris(), AIDE_D_ABORD});
    // Close already has Return as its key, so Escape is turned into the same control here.
    return Touche == SDLK_ESCAPE ? FERMER : control;
}

void Tout_eteindre()
{
    // Bascule is a toggle, so it is called only for modes that are on. Going through it, rather
    // than clearing the flag, also updates Fonction_effet and, for the grid, the brush's
    // coordinates.
    for (const Fiche_mode& mode : MODES)
        if (*mode.Actif)
            mode.Bascule();
    Afficher_etat_effets();
}

void Basculer_le_feedback()
{
    Config.Feedback_effets = !Config.Feedback_effets;
    Download_infos_backup();
    Afficher_etat_feedback();
}

// Returns what is to follow the panel: a mode's window, or nothing.
Commande Servir_le_panneau()
{
    for (int control = AUCUN_CONTROLE; control != FERMER; control = Lire_le_panneau()) {
        // All off and Feedback are numbered above the modes, so they must be tested before the
        // last branch. The lower bound of that branch lets the first pass, with no control yet, do
        // nothing.
        if (control == TOUT_ETEINDRE) {
            Tout_eteindre();
        } else if (control == FEEDBACK) {
            Basculer_le_feedback();
        } else if (control >= PREMIER_MODE) {
            const Fiche_mode& mode = MODES[control - PREMIER_MODE];
            if (Clic_droit_sur_le_controle() && mode.Reglage != nullptr)
                return mode.Reglage;
            mode.Bascule();
            Afficher_etat_effets();
        }
    }
    // A command that can be called, so the caller needs no test for null.
    return Rien_du_tout;
}

} // namespace

void Bouton_Effets()
{
    Disposer();
    const Commande next = Servir_le_panneau();
    Fermer_fenetre();
    // Runs before the toolbar button is redrawn, since OK in a settings window can switch a mode
    // on, as the grid's does.
    next();
    Afficher_etat_des_modes();
}
