/*
 * Holds one table that ties the toolbar's buttons to their commands, and registers its rows one
 * after the other. A row gives a button's number, its family, and what a left click, a right click
 * and a release run. The commands themselves live in the command modules included here; this code
 * only takes their addresses and calls none of them. Changing what a button does therefore means
 * changing its row.
 */
#include "commands/toolbar_rows.hpp"

#include "commands/brush/brush_effects_menu.hpp"
#include "commands/brush/paintbrush_menu.hpp"
#include "commands/files/load_commands.hpp"
#include "commands/files/save_commands.hpp"
#include "commands/help/help_window.hpp"
#include "commands/help/statistics.hpp"
#include "commands/modes/modes_panel.hpp"
#include "commands/pages/clear.hpp"
#include "commands/pages/history.hpp"
#include "commands/pages/spare_page.hpp"
#include "commands/palette/palette_editor.hpp"
#include "commands/palette/secondary_palette.hpp"
#include "commands/palette/strip_commands.hpp"
#include "commands/quit.hpp"
#include "commands/screen/hide_toolbar.hpp"
#include "commands/screen/magnifier_commands.hpp"
#include "commands/screen/resolution_dialog.hpp"
#include "commands/settings_dialog.hpp"
#include "commands/text/text_dialog.hpp"
#include "commands/tools/gradient_dialog.hpp"
#include "commands/tools/interrupting_buttons.hpp"
#include "commands/tools/spray_dialog.hpp"
#include "commands/tools/tool_buttons.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar.hpp"

namespace {

// One button's bindings. The rows are filled by position, and the family comes second here
// although Initialiser_bouton takes it last, so keep the order of the fields in step with the rows
// below.
struct Rangee {
    int Indice;
    Famille_de_bouton Famille;
    Commande Gauche;
    Commande Droite;
    // Rows that name no release command get Rien_du_tout, so a button with nothing to undo can
    // leave the field out.
    Commande Relachement = Rien_du_tout;
};

// The order of the rows carries no meaning, since each is registered under its own Indice. The
// size is fixed at NB_BOUTONS: a row too many does not compile, but a row too few does, and leaves
// a last entry with index 0 and empty click commands that would be registered over button 0. Every
// row of the interruption family names a release command, because its tool has to give way to the
// one before it. The fill button has one as well, to put back the paintbrush shape that both its
// clicks replace.
constexpr std::array<Rangee, NB_BOUTONS> RANGEES = {{
    {BOUTON_PINCEAUX, FAMILLE_BOUTON_ACTION, Bouton_Menu_pinceaux, Bouton_Brosse_monochrome},
    {BOUTON_AJUSTER, FAMILLE_BOUTON_OUTIL, Bouton_Ajuster, Bouton_Ajuster},
    {BOUTON_DESSIN, FAMILLE_BOUTON_OUTIL, Bouton_Dessin, Bouton_Dessin_Switch_mode},
    {BOUTON_COURBES, FAMILLE_BOUTON_OUTIL, Bouton_Courbes, Bouton_Courbes_Switch_mode},
    {BOUTON_LIGNES, FAMILLE_BOUTON_OUTIL, Bouton_Lignes, Bouton_Lignes_Switch_mode},
    {BOUTON_SPRAY, FAMILLE_BOUTON_OUTIL, Bouton_Spray, Bouton_Spray_Menu},
    {BOUTON_FILL, FAMILLE_BOUTON_OUTIL, Bouton_Fill, Bouton_Remplacer, Bouton_desenclencher_Fill},
    {BOUTON_POLYGONES, FAMILLE_BOUTON_OUTIL, Bouton_Polygone, Bouton_Polyform},
    {BOUTON_POLYFILL, FAMILLE_BOUTON_OUTIL, Bouton_Polyfill, Bouton_Filled_polyform},
    {BOUTON_RECTANGLE_VIDE, FAMILLE_BOUTON_OUTIL, Bouton_Rectangle_vide, Bouton_Rectangle_vide},
    {BOUTON_RECTANGLE_PLEIN, FAMILLE_BOUTON_OUTIL, Bouton_Rectangle_plein, Bouton_Rectangle_plein},
    {BOUTON_CERCLE_VIDE, FAMILLE_BOUTON_OUTIL, Bouton_Cercle_vide, Bouton_Ellipse_vide},
    {BOUTON_CERCLE_PLEIN, FAMILLE_BOUTON_OUTIL, Bouton_Cercle_plein, Bouton_Ellipse_pleine},
    {BOUTON_RECTANGLE_DEGRADE, FAMILLE_BOUTON_OUTIL, Bouton_Rectangle_degrade,
     Bouton_Rectangle_degrade},
    {BOUTON_DEGRADES, FAMILLE_BOUTON_ACTION, Bouton_Degrades, Bouton_Degrades},
    {BOUTON_CERCLE_DEGRADE, FAMILLE_BOUTON_OUTIL, Bouton_Cercle_degrade, Bouton_Ellipse_degrade},
    {BOUTON_BROSSE, FAMILLE_BOUTON_INTERRUPTION, Bouton_Brosse, Bouton_Restaurer_brosse,
     Bouton_desenclencher_Brosse},
    {BOUTON_LASSO, FAMILLE_BOUTON_INTERRUPTION, Bouton_Lasso, Bouton_Restaurer_brosse,
     Bouton_desenclencher_Lasso},
    {BOUTON_BRUSH_FX, FAMILLE_BOUTON_ACTION, Bouton_Brush_FX, Bouton_Brush_FX},
    {BOUTON_EFFETS, FAMILLE_BOUTON_EFFETS, Bouton_Effets, Bouton_Effets},
    {BOUTON_TEXTE, FAMILLE_BOUTON_ACTION, Bouton_Texte, Message_Non_disponible},
    {BOUTON_LOUPE, FAMILLE_BOUTON_INTERRUPTION, Bouton_Loupe, Bouton_Menu_Loupe,
     Bouton_desenclencher_Loupe},
    {BOUTON_PIPETTE, FAMILLE_BOUTON_INTERRUPTION, Bouton_Pipette, Bouton_Inverser_foreback,
     Bouton_desenclencher_Pipette},
    {BOUTON_RESOL, FAMILLE_BOUTON_ACTION, Bouton_Resol, Bouton_Safety_resol},
    {BOUTON_PAGE, FAMILLE_BOUTON_ACTION, Bouton_Page, Bouton_Copy_page},
    {BOUTON_SAVE, FAMILLE_BOUTON_ACTION, Bouton_Save, Bouton_Autosave},
    {BOUTON_LOAD, FAMILLE_BOUTON_ACTION, Bouton_Load, Bouton_Reload},
    {BOUTON_SETTINGS, FAMILLE_BOUTON_ACTION, Bouton_Settings, Bouton_Settings},
    {BOUTON_CLEAR, FAMILLE_BOUTON_ACTION, Bouton_Clear, Bouton_Clear_colore},
    {BOUTON_AIDE, FAMILLE_BOUTON_ACTION, Bouton_Aide, Bouton_Stats},
    {BOUTON_UNDO, FAMILLE_BOUTON_ACTION, Bouton_Undo, Bouton_Redo},
    {BOUTON_KILL, FAMILLE_BOUTON_ACTION, Bouton_Kill, Bouton_Kill},
    {BOUTON_QUIT, FAMILLE_BOUTON_ACTION, Bouton_Quit, Bouton_Quit},
    {BOUTON_PALETTE, FAMILLE_BOUTON_ACTION, Bouton_Palette, Bouton_Palette_secondaire},
    {BOUTON_PAL_LEFT, FAMILLE_BOUTON_ACTION, Bouton_Pal_left, Bouton_Pal_left_fast},
    {BOUTON_PAL_RIGHT, FAMILLE_BOUTON_ACTION, Bouton_Pal_right, Bouton_Pal_right_fast},
    {BOUTON_CHOIX_COULEUR, FAMILLE_BOUTON_ACTION, Bouton_Choix_forecolor, Bouton_Choix_backcolor},
    {BOUTON_CACHER_MENU, FAMILLE_BOUTON_INDEPENDANT, Bouton_Cacher_menu, Bouton_Cacher_menu},
}};

} // namespace

// Each button's place on the toolbar is looked up in PLACE_BOUTON by the row's Indice, not by the
// row's position in the table. A new button thus needs an entry there as well as a row here.
void Initialisation_des_boutons()
{
    for (const Rangee& row : RANGEES)
        Initialiser_bouton(row.Indice, PLACE_BOUTON[row.Indice], row.Gauche, row.Droite,
                           row.Relachement, row.Famille);
}
