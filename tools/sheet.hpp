// A sheet: a text file of named pixel grids (assets/README.md describes the format).
#pragma once

#include "drawing.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Planche {
public:
    explicit Planche(const std::filesystem::path& file);

    bool Contient(const std::string& name) const { return indexes.contains(name); }

    // These refuse a picture that is missing or, when a size is given, of another size.
    const Dessin& Trouver(const std::string& name) const;
    const Dessin& Trouver(const std::string& name, int width, int height) const;

    // All pictures in the file's order; refuses a file that holds another number of them.
    const std::vector<Dessin>& Tous(std::size_t count) const;

private:
    void Lire_encre(const Ligne_de_source& line);
    void Lire_noms(const Ligne_de_source& line);
    void Lire_rangee(const Ligne_de_source& line);

    Lieu whole_file;
    std::map<char, u8> inks;
    std::map<std::string, std::size_t> indexes;
    std::vector<Dessin> pictures;
    std::size_t band_start = 0; // the first picture of the band being read
};

// Refuses the picture, giving its size and then what was expected of it.
[[noreturn]] void Refuser_taille(const Dessin& picture, const std::string& expected);
