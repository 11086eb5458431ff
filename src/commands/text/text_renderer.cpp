/*
 * Reports no scalable fonts and renders nothing, so callers of Rendu_Texte must handle nullopt.
 */
#include "commands/text/text_renderer.hpp"

void Initialisation_Texte() {}

bool Support_TrueType()
{
    return false;
}

std::optional<Texte_rendu> Rendu_Texte(const std::string& /*text*/, int /*size*/,
                                       bool /*antialias*/)
{
    return std::nullopt;
}
