// The text files of assets/, read as numbered lines of words.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct Lieu {
    std::string Fichier;
    int Ligne = 0; // from 1; 0 stands for the file as a whole
};

// A refusal, worded "file:line: reason" so that an editor can jump to it.
struct Erreur_de_source : std::runtime_error {
    Erreur_de_source(const Lieu& place, const std::string& reason);
};

struct Ligne_de_source {
    Lieu Origine;
    std::vector<std::string> Mots; // never empty

    // The word at that index as a number from 0 to maximum.
    int Nombre(std::size_t index, int maximum) const;
};

std::string Lire_source(const std::filesystem::path& file);

// The file's lines, without the blank ones and those that begin with ';'.
std::vector<Ligne_de_source> Lire_lignes(const std::filesystem::path& file);
