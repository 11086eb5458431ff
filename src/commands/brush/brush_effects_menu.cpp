/*
 * Shows the brush effects as a window of buttons and runs the one chosen. A single table holds the
 * place, label, key and action of each button. The buttons are defined in table order after
 * Cancel, so the control number that comes back leads straight to the table entry. The action is
 * then handed to the code that also serves the shortcuts, once the window is closed.
 */
#include "commands/brush/brush_effects_menu.hpp"

#include "commands/brush/brush_actions.hpp"
#include "commands/dialog.hpp"
#include "core/state/shortcuts.hpp"

namespace {

// Controls are numbered in the order of their definition, from 1. Cancel must therefore be defined
// first and the effects right after it, with no other control between them.
enum : int { ANNULER = 1, PREMIER_EFFET };

// One row of the table below. A row that stops after its label gets no underlined letter and no
// key.
struct Bouton_d_effet {
    int Action; // the special shortcut that does the same
    Rectangle Zone;
    const char* Libelle;
    int Souligne = SANS_SOULIGNE;
    u16 Raccourci = TOUCHE_AUCUNE;
};

// \x1D and \x12 are the horizontal and vertical double arrows, \xB0 the degree sign.
constexpr auto EFFETS = std::to_array<Bouton_d_effet>({
    {SPECIAL_FLIP_X, {19, 46, 27, 14}, "X\x1D", 1, SDLK_x},
    {SPECIAL_FLIP_Y, {19, 61, 27, 14}, "Y\x12", 1, SDLK_y},
    {SPECIAL_ROTATE_90, {58, 46, 37, 14}, "90\xB0"},
    {SPECIAL_ROTATE_180, {96, 46, 37, 14}, "180\xB0"},
    {SPECIAL_ROTATE_ANY_ANGLE, {58, 61, 75, 14}, "any angle"},
    {SPECIAL_STRETCH, {145, 46, 67, 14}, "Stretch", 2, SDLK_t},
    {SPECIAL_DISTORT, {145, 61, 67, 14}, "Distort", 1, SDLK_d},
    {SPECIAL_RECOLORIZE_BRUSH, {155, 99, 131, 14}, "Recolorize", 1, SDLK_r},
    {SPECIAL_GET_BRUSH_COLORS, {155, 117, 131, 14}, "Get brush colors", 1, SDLK_g},
    {SPECIAL_TOP_LEFT_ATTACHMENT, {75, 90, 11, 11}, "", SANS_SOULIGNE, SDLK_HOME},
    {SPECIAL_TOP_RIGHT_ATTACHMENT, {103, 90, 11, 11}, "", SANS_SOULIGNE, SDLK_PAGEUP},
    {SPECIAL_CENTER_ATTACHMENT, {89, 104, 11, 11}, "", SANS_SOULIGNE, SDLK_KP5},
    {SPECIAL_BOTTOM_LEFT_ATTACHMENT, {75, 118, 11, 11}, "", SANS_SOULIGNE, SDLK_END},
    {SPECIAL_BOTTOM_RIGHT_ATTACHMENT, {103, 118, 11, 11}, "", SANS_SOULIGNE, SDLK_PAGEDOWN},
    {SPECIAL_OUTLINE, {224, 46, 67, 14}, "Outline", 1, SDLK_o},
    {SPECIAL_NIBBLE, {224, 61, 67, 14}, "Nibble", 1, SDLK_n},
    {SPECIAL_LOAD_BRUSH, {7, 141, 60, 14}, "Load", 1, SDLK_l},
    {SPECIAL_SAVE_BRUSH, {70, 141, 60, 14}, "Save", 1, SDLK_s},
});

void Dessiner_les_groupes()
{
    Fenetre_Afficher_cadre({6, 19, 298, 61});
    Fenetre_Afficher_cadre({6, 83, 122, 53});
    Fenetre_Afficher_cadre({137, 83, 167, 53});
    Ecrire_les_libelles({{80, 24, "Shape modifications"},
                         {10, 36, "Mirror"},
                         {72, 36, "Rotate"},
                         {155, 36, "Deform"},
                         {230, 36, "Borders"},
                         {141, 88, "Colors modifications"},
                         {20, 102, "Brush"},
                         {16, 110, "handle"}});
}

// A square brush over the five handle buttons: solid corners, dotted sides and a plus at its
// centre.
void Dessiner_le_schema_des_poignees()
{
    // The outline spans 77 to 111 across and 92 to 126 down. Its middle, 94, 109, is also that of
    // the centre button, which starts at 89, 104 and is 11 wide, so moving the buttons means
    // moving this corner too.
    constexpr Point corner = {77, 92};
    constexpr int side = 35;
    constexpr int mark = 7;
    constexpr int first_dot = 11;
    // Each call draws a horizontal stroke and its mirror image across the diagonal, so one
    // description serves both directions.
    const auto strokes = [&](int along, int across, int length, u8 colour) {
        Remplir_dans_fenetre({corner.X + along, corner.Y + across, length, 1}, colour);
        Remplir_dans_fenetre({corner.X + across, corner.Y + along, 1, length}, colour);
    };
    // The dots run from 11 to 23 in steps of 2, which leaves the same gap to the corner marks at
    // both ends.
    for (const int edge : {0, side - 1}) {
        strokes(0, edge, mark, CM_Noir);
        strokes(side - mark, edge, mark, CM_Noir);
        for (int dot = first_dot; dot < side - first_dot; dot += 2)
            strokes(dot, edge, 1, CM_Fonce);
    }
    // Starts at 14 and covers 14 to 20, centred on 17, the middle of 0 to 34.
    strokes((side - mark) / 2, side / 2, mark, CM_Noir);
}

} // namespace

void Bouton_Brush_FX()
{
    Ouvrir_fenetre(310, 162, "Brush effects");
    Dessiner_les_groupes();
    Definir_Annuler({236, 141, 67, 14});
    for (const Bouton_d_effet& effect : EFFETS)
        Fenetre_Definir_bouton_normal(effect.Zone, effect.Libelle, effect.Souligne,
                                      effect.Raccourci);
    // Comes after the buttons because its marks lie inside their areas.
    Dessiner_le_schema_des_poignees();
    const int choice = Faire_choisir({BOUTON_BRUSH_FX});
    Desenclencher_bouton(BOUTON_BRUSH_FX);
    // Control 2 is the first effect and gives index 0.
    if (choice != ANNULER)
        Agir_sur_la_brosse(EFFETS[choice - PREMIER_EFFET].Action);
}
