/*
 * Checks the 16-bit key codes: how they are built from SDL events, named, and converted from old
 * scancodes. It then walks the hotkey table to see that commands and default keys are unique.
 */
#include "common/hot_keys.hpp"
#include "common/key_codes.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(KeyCodes, JoinTheSymbolAndTheModifiers)
{
    // The low 12 bits hold the symbol; 0x1000 is Shift, 0x2000 Ctrl and 0x4000 Alt. Ctrl+Alt+F1 is
    // 0x6000 + 0x11A = 0x611A. A key without a symbol gives 0x800 plus its scancode, and a
    // modifier alone gives 0.
    const struct {
        u8 scancode;
        SDLKey symbol;
        int modifiers;
        u16 code;
    } cases[] = {
        {38, SDLK_a, KMOD_RSHIFT, 0x1061},
        {38, SDLK_a, KMOD_NUM | KMOD_CAPS | KMOD_LMETA, 0x0061},
        {38, SDLK_a, KMOD_MODE, 0x4061},
        {67, SDLK_F1, KMOD_LCTRL | KMOD_RALT, 0x611A},
        {50, SDLK_LSHIFT, KMOD_LSHIFT, 0},
        {92, SDLK_MODE, KMOD_MODE, 0},
        {133, SDLK_LSUPER, KMOD_NONE, 0x0137},
        {0x5B, SDLK_UNKNOWN, KMOD_NONE, 0x085B},
        {0, SDLK_UNKNOWN, KMOD_NONE, 0},
    };
    for (const auto& [scancode, symbol, modifiers, code] : cases)
        EXPECT_EQ(Conversion_Touche({scancode, symbol, static_cast<SDLMod>(modifiers), 0}), code)
            << "symbol " << symbol;
}

TEST(KeyCodes, GiveTheTypedCharacterOrElseTheSymbol)
{
    const std::pair<u16, u16> cases[] = {{'A', 'A'},     {' ', ' '},       {0xE9, 0xE9},
                                         {0, SDLK_LEFT}, {0x1A20, 0xFFE9}, {0x20AC, SDLK_LEFT}};
    for (const auto& [unicode, character] : cases)
        EXPECT_EQ(Conversion_ANSI({0, SDLK_LEFT, KMOD_NONE, unicode}), character) << unicode;
}

TEST(KeyCodes, HaveNames)
{
    // A symbol with no name is shown as its number in brackets: 0xFFFF has the three modifiers and
    // 0xFFF, 4095.
    const std::pair<u16, const char*> cases[] = {
        {0x3061, "<Ctrl> + <Shift> + 'a'"},
        {0x0020, "' '"},
        {0x007F, "Del"},
        {0x411A, "<Alt> + F1"},
        {0x00A5, "w5"},
        {0x085B, "0x5B"},
        {0xFFFF, "<Ctrl> + <Alt> + <Shift> + [4095]"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Nom_touche(code), name);
}

TEST(KeyCodes, ComeFromOldScancodes)
{
    // Here 0x100 is Shift, 0x200 Ctrl and 0x400 Alt, and the low byte itself can depend on them:
    // F10 with Shift is 0x5D. A byte that does not fit its modifiers yields no symbol.
    const std::pair<u16, u16> cases[] = {
        {0x01E, 'a'},
        {0x032, 'm'},
        {0x053, SDLK_DELETE},
        {0x15D, TOUCHE_SHIFT | SDLK_F10},
        {0x296, TOUCHE_CTRL | SDLK_KP_MULTIPLY},
        {0x362, TOUCHE_CTRL | TOUCHE_SHIFT | SDLK_F5},
        {0x483, TOUCHE_ALT | '='},
        {0x6A6, TOUCHE_CTRL | TOUCHE_ALT | SDLK_KP_ENTER},
        {0x13B, TOUCHE_SHIFT}, // Shift+F1 has a scancode of its own
        {0x054, 0},
    };
    for (const auto& [old_code, code] : cases)
        EXPECT_EQ(Touche_pour_scancode(old_code), code) << std::hex << old_code;
}

TEST(HotKeys, HaveEachTheirOwnNumberAndDefaultKey)
{
    std::set<u16> keys;
    for (u16 command = 0; command < NB_TOUCHES; ++command) {
        const int index = Indice_de_commande(command);
        // Must stop the test on failure, because the index is used on the table next.
        ASSERT_GE(index, 0) << command;
        const Fiche_touche& record = ConfigTouche[index];
        EXPECT_TRUE(keys.insert(record.Code_touche).second) << record.Intitule;
        EXPECT_FALSE(record.Explication_1.empty()) << record.Intitule;
        EXPECT_EQ(record.Supprimable, record.Explication_2 != "This hotkey cannot be removed.");
    }
    EXPECT_EQ(Indice_de_commande(NB_TOUCHES), -1);
}

} // namespace
