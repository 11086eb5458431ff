/*
 * Runs the dialog for picture size, mode ratings and screen mode. Disposer builds the controls and
 * the starting state in a Dialogue; Dialoguer hands each control to Agir, which changes that state
 * and redraws the list. Size and mode wait there until OK, when Appliquer uses them, whereas
 * ratings go straight into Mode_video. Bouton_Safety_resol skips all this and sets a fixed size.
 */
#include "commands/screen/resolution_dialog.hpp"

#include "commands/dialog.hpp"
#include "common/numbers.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/graphics.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/input.hpp"
#include "core/ui/list_bar.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text_entry.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/whole_picture.hpp"

namespace {

// Numbers follow the order of definition in Disposer. PREMIERE_NOTE must stay last, because the
// rating buttons of the visible rows count on from it.
enum : int { OK = 1, ANNULER, LARGEUR, HAUTEUR, LISTE, JAUGE, PREMIERE_NOTE };

constexpr int MODES_VISIBLES = 12;
constexpr int HAUT_DE_LA_LISTE = 70;
constexpr Bornes COTE_SAISI = {1, 9999};
constexpr Point TAILLE_DE_SECOURS = {640, 400};

// The references are to controls of the open window, so only Taille and Liste are read once the
// dialog is over.
struct Dialogue {
    Point Taille; // of the picture
    Barre_de_liste Liste;
    const Fiche_bouton_special& Champ_largeur;
    const Fiche_bouton_special& Champ_hauteur;
    Fiche_bouton_scroller& Jauge;
};

// The mask leaves just the rating, which also serves as an index into the four colours of
// Cocher_bouton_mode.
int Note(int mode)
{
    return Mode_video[mode].Etat & MASQUE_ETAT_MODE;
}

void Cocher_bouton_mode(int x, int y, int rating)
{
    const std::array colours = {CM_Blanc, CM_Clair, CM_Fonce, CM_Noir};
    Remplir_dans_fenetre({x, y, 9, 3}, colours[rating]);
    Actualiser_fenetre({x, y, 9, 3});
}

const char* Proportions(int index)
{
    struct Rapport {
        Point Cotes;
        const char* Libelle;
    };
    const Fiche_mode_video& mode = Mode_video[index];
    // Cross products compare the ratios without rounding: 640 x 480 is 4:3, as 640 * 3 and 480 * 4
    // are both 1920. A mode with no listed ratio gets blanks of the same width, which cover the
    // row's earlier text.
    for (const auto [sides, label] : {Rapport{{4, 3}, "    4:3"}, Rapport{{16, 9}, "   16:9"},
                                      Rapport{{16, 10}, "  16:10"}, Rapport{{192, 145}, "192:145"}})
        if (index != MODE_FENETRE && mode.Largeur * sides.Y == mode.Hauteur * sides.X)
            return label;
    return "       ";
}

void Afficher_un_mode(int index, int y, bool selected)
{
    const Fiche_mode_video& mode = Mode_video[index];
    const std::string line = Num2str(mode.Largeur, 4) + ' ' + Num2str(mode.Hauteur, 4) +
                             (mode.En_plein_ecran ? " Fullscreen " : "   Window   ") +
                             Proportions(index);
    const bool usable = Note(index) != ETAT_MODE_NON_SUPPORTE;
    // An unsupported mode is one shade darker than a usable one, selected or not.
    const u8 ink = selected ? (usable ? CM_Blanc : CM_Clair) : (usable ? CM_Clair : CM_Fonce);
    Cocher_bouton_mode(19, y + 2, Note(index));
    Print_dans_fenetre(38, y, line, ink, selected ? CM_Fonce : CM_Noir);
}

void Afficher_liste_modes(const Dialogue& dialog)
{
    const Curseur_masque hidden;
    const Barre_de_liste& list = dialog.Liste;
    for (int row = 0; row < list.Lignes_remplies(); ++row)
        Afficher_un_mode(list.Position + row, HAUT_DE_LA_LISTE + row * COTE_GLYPHE,
                         row == list.Decalage);
}

void Scroller_la_liste_des_modes(const Dialogue& dialog)
{
    // The list is the reference here: keys move it without the gauge, so the gauge is set from it
    // before both are drawn.
    dialog.Jauge.Position = dialog.Liste.Position;
    Fenetre_Dessiner_jauge(dialog.Jauge);
    Afficher_liste_modes(dialog);
}

void Dessiner_le_decor()
{
    Fenetre_Afficher_cadre({8, 17, 195, 33});
    Fenetre_Afficher_cadre({8, 56, 283, 126});
    Fenetre_Afficher_cadre_creux({37, 68, 228, 100});
    Remplir_dans_fenetre({38, 69, 226, 98}, CM_Noir);
    Ecrire_les_libelles({{12, 21, "Picture size:"},
                         {16, 60, "OK"},
                         {55, 60, "X    Y"},
                         {120, 60, "Win / Full"},
                         {219, 60, "Ratio"}});

    const auto legend = [](int x, int rating, const char* label) {
        Fenetre_Dessiner_bouton_normal({x - 2, 170, 13, 7}, "", SANS_SOULIGNE, false);
        Cocher_bouton_mode(x, 172, rating);
        Print_dans_fenetre(x + 12, 170, label, CM_Fonce);
    };
    legend(18, ETAT_MODE_MARQUE, "\x03");
    legend(50, ETAT_MODE_OK, "OK");
    legend(90, ETAT_MODE_IMPARFAIT, "Imperfect");
    legend(184, ETAT_MODE_NON_SUPPORTE, "Unsupported");
}

Dialogue Disposer()
{
    Ouvrir_fenetre(299, 190, "Picture & screen sizes");
    Dessiner_le_decor();
    Definir_OK({223, 18, 67, 14});
    Definir_Annuler({223, 35, 67, 14});
    const auto& width = Definir_champ_etiquete(12, "Width:", {60, 35}, 4, Principal_Largeur_image);
    const auto& height =
        Definir_champ_etiquete(108, "Height:", {164, 35}, 4, Principal_Hauteur_image);
    Fenetre_Definir_bouton_special({38, HAUT_DE_LA_LISTE, 225, MODES_VISIBLES * COTE_GLYPHE});
    auto& scroller =
        Fenetre_Definir_bouton_scroller(271, 69, 97, Nb_modes_video, MODES_VISIBLES, 0);

    Barre_de_liste list = {Nb_modes_video, MODES_VISIBLES};
    list.Centrer_sur(Resolution_actuelle);
    // Rating buttons are made just for rows that hold a mode, so that none stands beside an empty
    // row.
    for (int row = 0; row < list.Lignes_remplies(); ++row)
        Fenetre_Definir_bouton_normal({17, HAUT_DE_LA_LISTE + row * COTE_GLYPHE, 13, 7}, "");
    return {{Principal_Largeur_image, Principal_Hauteur_image}, list, width, height, scroller};
}

// A right click also gives the picture that mode's size.
void Cliquer_dans_la_liste(Dialogue& dialog)
{
    const int row = (Souris_dans_fenetre().Y - HAUT_DE_LA_LISTE) / COTE_GLYPHE;
    // Clicks below the last filled row change nothing.
    if (row < dialog.Liste.Lignes_remplies()) {
        dialog.Liste.Decalage = row;
        if (Mouse_K == CLIC_DROIT) {
            const Fiche_mode_video& mode = Mode_video[dialog.Liste.Selection()];
            dialog.Taille = {mode.Largeur, mode.Hauteur};
            Afficher_nombre(dialog.Champ_largeur, mode.Largeur);
            Afficher_nombre(dialog.Champ_hauteur, mode.Hauteur);
        }
    }
    Attendre_fin_de_click();
}

void Changer_la_note(int index)
{
    u8& state = Mode_video[index].Etat;
    // The mask makes the ratings a ring. A right click from 0 gives -1, all of whose bits are set,
    // and the mask turns that into the highest rating. Modes marked fixed keep theirs.
    if ((state & ETAT_MODE_FIXE) == 0)
        state = (state + (Clic_droit_sur_le_controle() ? -1 : 1)) & MASQUE_ETAT_MODE;
}

void Agir(int control, Dialogue& dialog)
{
    Point& size = dialog.Taille;
    switch (control) {
    case LARGEUR: size.X = Saisir_nombre(dialog.Champ_largeur, size.X, COTE_SAISI); break;
    case HAUTEUR: size.Y = Saisir_nombre(dialog.Champ_hauteur, size.Y, COTE_SAISI); break;
    case LISTE: Cliquer_dans_la_liste(dialog); break;
    case JAUGE: dialog.Liste.Position = dialog.Jauge.Position; break;
    // Any control below PREMIERE_NOTE that has no case, or none at all, leaves the key to the
    // list; a key it does not use skips the redraw.
    default:
        // With the list at position 10, the third button, control 9, rates mode 10 + 9 - 7 = 12.
        if (control >= PREMIERE_NOTE)
            Changer_la_note(dialog.Liste.Position + control - PREMIERE_NOTE);
        else if (!dialog.Liste.Traiter_touche(Touche))
            return;
    }
    Scroller_la_liste_des_modes(dialog);
}

void Appliquer(Point size, int mode)
{
    // The magnifier goes off before the picture or the screen changes size.
    Desenclencher_bouton(BOUTON_LOUPE);
    if (size != Point{Principal_Largeur_image, Principal_Hauteur_image})
        Redimentionner_image(size.X, size.Y);
    if (Note(mode) == ETAT_MODE_NON_SUPPORTE) {
        Erreur_fonction(ERREUR_NON_FATALE);
        // The error is reported, yet the picture keeps its new size and the screen is set up again
        // in the current mode.
        mode = Resolution_actuelle;
    }
    Initialiser_mode_video(mode);
    Tout_reafficher();
}

} // namespace

void Bouton_Resol()
{
    Dialogue dialog = Disposer();
    Scroller_la_liste_des_modes(dialog);
    const bool accepted =
        Dialoguer({BOUTON_RESOL}, {OK, ANNULER}, [&](int control) { Agir(control, dialog); });
    const Curseur_masque hidden;
    if (accepted)
        Appliquer(dialog.Taille, dialog.Liste.Selection());
    // Done after Appliquer, which may have changed the screen's size. It also happens on cancel.
    Set_mouse_position({Largeur_ecran / 2, Hauteur_ecran / 2});
    Desenclencher_bouton(BOUTON_RESOL);
}

void Bouton_Safety_resol()
{
    const Curseur_masque hidden;
    Desenclencher_bouton(BOUTON_LOUPE);
    // Given a size instead of a mode's index, so neither the list nor its ratings have a say.
    Initialiser_mode_video(TAILLE_DE_SECOURS.X, TAILLE_DE_SECOURS.Y, false);
    Tout_reafficher();
    Desenclencher_bouton(BOUTON_RESOL);
}
