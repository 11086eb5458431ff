// The asset compiler: turns the text files of assets/ into pimb.dat and 8pxfont.png.
#include "font_strip.hpp"
#include "resource_file.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

void Ecrire_fichier(const std::filesystem::path& file, const Octets& bytes)
{
    std::ofstream output(file, std::ios::binary);
    output.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    output.close();
    if (!output) {
        // Left in place, a cut file would look up to date to the next build.
        std::filesystem::remove(file);
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Usage: compile_assets <assets folder> <output folder>\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        const Octets resources = Compiler_DAT(assets);
        const Dessin strip = Dessiner_bande_de_fonte(Planche(assets / "fonts" / "key_tool.txt"));
        std::filesystem::create_directories(output);
        Ecrire_fichier(output / "pimb.dat", resources);
        Ecrire_fichier(output / "8pxfont.png", Encoder_PNG(strip, COULEURS_DE_BANDE));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
