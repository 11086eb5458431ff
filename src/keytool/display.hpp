// vostel's window: the little that it needs of SDL.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"
#include "keytool/bitmap_font.hpp"

#include <string_view>

namespace vostel {

constexpr int LARGEUR_ECRAN = 640;
constexpr int HAUTEUR_ECRAN = 480;
constexpr int INTERLIGNE = 9; // pixels from one line of text to the next

// Entries of the palette that SDL gives a new 8-bit surface: 3 bits of red, 3 of green, 2 of blue.
enum Couleur : u8 {
    NOIR = 0,
    BLEU_NUIT = 1,
    BLEU = 2,
    VERT_FONCE = 8,
    BLEU_ACIER = 42,
    TURQUOISE = 63,
    OLIVE = 76,
    LAVANDE = 111,
    BLANC = 255,
};

// While it lives, SDL runs and the functions below draw in its window, with this font.
class Affichage {
public:
    explicit Affichage(Fiche_fonte_bitmap font);
    ~Affichage();
    Affichage(const Affichage&) = delete;
    Affichage& operator=(const Affichage&) = delete;

    // False when SDL could not open the window; SDL_GetError tells why.
    static bool Ouvert();
};

// Thrown by Lire_Touche once SIGINT or SIGTERM has come: the program is to end at once.
struct Arret_par_signal {};

// The signal that asked the program to end, or 0.
int Signal_d_arret();

// A filled rectangle.
void Cadre(Rectangle area, Couleur colour);

// One line of text, by its top-left corner.
void Texte(Point corner, std::string_view text);

// How wide Texte draws this line.
int Largeur_du_texte(std::string_view text);

// Shows all that has been drawn, then waits for a key and returns its code. Throws
// Arret_par_signal instead when a signal asks the program to end.
u16 Lire_Touche();

} // namespace vostel
