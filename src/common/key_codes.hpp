// Key codes: the SDL key symbol in the low 12 bits, the modifiers above. 0 is no key.
#pragma once

#include "common/types.hpp"

#include <SDL_keyboard.h>
#include <string>

constexpr u16 TOUCHE_SCANCODE = 0x0800; // a key without a symbol: the low byte is its scancode
constexpr u16 TOUCHE_SHIFT = 0x1000;
constexpr u16 TOUCHE_CTRL = 0x2000;
constexpr u16 TOUCHE_ALT = 0x4000;
constexpr u16 TOUCHE_SANS_MODIFICATEURS = 0x0FFF; // mask

constexpr u16 TOUCHE_AUCUNE = 323; // a window button without a shortcut

// The key repeat that both programs ask of SDL, in ms. A held scroller arrow waits as long.
constexpr int DELAI_DE_REPETITION = 250;
constexpr int INTERVALLE_DE_REPETITION = 32;
constexpr u16 TOUCHE_SUPPRIMEE = 0x00FF; // in pimb.cfg: a hot-key that the user removed
constexpr u16 SANS_RACCOURCI = 0xFFFF;   // a toolbar button without a shortcut

// The key code of a key press; 0 for Shift, Ctrl or Alt alone.
u16 Conversion_Touche(const SDL_keysym& key);

// The character that a key press stands for in a text field.
u16 Conversion_ANSI(const SDL_keysym& key);

// The printable name of a key code, such as "<Ctrl> + F1".
std::string Nom_touche(u16 code);

// The key code for a scancode-based code of a version 2.0.96 pimb.cfg.
u16 Touche_pour_scancode(u16 old_code);
