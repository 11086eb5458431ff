// The asset compiler: turns the text files of assets/ into pimb.dat and 8pxfont.png.
#include "common/byte_io.hpp"
#include "common/safe_replace.hpp"
#include "font_strip.hpp"
#include "resource_file.hpp"

#include <cstdlib>
#include <iostream>

namespace {

void Livrer(const std::filesystem::path& file, const Octets& bytes)
{
    const auto write = [&](FILE* output) {
        return write_bytes(output, bytes.data(), bytes.size());
    };
    if (!Remplacer_fichier(file.string(), write))
        throw std::runtime_error(file.string() + ": cannot be written");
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
        Livrer(output / "pimb.dat", resources);
        Livrer(output / "8pxfont.png", Encoder_PNG(strip, COULEURS_DE_BANDE));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
