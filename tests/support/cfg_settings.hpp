// What pimb.cfg sets, as it stands at one moment, to be compared whole or chunk by chunk.
#pragma once

#include "common/cfg_layout.hpp"
#include "common/key_codes.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/gradient.hpp"
#include "core/state/palette.hpp"
#include "settings/shortcut_slots.hpp"

#include <string_view>

// The names that Pimbra gives the settings of each chunk.
constexpr std::array<std::string_view, NB_CHUNKS> NOMS_DES_CHUNKS = {
    "keys",      "video modes", "shades",          "mask",        "stencil",
    "gradients", "smooth",      "excluded colors", "quick shade", "grid"};

// The keys in the file's way, as vostel holds them: TOUCHE_SUPPRIMEE for a removed key.
inline std::array<u16, NB_TOUCHES> Touches_de_pimbra()
{
    std::array<u16, NB_TOUCHES> keys{};
    for (int record = 0; record < NB_TOUCHES; ++record) {
        const u16 key = Raccourci_de_la_touche(record);
        keys[record] = key == SANS_RACCOURCI ? TOUCHE_SUPPRIMEE : key;
    }
    return keys;
}

// Made, it holds Pimbra's settings as they are then.
struct Reglages_du_CFG {
    std::array<u16, NB_TOUCHES> keys = Touches_de_pimbra();
    std::array<u8, MAX_MODES_VIDEO> ratings = [] {
        std::array<u8, MAX_MODES_VIDEO> rated{};
        for (int index = 0; index < Nb_modes_video; ++index)
            rated[index] = Mode_video[index].Etat;
        return rated;
    }();
    u8 shade = Shade_Actuel;
    decltype(Shade_Liste) shades = Shade_Liste;
    Table_de_couleurs mask = Mask;
    Table_de_couleurs stencil = Stencil;
    u8 gradient = Degrade_Courant;
    decltype(Degrade_Tableau) gradients = Degrade_Tableau;
    decltype(Smooth_Matrice) smooth = Smooth_Matrice;
    Table_de_couleurs excluded = Exclude_color;
    std::array<int, 2> quick_shade = {Quick_shade_Step, Quick_shade_Loop};
    std::array<int, 4> grid = {Snap_Largeur, Snap_Hauteur, Snap_Decalage_X, Snap_Decalage_Y};

    bool operator==(const Reglages_du_CFG& other) const = default;

    // Whether the settings of this chunk are the same in both.
    bool Memes(const Reglages_du_CFG& other, u8 chunk) const
    {
        switch (chunk) {
        case CHUNK_TOUCHES: return keys == other.keys;
        case CHUNK_MODES_VIDEO: return ratings == other.ratings;
        case CHUNK_SHADE: return shade == other.shade && shades == other.shades;
        case CHUNK_MASK: return mask == other.mask;
        case CHUNK_STENCIL: return stencil == other.stencil;
        case CHUNK_DEGRADES: return gradient == other.gradient && gradients == other.gradients;
        case CHUNK_SMOOTH: return smooth == other.smooth;
        case CHUNK_EXCLUDE_COLORS: return excluded == other.excluded;
        case CHUNK_QUICK_SHADE: return quick_shade == other.quick_shade;
        default: return grid == other.grid;
        }
    }
};
