/*
 * Starts the real program in a temporary directory that holds its font, drives it by key presses
 * and reads its screen. SetUp only prepares the directory, so a test calls Lancer or Lancer_sur
 * before it presses keys or looks for text. TearDown stops the program before it leaves the
 * directory.
 */
#include "keytool/vostel_stage.hpp"

#include "keytool/display.hpp"
#include "keytool/key_list.hpp"
#include "keytool/program.hpp"

#include <SDL_image.h>

using namespace vostel;
namespace fs = std::filesystem;

const Octets CFG_PAR_DEFAUT = [] {
    Octets file = CFG_VIDE;
    const auto word = [&](u16 value) { file.insert(file.end(), {u8(value), u8(value >> 8)}); };
    file.push_back(0);
    word(6 * NB_TOUCHES);
    // A record is three 16-bit words, low byte first, hence the 6 bytes for each key in the size
    // above.
    for (const Fiche_touche& record : ConfigTouche) {
        word(record.Numero_commande);
        word(record.Code_touche);
        word(0x00FF);
    }
    for (u8 type = 1; type < 10; ++type)
        file.insert(file.end(), {type, 0, 0});
    return file;
}();

void Vostel::SetUp()
{
    fs::current_path(folder.Chemin());
    fs::copy_file(Fichier_construit("8pxfont.png"), "8pxfont.png");
}

void Vostel::TearDown()
{
    Arreter_programme();
    fs::current_path(previous_directory);
}

void Vostel::Lancer()
{
    Arreter_programme();
    Lancer_programme(Programme, [] { EXPECT_FALSE(Pixel_non_flushe()); });
}

void Vostel::Lancer_sur(const Octets& cfg)
{
    Ecrire_fichier("pimb.cfg", cfg);
    Lancer();
}

void Presser_tour_a_tour(std::initializer_list<u16> keys)
{
    for (const u16 key : keys)
        Presser(key);
}

void Descendre_sur(std::string_view label)
{
    for (int step = 0; ConfigTouche[Fiche_courante()].Intitule != label; ++step) {
        // Bounds the walk: an absent label fails after NB_TOUCHES presses instead of looping for
        // good.
        ASSERT_LT(step, NB_TOUCHES) << "no record below is labelled " << label;
        Presser(SDLK_DOWN);
    }
}

bool Texte_visible(Point corner, std::string_view text)
{
    constexpr int height = 8;
    constexpr int blank_after = 16; // wider than any gap between words
    const auto font =
        Fonte_bitmap_Initialiser(Surface(IMG_Load(Fichier_construit("8pxfont.png").c_str())));
    const Surface model(
        SDL_CreateRGBSurface(SDL_SWSURFACE, 2 * LARGEUR_ECRAN, height, 32, 0, 0, 0, 0));
    Fonte_bitmap_Ecrire(model.get(), font.value(), 0, 0, text);

    const SDL_Surface* screen = SDL_GetVideoSurface();
    // Moves right with the text, so that the scan ends only after 16 columns without ink.
    int last_ink = 0;
    for (int x = 0; x < model->w && x <= last_ink + blank_after; ++x) {
        for (int y = 0; y < height; ++y) {
            const bool ink = Fonte_bitmap_Lire_pixel(model.get(), x, y) != 0;
            // A column past the right edge counts as blank, so text cut off there does not match.
            const bool shown = corner.X + x < screen->w &&
                               Fonte_bitmap_Lire_pixel(screen, corner.X + x, corner.Y + y) == BLANC;
            if (ink != shown)
                return false;
            if (ink)
                last_ink = x;
        }
    }
    return true;
}
