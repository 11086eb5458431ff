// Where a reader's pixels go: into a new page, a new brush or the file selector's preview, or
// against the page, when the reader runs again to tell whether a fresh start would load that page.
// The sinks drop whatever lies outside the size given to Initialiser_preview.
#pragma once

#include "core/screen/drivers.hpp"
#include "core/state/palette.hpp"

#include <bitset>
#include <span>
#include <vector>

void Pixel_Chargement_dans_ecran_courant(int x, int y, u8 colour);
void Pixel_Chargement_dans_brosse(int x, int y, u8 colour);
void Pixel_Chargement_dans_preview(int x, int y, u8 colour);
void Pixel_Chargement_contre_la_page(int x, int y, u8 colour);

// One of those four. Its value is also what tells the load driver its mode.
inline Ecriture_de_pixel Pixel_de_chargement = Pixel_Chargement_dans_ecran_courant;

// The sink of a 24-bit picture, with 8-bit components.
inline void (*Pixel_Chargement_24b)(int x, int y, Fiche_couleur colour) = nullptr;

enum Profondeur { PIXELS_INDEXES, FORMAT_24B };

// A reader calls this once it has checked its header, before it sends a pixel. It stops when the
// answer is false: a side is outside 1..32767, or there is no room.
[[nodiscard]] bool Initialiser_preview(i64 width, i64 height, Profondeur depth = PIXELS_INDEXES);

// A row from its first column on; much faster than one pixel at a time.
void Ligne_de_chargement(int y, std::span<const u8> pixels);

// For a reader whose runs go on from one row into the next. A row left unfinished is sent too.
class Flux_de_pixels {
public:
    Flux_de_pixels(int width, int height) : row(width), rows(height) {}
    ~Flux_de_pixels() { Ligne_de_chargement(y, {row.data(), x}); }
    Flux_de_pixels(const Flux_de_pixels&) = delete;
    Flux_de_pixels& operator=(const Flux_de_pixels&) = delete;

    bool Complet() const { return y >= rows; }

    void Ajouter(u8 colour)
    {
        row[x] = colour;
        if (++x == row.size())
            Finir_la_ligne();
    }
    void Repeter(u8 colour, std::size_t count);

private:
    void Finir_la_ligne();

    std::vector<u8> row;
    int rows;
    std::size_t x = 0;
    int y = 0;
};

// For the load driver: what has arrived since it last reset this record.
struct Chargement {
    int Largeur = 0; // 0 until Initialiser_preview has succeeded
    int Hauteur = 0;
    bool Memoire_insuffisante = false;
    std::vector<u8> Pixels;           // of the brush, or of the reduced preview
    std::vector<u8> Buffer_image_24b; // empty unless a 24-bit picture awaits its reduction
    Point Preview_Facteur;            // a preview keeps one pixel in this many, each way
    Point Taille_preview;
    bool Effacement_demande = false; // the reader asked for the palette to be blackened if set so
    // The entries whose colour the file alone gives, whatever the palette was before. A reader sets
    // them through Donner_couleur and Deriver_couleur, and a blackening forgets them.
    std::bitset<NB_COULEURS> Couleurs_du_fichier;
    bool Pixels_selon_la_palette = false; // the reader matches its pixels to the palette
    // Against the page: the reader is stopped before its pixels, unless they depend on the palette.
    bool Couleurs_seules = false;
    bool Pixels_differents = false; // against the page: a pixel or the size was not the page's
};
inline Chargement Chargement_en_cours;
