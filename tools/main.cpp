// The asset compiler: turns the text files of assets/ into pimb.dat and 8pxfont.png, and into
// the header that holds the manual.
#include "common/byte_io.hpp"
#include "common/safe_replace.hpp"
#include "font_strip.hpp"
#include "manual.hpp"
#include "resource_file.hpp"

#include <cstdlib>
#include <iostream>

namespace {

// Throws when the file cannot be written, so that main reports it and the exit code tells the
// build.
void Livrer(const std::filesystem::path& file, const Octets& bytes)
{
    const auto write = [&](FILE* output) {
        return write_bytes(output, bytes.data(), bytes.size());
    };
    // A bare file name has an empty parent path; making it absolute first gives a folder that can
    // be created.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!Remplacer_fichier(file.string(), write))
        throw std::runtime_error(file.string() + ": cannot be written");
}

void Livrer_les_dessins(const std::filesystem::path& assets, const std::filesystem::path& output)
{
    // Both the resources and the strip are compiled before the first delivery, so a mistake in a
    // source file stops the run with neither output replaced.
    const Octets resources = Compiler_DAT(assets);
    const Dessin strip = Dessiner_bande_de_fonte(Planche(assets / "fonts" / "key_tool.txt"));
    Livrer(output / "pimb.dat", resources);
    Livrer(output / "8pxfont.png", Encoder_PNG(strip, COULEURS_DE_BANDE));
}

void Livrer_le_manuel(const std::filesystem::path& assets, const std::filesystem::path& output)
{
    const std::string header = Compiler_manuel(assets / "help");
    Livrer(output / "manual_text.hpp", {header.begin(), header.end()});
}

} // namespace

int main(int argc, char* argv[])
{
    // A wrong number of arguments becomes an empty job, which the test below turns away with the
    // usage text; argv[2] and argv[3] are therefore present further on.
    const std::string_view job = argc == 4 ? argv[1] : "";
    if (job != "artwork" && job != "manual") {
        std::cerr << "Usage: compile_assets artwork|manual <assets folder> <output folder>\n";
        return EXIT_FAILURE;
    }
    try {
        (job == "artwork" ? Livrer_les_dessins : Livrer_le_manuel)(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
