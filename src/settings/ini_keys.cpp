/*
 * Describes the required keys of pimb.ini as a table, so that reading and writing share one
 * definition. Small builders make the entries: each has the range in the file's own terms, a
 * function that takes the values out of a Fiche_config and one that puts them back. Groupes_INI
 * sets the entries out by group, and the reader and the writer walk it against the text.
 */
#include "settings/ini_keys.hpp"

namespace {

// A field that the file gives as `origin + direction * field`.
template <typename Field>
Cle_INI Nombre(std::string_view name, Field Fiche_config::*field, int min, int max, int origin = 0,
               int direction = 1)
{
    // The inner braces make a list that holds one number, not a list of that size. Both functions
    // copy the field pointer, origin and direction, as they outlive this call.
    return {
        name, min, max,
        [=](const Fiche_config& config) { return Valeurs_INI{origin + direction * config.*field}; },
        [=](Fiche_config& config, const Valeurs_INI& values) {
            // Undoes the formula above, which works because direction is 1 or -1: multiplying by
            // it is also dividing by it.
            config.*field = static_cast<Field>(direction * (values[0] - origin));
        }};
}

// One of `count` choices, which the file numbers from 1.
Cle_INI Choix(std::string_view name, int Fiche_config::*field, int count)
{
    // With a count of 3, the file's 1, 2 and 3 are 0, 1 and 2 in the field.
    return Nombre(name, field, 1, count, 1);
}

// A flag that the file gives as 1 when it is on and 2 when it is off.
Cle_INI Alternative(std::string_view name, bool Fiche_config::*field)
{
    // On gives 2 - 1 = 1, read back as -(1 - 2) = 1; off gives 2 - 0 = 2, read back as 0.
    return Nombre(name, field, 1, 2, 2, -1);
}

Cle_INI Drapeau(std::string_view name, bool Fiche_config::*field)
{
    Cle_INI key = Nombre(name, field, 0, 1);
    // Affects writing alone: the reader takes yes and no as 1 and 0 for any key, and the range
    // then decides.
    key.Oui_ou_non = true;
    return key;
}

Cle_INI Couleur(std::string_view name, int entry)
{
    const auto extract = [entry](const Fiche_config& config) {
        const auto [red, green, blue] = config.Couleurs_menu[entry];
        return Valeurs_INI{red, green, blue};
    };
    const auto store = [entry](Fiche_config& config, const Valeurs_INI& values) {
        config.Couleurs_menu[entry] = {static_cast<u8>(values[0]), static_cast<u8>(values[1]),
                                       static_cast<u8>(values[2])};
    };
    // The reader demands exactly 3 values, each within this range, before it calls store, which
    // can therefore index them unchecked.
    return {name, 0, COMPOSANTE_MAX, extract, store, 3};
}

} // namespace

const std::vector<Groupe_INI>& Groupes_INI()
{
    using F = Fiche_config;
    // Built at the first call and kept. The order must be that of the lines in the text: the
    // search only goes forward, so a name listed out of turn would skip lines that later keys
    // need.
    static const std::vector<Groupe_INI> groups = {
        {"[MOUSE]",
         {
             Nombre("X_sensitivity", &F::Sensibilite_X, 1, 255),
             Nombre("Y_sensitivity", &F::Sensibilite_Y, 1, 255),
             Nombre("X_correction_factor", &F::Facteur_correction_X, 0, 4),
             Nombre("Y_correction_factor", &F::Facteur_correction_Y, 0, 4),
             Choix("Cursor_aspect", &F::Aspect_curseur, 3),
         }},
        {"[MENU]",
         {
             Couleur("Light_color", MENU_CLAIR),
             Couleur("Dark_color", MENU_FONCE),
             Nombre("Menu_ratio", &F::Ratio_menu, RATIO_MENU_FIXE, RATIO_MENU_REDUIT),
             Choix("Font", &F::Police, 2),
         }},
        {"[FILE_SELECTOR]",
         {
             Drapeau("Show_hidden_files", &F::Voir_fichiers_caches),
             Drapeau("Show_hidden_directories", &F::Voir_repertoires_caches),
             Drapeau("Show_system_directories", &F::Voir_repertoires_systeme),
             Nombre("Preview_delay", &F::Delai_preview, 1, 256),
             Drapeau("Maximize_preview", &F::Maximiser_preview),
             Nombre("Find_file_fast", &F::Recherche_rapide, RECHERCHE_PARTOUT,
                    RECHERCHE_REPERTOIRES),
         }},
        {"[LOADING]",
         {
             Drapeau("Auto_set_resolution", &F::Resolution_automatique),
             Nombre("Set_resolution_according_to", &F::Resolution_selon, RESOLUTION_SELON_ECRAN,
                    RESOLUTION_SELON_IMAGE),
             Drapeau("Clear_palette", &F::Effacer_palette),
         }},
        {"[MISCELLANEOUS]",
         {
             Drapeau("Draw_limits", &F::Limites_visibles),
             Drapeau("Adjust_brush_pick", &F::Ajuster_prise_brosse),
             Alternative("Coordinates", &F::Coordonnees_relatives),
             Drapeau("Backup", &F::Copie_BAK),
             Nombre("Undo_pages", &F::Nb_pages_undo, 1, 99),
             Nombre("Gauges_scrolling_speed_Left", &F::Vitesse_jauge_gauche, 1, 255),
             Nombre("Gauges_scrolling_speed_Right", &F::Vitesse_jauge_droite, 1, 255),
             Drapeau("Auto_save", &F::Sauvegarde_auto),
             Nombre("Vertices_per_polygon", &F::Nb_sommets_polygone, 2, 16384),
             Drapeau("Fast_zoom", &F::Zoom_rapide),
             Drapeau("Separate_colors", &F::Couleurs_separees),
             Drapeau("FX_feedback", &F::Feedback_effets),
             Drapeau("Safety_colors", &F::Couleurs_securite),
             Drapeau("Opening_message", &F::Message_ouverture),
             Drapeau("Clear_with_stencil", &F::Effacer_avec_stencil),
             Drapeau("Auto_discontinuous", &F::Discontinu_auto),
             Drapeau("Save_screen_size_in_GIF", &F::Taille_ecran_dans_GIF),
             Drapeau("Auto_nb_colors_used", &F::Nb_couleurs_auto),
         }},
    };
    return groups;
}
