// The kinds of help lines, and the order of their glyphs in Fonte_help. The asset compiler draws
// the font and checks the manual by this same header.
#pragma once

#include <string_view>

// The first character of a help line.
enum Type_de_ligne_d_aide : char {
    LIGNE_NORMALE = 'N',
    LIGNE_SOUS_TITRE = 'S',
    LIGNE_TITRE = 'T',
    LIGNE_BAS_DU_TITRE = '-' // has no text of its own
};

constexpr int GLYPHES_PAR_LIGNE_D_AIDE = 44;
constexpr int GLYPHES_PAR_LETTRE_DE_TITRE = 2; // side by side, on each of the title's two lines

constexpr std::string_view CARACTERES_DU_TEXTE =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]_`"
    "abcdefghijklmnopqrstuvwxyz{|}";

// In UTF-8, and as the bytes that stand for them in a help line.
constexpr std::string_view LETTRES_ACCENTUEES = "Çüéâàçêëèæôûù";
constexpr std::string_view CODES_DES_LETTRES_ACCENTUEES =
    "\x80\x81\x82\x83\x85\x87\x88\x89\x8A\x91\x93\x96\x97";

constexpr std::string_view CARACTERES_DES_SOUS_TITRES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-./0123456789:?";

// The titles come in two batches, each as all its upper halves and then all its lower halves.
constexpr std::string_view CARACTERES_DES_TITRES[] = {"ABCDEFGHIJKLMNOPQRSTUV",
                                                      "WXYZ-./0123456789:? "};

// The number of a character's glyph or, in a title, of the left one of its two. A character that
// the font lacks is blank.
int Glyphe_d_aide(Type_de_ligne_d_aide type, char character);
