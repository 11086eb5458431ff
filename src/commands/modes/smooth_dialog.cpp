/*
 * Lets the user edit the nine smoothing weights in a window and keeps the result only when OK
 * closes it. Disposer draws the presets and the number fields and returns the fields, which
 * Bouton_Smooth_Menu needs to print new values in them. All edits go to a local matrix, so
 * cancelling leaves Smooth_Matrice as it was.
 */
#include "commands/modes/smooth_dialog.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text_entry.hpp"

namespace {

using Matrice = decltype(Smooth_Matrice);

constexpr int COTE = 3;
constexpr int NB_POIDS = COTE * COTE;
constexpr u8 POIDS_MAX = 99;

constexpr int NB_MATRICES = 4;
constexpr std::array<Matrice, NB_MATRICES> Smooth_Matrice_defaut = {{{1, 2, 1, 2, 4, 2, 1, 2, 1},
                                                                     {1, 3, 1, 3, 9, 3, 1, 3, 1},
                                                                     {0, 1, 0, 1, 2, 1, 0, 1, 0},
                                                                     {2, 3, 2, 3, 1, 3, 2, 3, 2}}};

// The numbers follow the order in which Disposer defines the controls: presets take 3 to 6 and
// weights 7 to 15. Moving a definition there means moving its name here.
enum : int { ANNULER = 1, OK, PREMIERE_MATRICE, PREMIER_POIDS = PREMIERE_MATRICE + NB_MATRICES };

using Champs = std::array<Fiche_bouton_special, NB_POIDS>;

// The fields run along the rows, the matrix down the columns.
int Poids_du_champ(int field)
{
    // Swaps row and column: field 1, second in the top row, is weight 3, and field 5 is weight 7.
    // The swap is its own inverse.
    return field % COTE * COTE + field / COTE;
}

void Definir_matrice(int x, const Matrice& preset)
{
    Fenetre_Definir_bouton_normal({x, 22, 27, 27}, "");
    // One digit per weight, so a preset weight above 9 would print as some other character.
    for (int weight = 0; weight < NB_POIDS; ++weight)
        Print_char_dans_fenetre(x + 2 + weight / COTE * COTE_GLYPHE,
                                24 + weight % COTE * COTE_GLYPHE,
                                static_cast<char>('0' + preset[weight]));
}

Champs Disposer(const Matrice& matrix)
{
    Ouvrir_fenetre(142, 109, "Smooth");
    Definir_Annuler({82, 59, 53, 14});
    Definir_OK({82, 88, 53, 14});

    Fenetre_Afficher_cadre({6, 17, 130, 37});
    for (int preset = 0; preset < NB_MATRICES; ++preset)
        Definir_matrice(11 + 31 * preset, Smooth_Matrice_defaut[preset]);

    Fenetre_Afficher_cadre({6, 58, 69, 45});
    Champs fields{};
    for (int field = 0; field < NB_POIDS; ++field)
        fields[field] = Definir_champ_numerique(10 + 21 * (field % COTE), 62 + 13 * (field / COTE),
                                                2, matrix[Poids_du_champ(field)]);
    return fields;
}

} // namespace

void Bouton_Smooth_Menu()
{
    // pimb.cfg may hold weights that a field cannot show.
    Matrice matrix = Smooth_Matrice;
    for (u8& weight : matrix)
        weight = std::min(weight, POIDS_MAX);
    const Champs fields = Disposer(matrix);

    const bool accepted = Dialoguer({BOUTON_EFFETS, "SMOOTH"}, {OK, ANNULER}, [&](int control) {
        if (control >= PREMIER_POIDS) {
            u8& weight = matrix[Poids_du_champ(control - PREMIER_POIDS)];
            weight = Saisir_nombre(fields[control - PREMIER_POIDS], weight, {0, POIDS_MAX});
        } else if (control >= PREMIERE_MATRICE) {
            // A preset replaces all nine weights at once, so every field is printed again.
            matrix = Smooth_Matrice_defaut[control - PREMIERE_MATRICE];
            for (int field = 0; field < NB_POIDS; ++field)
                Afficher_nombre(fields[field], matrix[Poids_du_champ(field)]);
        }
    });
    if (accepted) {
        Smooth_Matrice = matrix;
        Activer_l_effet(Smooth_Mode);
    }
}
