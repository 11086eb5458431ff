/*
 * Shows a window of figures read once, when it opens, and waits for it to be closed. The labels
 * and values are printed at fixed places over the black area, so that background must be drawn
 * first. Memory and disk sizes both go through Taille_en_clair.
 */
#include "commands/help/statistics.hpp"

#include "commands/dialog.hpp"
#include "commands/text/text_renderer.hpp"
#include "common/version.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/screen.hpp"
#include "drawing/page_ring.hpp"
#include "drawing/whole_picture.hpp"

#include <filesystem>

namespace {

constexpr int OK = 1;

void Afficher_ligne_de_stats(Point at, std::string_view label, int value_x, std::string_view value)
{
    Print_dans_fenetre(at.X, at.Y, label, CM_Blanc, CM_Noir);
    Print_dans_fenetre(value_x, at.Y, value, CM_Clair, CM_Noir);
}

std::string Dimensions(int width, int height)
{
    return std::to_string(width) + 'x' + std::to_string(height);
}

std::string Espace_libre(const std::string& directory)
{
    // With an error code the query does not throw, so a directory that cannot be examined shows as
    // unknown and the window still opens.
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(directory, error);
    return error ? "unknown" : Taille_en_clair(space.available);
}

void Afficher_le_systeme()
{
    Afficher_ligne_de_stats({10, 19}, "Program version:", 146, Nom_et_version());
    Afficher_ligne_de_stats({10, 27}, "SVN revision #:", 146, SVNRevision);
    Afficher_ligne_de_stats({10, 35}, "Build options:", 146,
                            Support_TrueType() ? "TTF fonts" : "no TTF fonts");
    Afficher_ligne_de_stats({10, 51}, "Free memory: ", 114, Taille_en_clair(Memoire_libre()));
    Afficher_ligne_de_stats({10, 67},
                            "Free space on " + Principal_Repertoire_courant.substr(0, 1) + ':', 146,
                            Espace_libre(Principal_Repertoire_courant));
}

void Afficher_l_image()
{
    // The call needs a table to count into; only the number it returns is shown.
    Histogramme counts;
    Print_dans_fenetre(10, 83, "Picture info.:", CM_Blanc, CM_Noir);
    Afficher_ligne_de_stats({18, 91}, "Dimensions :", 122,
                            Dimensions(Principal_Largeur_image, Principal_Hauteur_image));
    Afficher_ligne_de_stats({18, 99}, "Colors used:", 122,
                            std::to_string(Palette_Compter_nb_couleurs_utilisees(counts)));
    Afficher_ligne_de_stats({10, 115}, "Resolution:", 106,
                            Dimensions(Largeur_ecran, Hauteur_ecran));
}

} // namespace

std::string Taille_en_clair(u64 bytes)
{
    constexpr std::pair<u64, const char*> UNITES[] = {
        {1 << 30, " Gigabytes"}, {1 << 20, " Megabytes"}, {1 << 10, " Kilobytes"}};
    // Goes from the largest unit down, as the first that fits wins. 157286400 bytes is over 100 *
    // 1048576 and gives "150 Megabytes"; exactly 102400 stays in bytes, since the test is strict.
    // The division drops the remainder, less than 1% of a size this large.
    for (const auto& [size, name] : UNITES)
        if (bytes > 100 * size)
            return std::to_string(bytes / size) + name;
    return std::to_string(bytes) + " bytes";
}

void Bouton_Stats()
{
    Ouvrir_fenetre(310, 174, "Statistics");
    Fenetre_Afficher_cadre_creux({8, 17, 294, 132});
    Remplir_dans_fenetre({9, 18, 292, 130}, CM_Noir);
    Fenetre_Definir_bouton_normal({120, 153, 70, 14}, "OK", SANS_SOULIGNE, SDLK_ESCAPE);
    Afficher_le_systeme();
    Afficher_l_image();
    Presenter_fenetre();

    // The work is all in the condition. Escape counts as OK, being its key; Return is tested
    // apart.
    while (Fenetre_Bouton_clicke() != OK && Touche != SDLK_RETURN) {
    }
    Fermer_fenetre();
    Desenclencher_bouton(BOUTON_AIDE);
}
