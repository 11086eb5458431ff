/*
 * Compiles the sources of assets/ and joins the results into the bytes of pimb.dat. Compiler_DAT
 * sets the order of the blocks and the helpers above it each append one kind. No names, lengths or
 * separators are written between blocks, so the counts and sizes checked here are what keeps every
 * later block in its place. A source that does not fit throws, and no bytes are returned.
 */
#include "resource_file.hpp"

#include "core/state/graphics.hpp"
#include "help_font.hpp"
#include "interface_font.hpp"
#include "palette.hpp"
#include "sheet.hpp"
#include "toolbar.hpp"

namespace {

using Noms = std::initializer_list<const char*>;

// The order in these lists is the order of the sprites in the output, whatever their order in the
// sheet. Moving a name changes which picture the program finds at that position.
constexpr Noms EFFETS = {"shade", "transparency", "smooth", "tiling", "stencil",
                         "sieve", "grid",         "mask",   "smear"};
constexpr Noms CURSEURS = {"arrow", "cross", "picker",     "busy",
                           "move",  "split", "thin-cross", "thin-picker"};
constexpr Noms VARIANTES = {"freehand", "dotted", "single-dot", "brush", "curve-3",
                            "curve-4",  "line",   "polyline",   "rays"};
constexpr Noms DRIVES = {"floppy", "removable", "disk", "optical", "network"};

void Ajouter_sprites(Octets& output, const Planche& sheet, Noms names, int side)
{
    // Trouver throws unless the sprite is exactly side by side, so every name adds the same number
    // of bytes.
    for (const char* name : names)
        Ajouter(output, sheet.Trouver(name, side, side).Pixels);
}

void Ajouter_pinceaux(Octets& output, const Planche& sheet)
{
    for (const Dessin& shape : sheet.Tous(NB_SPRITES_PINCEAU)) {
        if (shape.Largeur > COTE_SPRITE_PINCEAU || shape.Hauteur > COTE_SPRITE_PINCEAU)
            Refuser_taille(shape, "a paintbrush is at most 16 x 16");
        // A smaller brush sits in the top left corner and the rest of the cell stays 0, so each
        // takes the same space.
        Dessin cell(COTE_SPRITE_PINCEAU, COTE_SPRITE_PINCEAU);
        cell.Poser(shape, {});
        Ajouter(output, cell.Pixels);
    }
}

void Ajouter_trames(Octets& output, const Planche& sheet)
{
    for (const Dessin& tile : sheet.Tous(NB_TRAMES_PREDEFINIES)) {
        // The test for emptiness comes first, as a side of 0 would make the remainders divide by
        // zero.
        if (tile.Pixels.empty() || COTE_TRAME % tile.Largeur != 0 || COTE_TRAME % tile.Hauteur != 0)
            Refuser_taille(tile, "the sides of a sieve must divide 16");
        Dessin pattern(COTE_TRAME, COTE_TRAME);
        // Because the sides divide 16, whole copies fill the square without passing its edge: a
        // tile of 4 x 2 is laid 4 times across and 8 times down.
        for (int y = 0; y < COTE_TRAME; y += tile.Hauteur)
            for (int x = 0; x < COTE_TRAME; x += tile.Largeur)
                pattern.Poser(tile, {x, y});
        Ajouter_en_bits(output, pattern, COTE_TRAME / 8);
    }
}

void Ajouter_fontes(Octets& output, const std::filesystem::path& fonts)
{
    const Planche plain(fonts / "plain.txt");
    // With the plain font as its own fallback, a character it lacks is an error; the playful one
    // may leave gaps, filled from plain.
    Ajouter(output, Compiler_fonte_d_interface(plain, plain));
    Ajouter(output, Compiler_fonte_d_interface(Planche(fonts / "playful.txt"), plain));
    Ajouter(output, Compiler_fonte_d_aide(Planche(fonts / "help.txt"),
                                          Planche(fonts / "help_subtitles.txt")));
}

} // namespace

Octets Compiler_DAT(const std::filesystem::path& assets)
{
    // Read once for two blocks: the toolbar and, further down, the tool variants.
    const Planche icons(assets / "toolbar.txt");
    const Planche logo(assets / "logo.txt");
    const std::string settings = Lire_source(assets / "default_settings.ini");

    Octets bytes = Compiler_palette(assets / "palette.txt");
    Ajouter(bytes, Dessiner_barre_d_outils(icons).Pixels);
    Ajouter_sprites(bytes, Planche(assets / "modes.txt"), EFFETS, COTE_SPRITE_MENU);
    Ajouter_sprites(bytes, Planche(assets / "cursors.txt"), CURSEURS, COTE_SPRITE_CURSEUR);
    Ajouter_sprites(bytes, icons, VARIANTES, COTE_SPRITE_MENU);
    Ajouter_pinceaux(bytes, Planche(assets / "paintbrushes.txt"));
    Ajouter_sprites(bytes, Planche(assets / "drives.txt"), DRIVES, COTE_SPRITE_DRIVE);
    Ajouter(bytes, logo.Trouver("logo", LARGEUR_LOGO, HAUTEUR_LOGO).Pixels);
    Ajouter_trames(bytes, Planche(assets / "sieves.txt"));
    Ajouter_fontes(bytes, assets / "fonts");
    // The settings are text of any length with nothing to announce their size, so they go last,
    // where they shift no other block.
    Ajouter(bytes, {settings.begin(), settings.end()});
    return bytes;
}
