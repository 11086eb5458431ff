/*
 * Builds the label of a key code in two parts: the modifier flags become prefixes, and the low 12
 * bits become a quoted character, a name or a number. Symbols that neither the ranges nor the
 * table cover are written in hexadecimal, so every code gets some label.
 */
#include "common/key_codes.hpp"

#include <cstdio>

namespace {

// This bit lies above the three modifier flags, which can still be combined with it: 0x8005 gives
// "[5]" and 0xA005 gives "<Ctrl> + [5]".
constexpr u16 TOUCHE_NUMEROTEE = 0x8000; // no key press gives such a code

struct Touche_nommee {
    SDLKey Symbole;
    const char* Nom;
};

// Searched only for symbols that the two range tests of Nom_du_symbole let through. Space is
// caught there and needs no entry, while Del, 127, lies just past '~' and does.
constexpr Touche_nommee NOMS_DES_TOUCHES[] = {
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},
    {SDLK_CLEAR, "Clear"},
    {SDLK_RETURN, "Return"},
    {SDLK_PAUSE, "Pause"},
    {SDLK_ESCAPE, "Esc"},
    {SDLK_DELETE, "Del"},
    {SDLK_KP0, "KP 0"},
    {SDLK_KP1, "KP 1"},
    {SDLK_KP2, "KP 2"},
    {SDLK_KP3, "KP 3"},
    {SDLK_KP4, "KP 4"},
    {SDLK_KP5, "KP 5"},
    {SDLK_KP6, "KP 6"},
    {SDLK_KP7, "KP 7"},
    {SDLK_KP8, "KP 8"},
    {SDLK_KP9, "KP 9"},
    {SDLK_KP_PERIOD, "KP ."},
    {SDLK_KP_DIVIDE, "KP /"},
    {SDLK_KP_MULTIPLY, "KP *"},
    {SDLK_KP_MINUS, "KP -"},
    {SDLK_KP_PLUS, "KP Plus"},
    {SDLK_KP_ENTER, "KP Enter"},
    {SDLK_KP_EQUALS, "KP ="},
    {SDLK_UP, "Up"},
    {SDLK_DOWN, "Down"},
    {SDLK_RIGHT, "Right"},
    {SDLK_LEFT, "Left"},
    {SDLK_INSERT, "Ins"},
    {SDLK_HOME, "Home"},
    {SDLK_END, "End"},
    {SDLK_PAGEUP, "PgUp"},
    {SDLK_PAGEDOWN, "PgDn"},
    {SDLK_F1, "F1"},
    {SDLK_F2, "F2"},
    {SDLK_F3, "F3"},
    {SDLK_F4, "F4"},
    {SDLK_F5, "F5"},
    {SDLK_F6, "F6"},
    {SDLK_F7, "F7"},
    {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},
    {SDLK_F10, "F10"},
    {SDLK_F11, "F11"},
    {SDLK_F12, "F12"},
    {SDLK_F13, "F13"},
    {SDLK_F14, "F14"},
    {SDLK_F15, "F15"},
    {SDLK_NUMLOCK, "NumLock"},
    {SDLK_CAPSLOCK, "CapsLck"},
    {SDLK_SCROLLOCK, "ScrlLock"},
    {SDLK_RSHIFT, "RShift"},
    {SDLK_LSHIFT, "LShift"},
    {SDLK_RCTRL, "RCtrol"},
    {SDLK_LCTRL, "LCtrl"},
    {SDLK_RALT, "RAlt"},
    {SDLK_LALT, "LAlt"},
    {SDLK_RMETA, "RMeta"},
    {SDLK_LMETA, "LMeta"},
    {SDLK_LSUPER, "LWin"},
    {SDLK_RSUPER, "RWin"},
    {SDLK_MODE, "AltGr"},
    {SDLK_COMPOSE, "Comp"},
    {SDLK_HELP, "Help"},
    {SDLK_PRINT, "Print"},
    {SDLK_SYSREQ, "SysReq"},
    {SDLK_BREAK, "Break"},
    {SDLK_MENU, "Menu"},
    {SDLK_POWER, "Power"},
    {SDLK_EURO, "Euro"},
    {SDLK_UNDO, "Undo"},
};

std::string Nom_du_symbole(int symbol)
{
    // SDL symbols in this range equal their ASCII codes: 0x61 gives the three characters 'a',
    // quotes included.
    if (symbol >= ' ' && symbol <= '~')
        return {'\'', static_cast<char>(symbol), '\''};
    // SDLK_WORLD_0 is 160, so symbol 233 gives "w73".
    if (symbol >= SDLK_WORLD_0 && symbol <= SDLK_WORLD_95)
        return 'w' + std::to_string(symbol - SDLK_WORLD_0);
    for (const auto& [named, name] : NOMS_DES_TOUCHES)
        if (named == symbol)
            return name;

    // Codes made from a scancode end here too: 0x0856 loses its 0x0800 flag and gives "0x56".
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "0x%X", symbol & ~TOUCHE_SCANCODE);
    return number.data();
}

} // namespace

std::string Nom_touche(u16 code)
{
    // The prefixes follow this fixed order, not that of the bits: 0x7061 gives "<Ctrl> + <Alt> +
    // <Shift> + 'a'".
    std::string name;
    if (code & TOUCHE_CTRL)
        name += "<Ctrl> + ";
    if (code & TOUCHE_ALT)
        name += "<Alt> + ";
    if (code & TOUCHE_SHIFT)
        name += "<Shift> + ";

    const int symbol = code & TOUCHE_SANS_MODIFICATEURS;
    // Tested before the symbol is named, since the mask has removed this bit and number 97 would
    // otherwise read as 'a'.
    if (code & TOUCHE_NUMEROTEE)
        return name + '[' + std::to_string(symbol) + ']';
    return name + Nom_du_symbole(symbol);
}
