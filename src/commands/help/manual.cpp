/*
 * Binds the generated text of the manual to the section numbers, and finds a title inside a
 * section.
 */
#include "commands/help/manual.hpp"

#include "commands/help/help_font.hpp"
#include "generated/manual_text.hpp"

namespace {

// Count is deduced from the array, so a section's length follows its text without being written
// down.
template <int Count>
constexpr Fiche_section_aide Section(const char* const (&lines)[Count])
{
    return {lines, Count};
}

} // namespace

// Indexed by the AIDE_ numbers, so the order here must follow that enum. The compiler rejects an
// entry too many, but one too few would leave an empty section at the end. Both palette scroll
// buttons share one text.
const std::array<Fiche_section_aide, NB_SECTIONS_AIDE> Table_d_aide = {
    Section(TEXTE_ABOUT),        Section(TEXTE_LICENSE),        Section(TEXTE_HELP),
    Section(TEXTE_CREDITS),      Section(TEXTE_PAINTBRUSHES),   Section(TEXTE_ADJUST_PICTURE),
    Section(TEXTE_HAND_DRAWING), Section(TEXTE_SPLINES),        Section(TEXTE_LINES),
    Section(TEXTE_SPRAY),        Section(TEXTE_FLOODFILL),      Section(TEXTE_POLYGONS),
    Section(TEXTE_FILLED_POLY),  Section(TEXTE_RECTANGLES),     Section(TEXTE_FILLED_RECT),
    Section(TEXTE_CIRCLES),      Section(TEXTE_FILLED_CIRCLES), Section(TEXTE_GRAD_RECTANGLE),
    Section(TEXTE_GRAD_MENU),    Section(TEXTE_GRAD_SPHERE),    Section(TEXTE_GRAB_BRUSH),
    Section(TEXTE_POLY_GRAB),    Section(TEXTE_BRUSH_FX),       Section(TEXTE_DRAW_MODES),
    Section(TEXTE_TEXT),         Section(TEXTE_MAGNIFIER),      Section(TEXTE_PIPETTE),
    Section(TEXTE_RESOLUTION),   Section(TEXTE_SPARE),          Section(TEXTE_SAVE),
    Section(TEXTE_LOAD),         Section(TEXTE_SETTINGS),       Section(TEXTE_CLEAR),
    Section(TEXTE_HELP_STATS),   Section(TEXTE_OOPS),           Section(TEXTE_KILL),
    Section(TEXTE_QUIT),         Section(TEXTE_PAL_MENU),       Section(TEXTE_SCROLL_PAL),
    Section(TEXTE_SCROLL_PAL),   Section(TEXTE_PALETTE),        Section(TEXTE_HIDE_MENU),
};

int Ligne_du_titre(const Fiche_section_aide& section, std::string_view title)
{
    for (int index = 0; index < section.Nombre_de_lignes; ++index) {
        const std::string_view line = section.Lignes[index];
        // front() needs a non-empty line, which the type character ensures. The title must match
        // whole and in the same case.
        if (line.front() == LIGNE_TITRE && line.substr(1) == title)
            return index;
    }
    return 0;
}
