/*
 * Lists the root and the home directory as drives, and enters one by its index in that list.
 */
#include "commands/files/drives.hpp"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr char LECTEUR_PERSONNEL = '~';
constexpr u8 ICONE_DISQUE_DUR = 2;

void Ajouter_lecteur(char letter, u8 type)
{
    Drive.push_back({letter, type});
}

} // namespace

void Rechercher_drives()
{
    Drive.clear();
    Ajouter_lecteur('/', ICONE_DISQUE_DUR);
    Ajouter_lecteur(LECTEUR_PERSONNEL, ICONE_DISQUE_DUR);
}

bool ActiverLecteur(int index)
{
    const std::string letter(1, Drive[index].Lettre);
    // The root's letter is itself a path; the home directory comes from HOME, and without that
    // variable the call fails.
    const char* path = letter[0] == LECTEUR_PERSONNEL ? std::getenv("HOME") : letter.c_str();
    return path != nullptr && chdir(path) == 0;
}
