#include "commands/brush/brush_effects_menu.hpp"

#include "commands/dialog.hpp"
#include "commands/files/load_commands.hpp"
#include "commands/files/save_commands.hpp"
#include "core/ui/message_boxes.hpp"
#include "drawing/brush.hpp"
#include "drawing/brush_transforms.hpp"
#include "drawing/tools/brush_shaping.hpp"

namespace {

enum : int {
    ANNULER = 1,
    MIROIR_X,
    MIROIR_Y,
    QUART_DE_TOUR,
    DEMI_TOUR,
    TOURNER,
    ETIRER,
    DISTORDRE,
    RECOLORER,
    PRENDRE_LES_COULEURS,
    POIGNEE_HAUT_GAUCHE,
    POIGNEE_HAUT_DROITE,
    POIGNEE_CENTRE,
    POIGNEE_BAS_GAUCHE,
    POIGNEE_BAS_DROITE,
    CONTOUR,
    GRIGNOTER,
    CHARGER,
    SAUVER
};

void Dessiner_les_groupes()
{
    Fenetre_Afficher_cadre({6, 19, 298, 61});
    Fenetre_Afficher_cadre({6, 83, 122, 53});
    Fenetre_Afficher_cadre({137, 83, 167, 53});
    Print_dans_fenetre(80, 24, "Shape modifications", CM_Fonce);
    Print_dans_fenetre(10, 36, "Mirror", CM_Fonce);
    Print_dans_fenetre(72, 36, "Rotate", CM_Fonce);
    Print_dans_fenetre(155, 36, "Deform", CM_Fonce);
    Print_dans_fenetre(230, 36, "Borders", CM_Fonce);
    Print_dans_fenetre(141, 88, "Colors modifications", CM_Fonce);
    Print_dans_fenetre(20, 102, "Brush", CM_Fonce);
    Print_dans_fenetre(16, 110, "handle", CM_Fonce);
}

// \x1D and \x12 are the horizontal and vertical double arrows, \xB0 the degree sign.
void Definir_les_boutons()
{
    Fenetre_Definir_bouton_normal({236, 141, 67, 14}, "Cancel", SANS_SOULIGNE, SDLK_ESCAPE);
    Fenetre_Definir_bouton_normal({19, 46, 27, 14}, "X\x1D", 1, SDLK_x);
    Fenetre_Definir_bouton_normal({19, 61, 27, 14}, "Y\x12", 1, SDLK_y);
    Fenetre_Definir_bouton_normal({58, 46, 37, 14}, "90\xB0");
    Fenetre_Definir_bouton_normal({96, 46, 37, 14}, "180\xB0");
    Fenetre_Definir_bouton_normal({58, 61, 75, 14}, "any angle");
    Fenetre_Definir_bouton_normal({145, 46, 67, 14}, "Stretch", 2, SDLK_t);
    Fenetre_Definir_bouton_normal({145, 61, 67, 14}, "Distort", 1, SDLK_d);
    Fenetre_Definir_bouton_normal({155, 99, 131, 14}, "Recolorize", 1, SDLK_r);
    Fenetre_Definir_bouton_normal({155, 117, 131, 14}, "Get brush colors", 1, SDLK_g);
    Fenetre_Definir_bouton_normal({75, 90, 11, 11}, "", SANS_SOULIGNE, SDLK_HOME);
    Fenetre_Definir_bouton_normal({103, 90, 11, 11}, "", SANS_SOULIGNE, SDLK_PAGEUP);
    Fenetre_Definir_bouton_normal({89, 104, 11, 11}, "", SANS_SOULIGNE, SDLK_KP5);
    Fenetre_Definir_bouton_normal({75, 118, 11, 11}, "", SANS_SOULIGNE, SDLK_END);
    Fenetre_Definir_bouton_normal({103, 118, 11, 11}, "", SANS_SOULIGNE, SDLK_PAGEDOWN);
    Fenetre_Definir_bouton_normal({224, 46, 67, 14}, "Outline", 1, SDLK_o);
    Fenetre_Definir_bouton_normal({224, 61, 67, 14}, "Nibble", 1, SDLK_n);
    Fenetre_Definir_bouton_normal({7, 141, 60, 14}, "Load", 1, SDLK_l);
    Fenetre_Definir_bouton_normal({70, 141, 60, 14}, "Save", 1, SDLK_s);
}

// A square brush over the five handle buttons: solid corners, dotted sides and a plus at its
// centre.
void Dessiner_le_schema_des_poignees()
{
    constexpr Point corner = {77, 92};
    constexpr int side = 35;
    constexpr int mark = 7;
    constexpr int first_dot = 11;
    const auto strokes = [&](int along, int across, int length, u8 colour) {
        Remplir_dans_fenetre({corner.X + along, corner.Y + across, length, 1}, colour);
        Remplir_dans_fenetre({corner.X + across, corner.Y + along, 1, length}, colour);
    };
    for (const int edge : {0, side - 1}) {
        strokes(0, edge, mark, CM_Noir);
        strokes(side - mark, edge, mark, CM_Noir);
        for (int dot = first_dot; dot < side - first_dot; dot += 2)
            strokes(dot, edge, 1, CM_Fonce);
    }
    strokes((side - mark) / 2, side / 2, mark, CM_Noir);
}

void Modifier_la_brosse(int choice)
{
    const Curseur_masque hidden;
    switch (choice) {
    case MIROIR_X: Flip_X_LOWLEVEL(); break;
    case MIROIR_Y: Flip_Y_LOWLEVEL(); break;
    case QUART_DE_TOUR: Rotate_90_deg(); break;
    case DEMI_TOUR: Rotate_180_deg(); break;
    case TOURNER: Commencer_a_deformer(OP_TOURNER_BROSSE); break;
    case ETIRER: Commencer_a_deformer(OP_ETIRER_BROSSE); break;
    case DISTORDRE: Message_Non_disponible(); break;
    case RECOLORER: Remap_brosse(); break;
    case PRENDRE_LES_COULEURS: Get_colors_from_brush(); break;
    case POIGNEE_HAUT_GAUCHE: Placer_la_poignee(0, 0); break;
    case POIGNEE_HAUT_DROITE: Placer_la_poignee(Brosse_Largeur - 1, 0); break;
    case POIGNEE_CENTRE: Centrer_la_poignee(); break;
    case POIGNEE_BAS_GAUCHE: Placer_la_poignee(0, Brosse_Hauteur - 1); break;
    case POIGNEE_BAS_DROITE: Placer_la_poignee(Brosse_Largeur - 1, Brosse_Hauteur - 1); break;
    case CONTOUR: Outline_brush(); break;
    case GRIGNOTER: Nibble_brush(); break;
    default: break;
    }
}

} // namespace

void Bouton_Brush_FX()
{
    Ouvrir_fenetre(310, 162, "Brush effects");
    Dessiner_les_groupes();
    Definir_les_boutons();
    Dessiner_le_schema_des_poignees();
    Presenter_fenetre();
    const int choice = Attendre_controle({BOUTON_BRUSH_FX});
    Fermer_fenetre();
    Desenclencher_bouton(BOUTON_BRUSH_FX);

    if (choice == CHARGER)
        Load_picture(LA_BROSSE);
    else if (choice == SAUVER)
        Save_picture(LA_BROSSE);
    else
        Modifier_la_brosse(choice);
}
