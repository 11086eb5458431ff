/*
 * Drives the three gauges that edit either one colour or a whole range. Definir must come first,
 * as it fills the pointers the other methods follow. Afficher_les_jauges then fixes the range and
 * a reference palette, and Appliquer turns the gauge positions into colours. With a single colour
 * a gauge holds the component itself; with a range it holds an offset added to each entry of the
 * reference.
 */
#include "commands/palette/palette_gauges.hpp"

#include "commands/dialog.hpp"
#include "commands/palette/palette_edits.hpp"
#include "common/numbers.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/scroller.hpp"

#include <cstdlib>

namespace {

constexpr std::array X_DES_JAUGES = {182, 209, 236};
constexpr int Y_DES_VALEURS = 172;
constexpr int POSITIONS_D_UNE_COULEUR = COMPOSANTE_MAX + 1;
// Offsets run from -63 to 63, hence 127 positions with 0 in the middle.
constexpr int POSITIONS_D_UN_INTERVALLE = 2 * COMPOSANTE_MAX + 1;

bool Palette_mode_RGB = true;

// The component of one colour, or the offset of a range.
int Valeur(const Fiche_bouton_scroller& gauge)
{
    // Position 0 means the highest value: position 63 gives 0, and 126, reached only with a range,
    // gives -63.
    return COMPOSANTE_MAX - gauge.Position;
}

std::string Avec_signe(int offset)
{
    constexpr char plus_or_minus = '\xB1';
    const char sign = offset == 0 ? plus_or_minus : offset < 0 ? '-' : '+';
    return sign + Num2str(std::abs(offset), 2);
}

void Afficher_les_lettres()
{
    const Curseur_masque hidden;
    std::string_view letters = Palette_mode_RGB ? "RGB" : "HSV";
    for (const int x : X_DES_JAUGES) {
        Print_dans_fenetre(x + 2, 71, letters.substr(0, 1));
        letters.remove_prefix(1);
    }
}

} // namespace

void Jauges_de_palette::Definir()
{
    for (std::size_t rank = 0; rank < gauges.size(); ++rank) {
        const int x = X_DES_JAUGES[rank];
        for (const int y : {109, 125, 141})
            Remplir_dans_fenetre({x - 3, y, 17, 1}, CM_Fonce);
        gauges[rank] = &Fenetre_Definir_bouton_scroller(x, 81, 88, POSITIONS_D_UNE_COULEUR, 1, 0);
    }
    Afficher_les_lettres();
}

void Jauges_de_palette::Afficher_les_jauges(Intervalle selection, const Fiche_palette& palette)
{
    // Set before the gauges are changed, because Palette_Modifier_jauge reads range to choose
    // their number of positions.
    range = selection;
    reference = palette;
    // For a range, black puts each gauge at position 63, which is offset 0.
    const Fiche_couleur shown = range.Unique() ? palette[range.Premier] : Fiche_couleur{};
    const auto [red, green, blue] = gauges;
    Palette_Modifier_jauge(*red, COMPOSANTE_MAX - shown.Rouge);
    Palette_Modifier_jauge(*green, COMPOSANTE_MAX - shown.Vert);
    Palette_Modifier_jauge(*blue, COMPOSANTE_MAX - shown.Bleu);
    Palette_Reafficher_jauges();
}

void Jauges_de_palette::Monter(int steps)
{
    for (Fiche_bouton_scroller* gauge : gauges)
        Palette_Modifier_jauge(*gauge, gauge->Position - steps);
}

void Jauges_de_palette::Appliquer(Fiche_palette& palette) const
{
    const auto [red, green, blue] = gauges;
    for (int index = range.Premier; index <= range.Dernier; ++index) {
        // Starts from the reference, not from the palette being written, so clamping loses
        // nothing: a component of 50 moved by +20 stops at 63, and going back to +5 gives 55.
        const Fiche_couleur base = range.Unique() ? Fiche_couleur{} : reference[index];
        Modifier_Rouge(index, base.Rouge + Valeur(*red), palette);
        Modifier_Vert(index, base.Vert + Valeur(*green), palette);
        Modifier_Bleu(index, base.Bleu + Valeur(*blue), palette);
    }
    Palette_Reafficher_jauges();
}

void Jauges_de_palette::Palette_Modifier_jauge(Fiche_bouton_scroller& gauge, int position) const
{
    gauge.Nb_elements = range.Unique() ? POSITIONS_D_UNE_COULEUR : POSITIONS_D_UN_INTERVALLE;
    gauge.Position = std::clamp(position, 0, gauge.Nb_elements - 1);
    Calculer_hauteur_curseur_jauge(gauge);
    Fenetre_Dessiner_jauge(gauge);
}

void Jauges_de_palette::Palette_Reafficher_jauges() const
{
    const Curseur_masque hidden;
    for (const Fiche_bouton_scroller* gauge : gauges) {
        const Rectangle field = {gauge->Pos_X - 6, Y_DES_VALEURS, 3 * COTE_GLYPHE, COTE_GLYPHE};
        const std::string text =
            range.Unique() ? Num2str(Valeur(*gauge), 2) : Avec_signe(Valeur(*gauge));
        // The old number is wiped first, since a centred text of another width would leave parts
        // of it.
        Remplir_dans_fenetre(field, CM_Clair);
        Print_dans_fenetre(field.X + (field.Largeur - Largeur_du_texte(text)) / 2, field.Y, text);
        Actualiser_fenetre(field);
    }
}

void Basculer_les_lettres_des_jauges()
{
    Palette_mode_RGB = !Palette_mode_RGB;
    Afficher_les_lettres();
}
