/*
 * Exchanges pictures with outside converters through files in a temporary folder, as colours
 * instead of palette indexes. On the way out, components are widened to bytes in a binary PPM; on
 * the way back, the converter's output is first brought to plain-text PPM, then parsed and
 * narrowed.
 */
#include "support/netpbm.hpp"

#include "picture_files/file_palettes.hpp"
#include "support/scenario.hpp"

#include <random>
#include <sstream>

namespace {

void Convertir(const std::string& converter, const std::string& from, const std::string& to)
{
    // The parentheses let a whole pipeline share the redirections. The paths stand in single
    // quotes, so they must not contain one.
    const auto result = Lancer_commande('(' + converter + ") <'" + from + "' >'" + to + '\'');
    if (result.Statut != 0)
        throw std::runtime_error(converter + " failed: " + result.Sortie);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Image_en_couleurs& picture)
{
    return out << picture.Largeur << " x " << picture.Hauteur << " pixels";
}

Image_en_couleurs Couleurs_de_l_image()
{
    Image_en_couleurs picture = {Principal_Largeur_image, Principal_Hauteur_image, {}};
    for (const u8 pixel : Pixels_de_l_image())
        picture.Pixels.push_back(Principal_Palette[pixel]);
    return picture;
}

void Nouvelle_image_bariolee(int width, int height, int colours)
{
    // Red and green repeat every 64 entries, while blue moves on a step, which keeps the entries
    // distinct: 1 is (9, 0, 20) and 65 is (9, 0, 40).
    for (int entry = 0; entry < NB_COULEURS; ++entry)
        Principal_Palette[entry] = {static_cast<u8>(entry % 8 * 9),
                                    static_cast<u8>(entry / 8 % 8 * 9),
                                    static_cast<u8>((entry + entry / 64) % 4 * 20)};
    // The fixed seed repeats the same noise in every run. Row 2 has runs of 11 pixels instead, in
    // colours 2, 3 and so on, modulo colours.
    std::minstd_rand noise(1);
    Nouvelle_image(width, height,
                   [&](int x, int y) { return (y % 3 == 2 ? x / 11 + y : noise()) % colours; });
}

void Ecrire_par_netpbm(const std::string& converter, const Image_en_couleurs& picture,
                       const std::string& path)
{
    std::ostringstream ppm;
    ppm << "P6 " << picture.Largeur << ' ' << picture.Hauteur << " 255\n";
    for (const Fiche_couleur& colour : picture.Pixels)
        for (const u8 component : {colour.Rouge, colour.Vert, colour.Bleu})
            ppm.put(static_cast<char>(component * 4));
    const Dossier_temporaire folder;
    Ecrire_texte(folder / "ppm", ppm.str());
    Convertir(converter, folder / "ppm", path);
}

Image_en_couleurs Lire_par_netpbm(const std::string& converter, const std::string& path)
{
    const Dossier_temporaire folder;
    Convertir(converter, path, folder / "pnm");
    // Even a bitmap or a grey picture becomes three decimal numbers per pixel, on a scale of 255.
    Convertir("ppmtoppm | pamdepth 255 | pnmtoplainpnm", folder / "pnm", folder / "ppm");
    std::istringstream ppm(Lire_texte(folder / "ppm"));
    Image_en_couleurs picture;
    std::string ignored;
    // The words skipped are the format's magic number and the maximum value.
    ppm >> ignored >> picture.Largeur >> picture.Hauteur >> ignored;
    for (int red = 0, green = 0, blue = 0; ppm >> red >> green >> blue;)
        picture.Pixels.push_back(Couleur_256_vers_64(
            {static_cast<u8>(red), static_cast<u8>(green), static_cast<u8>(blue)}));
    return picture;
}
