#pragma once

#include <string>

// Bytes are ISO 8859-1, as all interface text is: \xDF is the status mark.
constexpr const char* NOM_DU_PRODUIT = "Pimbra";
constexpr const char* NUMERO_DE_VERSION = "2.00";
constexpr const char* ETAT_DE_VERSION = "\xDF"
                                        "97.5%";

// The revision of a build that was not made from a numbered checkout.
constexpr const char* SVNRevision = "exported";

inline std::string Nom_et_version()
{
    return std::string(NOM_DU_PRODUIT) + ' ' + NUMERO_DE_VERSION + ETAT_DE_VERSION;
}
