/*
 * Finds the program's directory and expands paths that refer to it.
 */
#include "common/program_directory.hpp"

#include "common/paths.hpp"

#include <string_view>

std::string Repertoire_de_l_executable(const char* argv0)
{
    // The first path that resolves wins; argv0 is tried only when /proc fails.
    for (const char* candidate : {"/proc/self/exe", argv0})
        if (const auto executable = Chemin_absolu(candidate))
            return Extraire_chemin(*executable);
    return Repertoire_de_travail().value_or(".");
}

std::string Resoudre_assign(const std::string& path)
{
    constexpr std::string_view assign = "PROGDIR:";
    if (!path.starts_with(assign))
        return path;
    // Repertoire_du_programme must be set by now. "PROGDIR:a" with "/opt/" gives "/opt/a".
    return Joindre_chemin(Repertoire_du_programme, path.substr(assign.size()));
}
