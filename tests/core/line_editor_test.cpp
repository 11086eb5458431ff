/*
 * Feeds keys to a line editor of width four and checks the visible text and the cursor column, for
 * numbers, free text and file names.
 */
#include "core/ui/line_editor.hpp"

#include <SDL_keysym.h>
#include <gtest/gtest.h>

TEST(LineEditor, Edits)
{
    struct Case {
        Type_de_saisie kind;
        const char* initial;
        std::vector<u16> keys;
        const char* shown; // in a field of four
        int cursor;
    };
    // A full number or text leaves no column past its end, so the cursor rests on the last
    // character and Backspace deletes that one. Otherwise four presses would leave the 4 of
    // "1234".
    for (const Case& test : std::initializer_list<Case>{
             {SAISIE_NOMBRE, "007", {}, "7   ", 1},
             {SAISIE_NOMBRE, "12", {'a', '3', '4', '5'}, "1234", 3},
             {SAISIE_TEXTE, "ab", {SDLK_DELETE, SDLK_HOME, SDLK_BACKSPACE, SDLK_UP}, "ab  ", 0},
             {SAISIE_TEXTE, "abc", {SDLK_LEFT, SDLK_BACKSPACE, 'x', SDLK_DELETE}, "ax  ", 2},
             {SAISIE_NOMBRE,
              "1234",
              {SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE, '5', '6'},
              "56  ",
              2},
             {SAISIE_TEXTE, "abc", {SDLK_LEFT, 'x', SDLK_BACKSPACE}, "abc ", 2},
             {SAISIE_TEXTE, "abcd", {SDLK_DELETE, 'e', SDLK_LEFT, SDLK_DELETE}, "abe ", 2},
             {SAISIE_NOM_FICHIER, "a", {':', '/', '.'}, "a.  ", 2},
             {SAISIE_NOM_FICHIER, "abcd", {}, "\021cd ", 3},
             {SAISIE_NOM_FICHIER,
              "abcdefg",
              {SDLK_HOME, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT},
              "\021cd\020",
              2},
         }) {
        // File names may outgrow the field and scroll: \021 and \020 then take a column to mark
        // text hidden on the left and right.
        Ligne_en_edition line(test.initial, 4, test.kind);
        for (const u16 key : test.keys)
            line.Traiter_touche(key);
        EXPECT_EQ(line.Partie_visible(), test.shown) << test.initial;
        EXPECT_EQ(line.Colonne_du_curseur(), test.cursor) << test.initial;
    }
}
