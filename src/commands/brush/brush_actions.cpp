/*
 * Carries out a brush shortcut given by its number. Loading and saving go to the file commands,
 * while the other numbers reach one switch that calls the matching transformation or places the
 * handle. A number with no case there ends without effect, so callers need not filter what they
 * pass.
 */
#include "commands/brush/brush_actions.hpp"

#include "commands/files/load_commands.hpp"
#include "commands/files/save_commands.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/state/shortcuts.hpp"
#include "core/ui/message_boxes.hpp"
#include "drawing/brush.hpp"
#include "drawing/brush_transforms.hpp"
#include "drawing/tools/brush_shaping.hpp"

namespace {

void Transformer_la_brosse(int shortcut)
{
    const Curseur_masque hidden;
    // Handle places count from 0, so the far corner is one less than the size: a brush of 16 x 10
    // has its bottom right handle at 15, 9.
    const int right = Brosse_Largeur - 1;
    const int bottom = Brosse_Hauteur - 1;
    switch (shortcut) {
    case SPECIAL_FLIP_X: Flip_X_LOWLEVEL(); break;
    case SPECIAL_FLIP_Y: Flip_Y_LOWLEVEL(); break;
    case SPECIAL_ROTATE_90: Rotate_90_deg(); break;
    case SPECIAL_ROTATE_180: Rotate_180_deg(); break;
    case SPECIAL_STRETCH: Commencer_a_deformer(OP_ETIRER_BROSSE); break;
    case SPECIAL_DISTORT: Message_Non_disponible(); break;
    case SPECIAL_OUTLINE: Outline_brush(); break;
    case SPECIAL_NIBBLE: Nibble_brush(); break;
    case SPECIAL_GET_BRUSH_COLORS: Get_colors_from_brush(); break;
    case SPECIAL_RECOLORIZE_BRUSH: Remap_brosse(); break;
    case SPECIAL_ROTATE_ANY_ANGLE: Commencer_a_deformer(OP_TOURNER_BROSSE); break;
    case SPECIAL_CENTER_ATTACHMENT: Centrer_la_poignee(); break;
    case SPECIAL_TOP_LEFT_ATTACHMENT: Placer_la_poignee(0, 0); break;
    case SPECIAL_TOP_RIGHT_ATTACHMENT: Placer_la_poignee(right, 0); break;
    case SPECIAL_BOTTOM_LEFT_ATTACHMENT: Placer_la_poignee(0, bottom); break;
    case SPECIAL_BOTTOM_RIGHT_ATTACHMENT: Placer_la_poignee(right, bottom); break;
    default: break;
    }
}

} // namespace

void Agir_sur_la_brosse(int shortcut)
{
    // These two are split off before the switch, so its Curseur_masque is not in force while they
    // run.
    if (shortcut == SPECIAL_LOAD_BRUSH)
        Load_picture(LA_BROSSE);
    else if (shortcut == SPECIAL_SAVE_BRUSH)
        Save_picture(LA_BROSSE);
    else
        Transformer_la_brosse(shortcut);
}
