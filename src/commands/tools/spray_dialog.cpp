/*
 * Edits the spray's mode, size, delay and flows in a window that changes the live settings
 * directly. Bouton_Spray_Menu keeps a copy and restores it on Cancel. Each event goes either to
 * Designer, when it picks a colour in the grid, or to Servir, which handles the other controls. A
 * colour belongs to the multicolour spray when its entry in Spray_Multi_flow is not zero, and most
 * of the code here rests on that rule.
 */
#include "commands/tools/spray_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/colour_tags.hpp"
#include "common/numbers.hpp"
#include "core/state/operation.hpp"
#include "core/state/palette.hpp"
#include "core/state/spray.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/text_entry.hpp"

#include <tuple>
#include <vector>

namespace {

// The numbers follow the order in which Disposer defines the controls, from 1 on. The four entry
// fields must stay last and together, since control - TAILLE serves as their index.
enum : int {
    ANNULER = 1,
    OK,
    JAUGE,
    GRILLE,
    MODE,
    PLUS_UN,
    MOINS_UN,
    DOUBLER,
    DIVISER,
    EFFACER,
    TAILLE,
    DELAI,
    DEBIT_MONO,
    DEBIT_INITIAL
};

constexpr int DEBIT_MAX = 49;

// The flow that a colour gets when it joins the spray. It outlives the window, even on Cancel.
int initial_flow = 0;

// One labelled number field. Valeur refers to the setting itself, so an entry can be written
// through it even though the table is const.
struct Champ {
    const char* Etiquette;
    int Etiquette_X;
    Point Position;
    int Chiffres;
    int& Valeur;
    Bornes Limites;
};

// In the order of their controls, from TAILLE on.
const std::array<Champ, 4> CHAMPS = {{{"Size:", 142, {186, 23}, 3, Spray_Size, {1, 256}},
                                      {"Delay:", 142, {194, 37}, 2, Spray_Delay, {0, 10}},
                                      {"Mono-Flow:", 27, {111, 22}, 2, Spray_Mono_flow, {1, 99}},
                                      {"Init:", 67, {111, 38}, 2, initial_flow, {0, DEBIT_MAX}}}};

// What the handlers need of the open window: the flow scroller, the entry fields in the order of
// CHAMPS, and the colour being edited, which starts as the fore colour.
struct Fenetre_du_spray {
    Fiche_bouton_scroller* Jauge = nullptr;
    std::vector<const Fiche_bouton_special*> Champs;
    u8 Couleur = Fore_color;
};

Fenetre_du_spray Disposer()
{
    Fenetre_du_spray window;
    Ouvrir_fenetre(226, 170, "Spray");
    Fenetre_Afficher_cadre({173, 56, 45, 86});
    Fenetre_Afficher_cadre({137, 19, 81, 33});
    Definir_Annuler({110, 148, 51, 14});
    Definir_OK({166, 148, 51, 14});
    // One position for each flow from 0 to 49, hence the + 1.
    window.Jauge = &Fenetre_Definir_bouton_scroller(178, 62, 74, DEBIT_MAX + 1, 1, 0);
    Fenetre_Definir_bouton_palette(7, 56);
    Fenetre_Definir_bouton_normal({8, 148, 83, 14}, "Mode:     ", SANS_SOULIGNE, SDLK_TAB);
    Fenetre_Definir_bouton_normal({194, 62, 19, 14}, "+1", SANS_SOULIGNE, SDLK_KP_PLUS);
    Fenetre_Definir_bouton_normal({194, 79, 19, 14}, "-1", SANS_SOULIGNE, SDLK_KP_MINUS);
    Fenetre_Definir_bouton_normal({194, 96, 19, 14}, "x2", SANS_SOULIGNE, SDLK_KP_MULTIPLY);
    // \367 is the division sign.
    Fenetre_Definir_bouton_normal({194, 113, 19, 14}, "\3672", SANS_SOULIGNE, SDLK_KP_ENTER);
    Fenetre_Definir_bouton_normal({8, 37, 43, 14}, "Clear", 1, SDLK_c);
    for (const Champ& field : CHAMPS)
        window.Champs.push_back(&Definir_champ_etiquete(
            field.Etiquette_X, field.Etiquette, field.Position, field.Chiffres, field.Valeur));
    return window;
}

void Spray_Rafficher_infos(const Fenetre_du_spray& window)
{
    const Curseur_masque hidden;
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        Stencil_Tagger_couleur(colour, Spray_Multi_flow[colour] != 0 ? CM_Noir : CM_Clair);
    // The edited colour is tagged last, so its white mark replaces the black or light one from the
    // loop.
    Stencil_Tagger_couleur(window.Couleur, CM_Blanc);
    Actualiser_fenetre(Derniere_palette().Zone());

    const int flow = Spray_Multi_flow[window.Couleur];
    // The scroller runs upside down, with the highest flow at the top: a flow of 49 is position 0,
    // and a flow of 0 is position 49.
    window.Jauge->Position = DEBIT_MAX - flow;
    Fenetre_Dessiner_jauge(*window.Jauge);
    Print_dans_fenetre(196, 130, Num2str(flow, 2));
    Print_dans_fenetre(50, 151, Spray_Mode == SPRAY_MONOCHROME ? " Mono" : "Multi");
}

// No colour joins or leaves the spray this way.
void Changer_les_debits(int (*change)(int flow))
{
    for (u8& flow : Spray_Multi_flow)
        if (flow != 0)
            flow = std::clamp(change(flow), 1, DEBIT_MAX);
}

// Either click makes the colour the edited one. A right click also takes it out of the spray,
// while a left click adds it only if it is absent, so an existing flow is kept. With an initial
// flow of 0, a left click merely selects.
void Designer(Fenetre_du_spray& window, Couleur_designee picked)
{
    window.Couleur = picked.Couleur;
    u8& flow = Spray_Multi_flow[picked.Couleur];
    if (picked.Clic == CLIC_DROIT)
        flow = 0;
    else if (flow == 0)
        flow = initial_flow;
}

void Servir(const Fenetre_du_spray& window, int control)
{
    switch (control) {
    // Unlike the +1 to /2 buttons, the scroller can add the edited colour to the spray or, at its
    // lowest position, remove it.
    case JAUGE: Spray_Multi_flow[window.Couleur] = DEBIT_MAX - window.Jauge->Position; break;
    case MODE:
        Spray_Mode = Spray_Mode == SPRAY_MONOCHROME ? SPRAY_MULTICOLORE : SPRAY_MONOCHROME;
        break;
    case PLUS_UN: Changer_les_debits([](int flow) { return flow + 1; }); break;
    case MOINS_UN: Changer_les_debits([](int flow) { return flow - 1; }); break;
    case DOUBLER: Changer_les_debits([](int flow) { return flow * 2; }); break;
    case DIVISER: Changer_les_debits([](int flow) { return flow / 2; }); break;
    case EFFACER: Spray_Multi_flow.fill(0); break;
    case TAILLE:
    case DELAI:
    case DEBIT_MONO:
    case DEBIT_INITIAL: {
        // DELAI, for example, is 12 and TAILLE 11, which gives index 1, the delay in CHAMPS.
        const Champ& field = CHAMPS[control - TAILLE];
        field.Valeur = Saisir_nombre(*window.Champs[control - TAILLE], field.Valeur, field.Limites);
        break;
    }
    default: break;
    }
}

// Returns whether the user left by OK.
bool Editer_le_spray()
{
    Fenetre_du_spray window = Disposer();
    Spray_Rafficher_infos(window);

    Choix_de_couleur pick(Derniere_palette());
    return Dialoguer({BOUTON_SPRAY}, {OK, ANNULER}, [&](int control) {
        // Copies of what Spray_Rafficher_infos draws, taken before the event. The size, the delay
        // and the two typed flows are left out because that function shows none of them.
        const std::tuple shown(window.Couleur, Spray_Mode, Spray_Multi_flow);
        if (const auto picked = pick.Lire(control))
            Designer(window, *picked);
        else
            Servir(window, control);
        if (shown != std::tie(window.Couleur, Spray_Mode, Spray_Multi_flow))
            Spray_Rafficher_infos(window);
    });
}

} // namespace

void Bouton_Spray_Menu()
{
    const std::tuple kept(Spray_Mode, Spray_Size, Spray_Delay, Spray_Mono_flow, Spray_Multi_flow);
    if (!Editer_le_spray())
        std::tie(Spray_Mode, Spray_Size, Spray_Delay, Spray_Mono_flow, Spray_Multi_flow) = kept;
    // The right click that opens this window does not start the spray, so a left press is made
    // here unless it is already the current tool.
    if (Operation_en_cours != OP_SPRAY)
        Enclencher_bouton(BOUTON_SPRAY, CLIC_GAUCHE);
}
