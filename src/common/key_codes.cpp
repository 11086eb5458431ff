/*
 * Turns an SDL key press into one of two codes: the first packs the symbol and its modifiers into
 * one number, the second gives a character for text input. Both work from the event alone and keep
 * no state.
 */
#include "common/key_codes.hpp"

#include <algorithm>

namespace {

constexpr u16 DERNIER_CARACTERE_LATIN_1 = 0xFF;

constexpr std::array TOUCHES_DE_MODIFICATION = {SDLK_RSHIFT, SDLK_LSHIFT, SDLK_RCTRL, SDLK_LCTRL,
                                                SDLK_RALT,   SDLK_LALT,   SDLK_MODE};

struct Caractere_special {
    u16 Unicode;
    u16 Caractere;
};

// Values outside Latin-1 that stand for an accented letter, which is in the low byte.
constexpr Caractere_special CARACTERES_SPECIAUX[] = {
    {0x1320, 0xFFFB}, {0x1420, 0xFFF9}, {0x1A20, 0xFFE9}, {0x1C20, 0xFFF4}, {0x1D20, 0xFFF6},
    {0x1E20, 0xFFE4}, {0x201A, 0xFFE8}, {0x2020, 0xFFE5}, {0x2120, 0xFFE7}, {0x2220, 0xFFF2},
    {0x2620, 0xFFE0}, {0x3020, 0xFFEB}, {0x3920, 0xFFEF}, {0x5201, 0xFFEE}, {0x5301, 0xFFA3},
    {0x6001, 0xFFE8}, {0x8100, 0xFFFC}, {0x8D00, 0xFFEC}, {0x9201, 0xFFE2}, {0xA000, 0xFFE1},
    {0xA100, 0xFFED}, {0xA200, 0xFFF3}, {0xA300, 0xFFFA}, {0xA400, 0xFFF1}, {0xA700, 0xFFBA},
    {0xC600, 0xFFE3}, {0xC602, 0xFFEA}, {0xDC02, 0xFFFF},
};

} // namespace

u16 Conversion_Touche(const SDL_keysym& key)
{
    // A modifier pressed alone has a symbol of its own, so it has to be dropped before that symbol
    // is taken for a key.
    if (std::ranges::count(TOUCHES_DE_MODIFICATION, key.sym) != 0)
        return 0;

    u16 code = key.sym;
    // The flag keeps scancodes apart from symbols: scancode 0x56 without a symbol gives 0x0856.
    if (code == 0 && key.scancode != 0)
        code = TOUCHE_SCANCODE | key.scancode;
    if (key.mod & KMOD_SHIFT)
        code |= TOUCHE_SHIFT;
    if (key.mod & KMOD_CTRL)
        code |= TOUCHE_CTRL;
    // AltGr, which SDL reports as KMOD_MODE, counts as Alt.
    if (key.mod & (KMOD_ALT | KMOD_MODE))
        code |= TOUCHE_ALT;
    // Ctrl with F1 gives 0x011A | 0x2000 = 0x211A.
    return code;
}

u16 Conversion_ANSI(const SDL_keysym& key)
{
    if (key.unicode != 0 && key.unicode <= DERNIER_CARACTERE_LATIN_1)
        return key.unicode;
    // Unicode 0 matches no entry, so a key without a character falls through to its symbol.
    for (const auto& [unicode, character] : CARACTERES_SPECIAUX)
        if (unicode == key.unicode)
            return character;
    return key.sym;
}
