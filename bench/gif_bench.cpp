// GIF beside giflib, on the same picture and the same file.
#include "core/state/picture.hpp"
#include "files_bench.hpp"
#include "picture_files/load_save.hpp"

#include <algorithm>
#include <gif_lib.h>
#include <stdexcept>

namespace {

// Filled by Charger_par_giflib and compared in Ecrire_et_verifier. It keeps its size between runs,
// so only the first load allocates.
std::vector<u8> pixels;

void Exiger(bool success)
{
    if (!success)
        throw std::runtime_error("giflib failed");
}

void Charger_par_giflib()
{
    GifFileType* gif = DGifOpenFileName(Nom_fichier_complet().c_str(), nullptr);
    GifRecordType record{};
    // The calls must come in this order, and the first failure, a null file included, stops the
    // chain.
    Exiger(gif != nullptr && DGifGetRecordType(gif, &record) == GIF_OK &&
           DGifGetImageDesc(gif) == GIF_OK);
    pixels.resize(std::size_t{LARGEUR_DU_BANC} * HAUTEUR_DU_BANC);
    // One call takes all the pixels, as giflib counts pixels and not rows. They come in the order
    // of the file, which is the order of the picture only if it is not interlaced.
    Exiger(DGifGetLine(gif, pixels.data(), static_cast<int>(pixels.size())) == GIF_OK &&
           DGifCloseFile(gif, nullptr) == GIF_OK);
}

void Sauver_par_giflib()
{
    // All black: the colours have no effect on how the pixels are compressed, but the table must
    // have its full size.
    std::array<GifColorType, NB_COULEURS> colours{};
    const ColorMapObject palette = {NB_COULEURS, 8, false, colours.data()};
    GifFileType* gif = EGifOpenFileName(Nom_fichier_complet().c_str(), false, nullptr);
    Exiger(gif != nullptr &&
           EGifPutScreenDesc(gif, LARGEUR_DU_BANC, HAUTEUR_DU_BANC, 8, 0, &palette) == GIF_OK &&
           EGifPutImageDesc(gif, 0, 0, LARGEUR_DU_BANC, HAUTEUR_DU_BANC, false, nullptr) ==
               GIF_OK &&
           EGifPutLine(gif, Principal_Ecran, LARGEUR_DU_BANC * HAUTEUR_DU_BANC) == GIF_OK &&
           EGifCloseFile(gif, nullptr) == GIF_OK);
}

// A race against a reader that sees another picture would mean nothing.
void Ecrire_et_verifier()
{
    Ecrire_la_photographie(FORMAT_GIF);
    Charger_par_giflib();
    // Saving leaves the photograph in the main picture, so it can be compared with what giflib
    // read back.
    Exiger(std::equal(pixels.begin(), pixels.end(), Principal_Ecran));
}

const Mesures_du_format gif(FORMAT_GIF);
const Mesure giflib_load("giflib load", Ecrire_et_verifier, Charger_par_giflib);
const Mesure giflib_save(
    "giflib save", [] { Nommer_la_photographie(FORMAT_GIF); }, Sauver_par_giflib);

const Borne gif_load("gif load", 1, "giflib load");
const Borne gif_save("gif save", 1, "giflib save");
const Borne reference(P, 0.4, "giflib load");

} // namespace
