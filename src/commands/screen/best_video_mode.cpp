/*
 * Picks a video mode by working out a target size, then scanning the table in order for the first
 * mode that holds it or, failing that, a large one that stays within it.
 */
#include "commands/screen/best_video_mode.hpp"

#include "common/geometry.hpp"
#include "common/numbers.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/config.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"

namespace {

constexpr Point CIBLE_MAX = {1024, 768};
constexpr Point TOLERANCE = {8, 4};

bool Tient_dans(Point size, Point room)
{
    return size.X <= room.X && size.Y <= room.Y;
}

int Cote_vise(int declared, int least, int picture)
{
    const bool by_screen = declared > 0 && Config.Resolution_selon != RESOLUTION_SELON_IMAGE;
    return by_screen ? Max(declared, least) : picture;
}

Point Taille_visee()
{
    const Point target = {Cote_vise(Ecran_original_X, LARGEUR_MIN_ECRAN, Principal_Largeur_image),
                          Cote_vise(Ecran_original_Y, HAUTEUR_MIN_ECRAN, Principal_Hauteur_image)};
    // Both sides are replaced together: 1280 x 200 becomes 1024 x 768.
    return Tient_dans(target, CIBLE_MAX) ? target : CIBLE_MAX;
}

} // namespace

int Meilleur_mode_video()
{
    if (Resolution_actuelle == MODE_FENETRE)
        return MODE_FENETRE;
    const Point target = Taille_visee();
    // Stands if no mode qualifies.
    int best = Resolution_actuelle;
    Point best_size;
    for (int index = 1; index < Nb_modes_video; ++index) {
        const Fiche_mode_video& mode = Mode_video[index];
        const Point size = {mode.Largeur, mode.Hauteur};
        if ((mode.Etat & MASQUE_ETAT_MODE) >= ETAT_MODE_IMPARFAIT)
            continue;
        // For 320 x 200, 312 x 196 is enough.
        if (Tient_dans(target - TOLERANCE, size))
            return index;
        // A fallback must be no smaller on either side than the one before it, so 640 x 400
        // replaces 320 x 200 but not 320 x 480.
        if (Tient_dans(best_size, size) && Tient_dans(size, target + TOLERANCE)) {
            best = index;
            best_size = size;
        }
    }
    return best;
}
