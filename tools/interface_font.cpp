#include "interface_font.hpp"

#include "glyphs.hpp"

namespace {

// Sixteen glyphs a line. A space marks one that the program never prints; the two daggers stand
// in the place of box-drawing crosses because the program prints those for them.
constexpr std::string_view PAGE_850 = "   ♥   •        "
                                      "►◄↕     ↑↓→← ↔  "
                                      " !\"#$%&'()*+,-./"
                                      "0123456789:;<=>?"
                                      "@ABCDEFGHIJKLMNO"
                                      "PQRSTUVWXYZ[\\]^_"
                                      "`abcdefghijklmno"
                                      "pqrstuvwxyz{|}~⌂"
                                      "ÇüéâäàåçêëèïîìÄÅ"
                                      "ÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                      "áíóúñÑªº¿®¬½¼¡«»"
                                      "     ÁÂÀ©    ¢¥ "
                                      "     †ãÃ      ‡¤"
                                      "ðÐÊËÈıÍÎÏ    ¦Ì "
                                      "ÓßÔÒõÕµþÞÚÛÙýÝ¯´"
                                      "-± ¾¶§÷¸°¨·¹³²  ";

} // namespace

Octets Compiler_fonte_d_interface(const Planche& font, const Planche& fallback)
{
    Octets bytes;
    for (const std::string& character : Caracteres(PAGE_850)) {
        const Planche& source = Fonte_connait(font, character) ? font : fallback;
        Ajouter_en_bits(bytes, Glyphe(source, character, COTE_GLYPHE), 1);
    }
    return bytes;
}
