// The keys of a version 2.0.96 pimb.cfg: a PC keyboard scancode, and the modifiers above it.
#include "common/key_codes.hpp"

#include <initializer_list>

namespace {

constexpr int NB_SCANCODES = 256;
// The old flags 0x0100, 0x0200 and 0x0400 become TOUCHE_SHIFT, TOUCHE_CTRL and TOUCHE_ALT.
constexpr int DECALAGE_DES_MODIFICATEURS = 4; // bits between the old flags and today's

// The values index the columns of the table, so NB_COLONNES has to stay last to be their count.
enum Colonne { SEULE, SHIFT, CTRL, ALT, NB_COLONNES };

using Table_des_scancodes = std::array<std::array<u16, NB_COLONNES>, NB_SCANCODES>;

// Runs at compile time, where an index outside the table is a compile error. Each call of put
// fills a run of rows, and no cell is written twice, so the order of the calls does not matter.
constexpr Table_des_scancodes Construire_la_table()
{
    using Colonnes = std::initializer_list<Colonne>;
    using Symboles = std::initializer_list<u16>;

    // The braces zero every cell, which leaves 0, no key, wherever put writes nothing.
    Table_des_scancodes table{};
    // The symbols take consecutive scancodes.
    const auto put = [&table](int scancode, Colonnes columns, Symboles symbols) {
        for (const u16 symbol : symbols) {
            for (const Colonne column : columns)
                table[scancode][column] = symbol;
            ++scancode;
        }
    };
    const Colonnes all = {SEULE, SHIFT, CTRL, ALT};
    const Colonnes no_ctrl = {SEULE, SHIFT, ALT};
    const Symboles top_row = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '='};
    const Symboles f1_to_f10 = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5,
                                SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10};

    put(0x01, all, {SDLK_ESCAPE});
    // Alt is absent because the same keys have other scancodes with it, from 0x78 on. With Ctrl,
    // only the five keys put below have an entry.
    put(0x02, {SEULE, SHIFT}, top_row);
    put(0x03, {CTRL}, {'2'});
    put(0x07, {CTRL}, {'6'});
    put(0x09, {CTRL}, {'8'});
    put(0x0C, {CTRL}, {'-', '='});
    put(0x0E, all, {SDLK_BACKSPACE});
    put(0x0F, {SEULE, SHIFT}, {SDLK_TAB});
    // Thirteen symbols from 0x10 put Return at 0x1C. The next run starts at 0x1E, since 0x1D is
    // the Ctrl key itself.
    put(0x10, all, {'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', SDLK_RETURN});
    put(0x1E, all, {'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l', ';'});
    put(0x28, no_ctrl, {'\'', '`'});
    put(0x2B, all, {'\\', 'z', 'x', 'c', 'v', 'b', 'n', 'm'});
    put(0x33, no_ctrl, {',', '.', '/'});
    put(0x37, no_ctrl, {SDLK_KP_MULTIPLY});
    put(0x39, all, {SDLK_SPACE});
    put(0x3B, {SEULE}, f1_to_f10);
    put(0x47, no_ctrl, {SDLK_HOME, SDLK_UP, SDLK_PAGEUP, SDLK_KP_MINUS});
    put(0x4B, no_ctrl, {SDLK_LEFT, SDLK_KP5, SDLK_RIGHT, SDLK_KP_PLUS});
    put(0x4F, no_ctrl, {SDLK_END, SDLK_DOWN, SDLK_PAGEDOWN, SDLK_INSERT, SDLK_DELETE});
    // A function key has a different scancode for each modifier, so each run fills one column: F3
    // is 0x3D alone, 0x56 with Shift, 0x60 with Ctrl and 0x6A with Alt.
    put(0x54, {SHIFT}, f1_to_f10);
    put(0x5E, {CTRL}, f1_to_f10);
    put(0x68, {ALT}, f1_to_f10);
    // With Ctrl, the cursor keys leave the 0x47 to 0x53 block and are scattered over 0x73 to 0x77,
    // 0x84 and 0x8D to 0x93.
    put(0x73, {CTRL}, {SDLK_LEFT, SDLK_RIGHT, SDLK_END, SDLK_PAGEDOWN, SDLK_HOME});
    put(0x78, {ALT}, top_row);
    put(0x84, {CTRL}, {SDLK_PAGEUP});
    put(0x85, {SEULE}, {SDLK_F11, SDLK_F12});
    put(0x87, {SHIFT}, {SDLK_F11, SDLK_F12});
    put(0x89, {CTRL}, {SDLK_F11, SDLK_F12});
    put(0x8B, {ALT}, {SDLK_F11, SDLK_F12});
    put(0x8D, {CTRL}, {SDLK_UP, SDLK_KP_MINUS, SDLK_KP5, SDLK_KP_PLUS, SDLK_DOWN});
    put(0x92, {CTRL}, {SDLK_INSERT, SDLK_DELETE, SDLK_TAB, SDLK_KP_DIVIDE, SDLK_KP_MULTIPLY});
    put(0x97, {ALT}, {SDLK_HOME, SDLK_UP, SDLK_PAGEUP});
    put(0x9B, {ALT}, {SDLK_LEFT});
    put(0x9D, {ALT}, {SDLK_RIGHT});
    put(0x9F, {ALT}, {SDLK_END, SDLK_DOWN, SDLK_PAGEDOWN, SDLK_INSERT, SDLK_DELETE});
    put(0xA4, {ALT}, {SDLK_KP_DIVIDE, SDLK_TAB, SDLK_KP_ENTER});
    put(0xB6, {SEULE}, {SDLK_LSUPER, SDLK_RSUPER, SDLK_MENU});
    put(0xC2, {SHIFT}, {SDLK_LSUPER, SDLK_RSUPER});
    put(0xCE, {CTRL}, {SDLK_LSUPER, SDLK_RSUPER, SDLK_MENU});
    put(0xDA, {ALT}, {SDLK_LSUPER, SDLK_RSUPER, SDLK_MENU});
    put(0xE0, {SEULE, SHIFT, CTRL}, {SDLK_KP_ENTER});
    return table;
}

// The key symbol of each scancode, alone and with each modifier; 0 where there is no such key.
constexpr Table_des_scancodes Scancode_to_Sym = Construire_la_table();

// One column has to be chosen even when several modifiers are held: Alt wins over Ctrl, and Ctrl
// over Shift. The caller still puts all the flags in its result.
Colonne Colonne_pour(int modifiers)
{
    if (modifiers & TOUCHE_ALT)
        return ALT;
    if (modifiers & TOUCHE_CTRL)
        return CTRL;
    return modifiers & TOUCHE_SHIFT ? SHIFT : SEULE;
}

} // namespace

u16 Touche_pour_scancode(u16 old_code)
{
    // The mask removes what the shift leaves of the scancode: 0x025E becomes 0x25E0, then 0x2000.
    const int modifiers =
        (old_code << DECALAGE_DES_MODIFICATEURS) & (TOUCHE_SHIFT | TOUCHE_CTRL | TOUCHE_ALT);
    // For 0x025E, row 0x5E in the CTRL column holds SDLK_F1, 0x011A, and the result is 0x211A. An
    // old code of 0 stays 0, no key.
    return Scancode_to_Sym[old_code % NB_SCANCODES][Colonne_pour(modifiers)] | modifiers;
}
