#pragma once

// Bytes are ISO 8859-1, as all interface text is: \xDF is the status mark.
constexpr const char* NOM_DU_PRODUIT = "Pimbra";
constexpr const char* NUMERO_DE_VERSION = "2.00";
constexpr const char* ETAT_DE_VERSION = "\xDF"
                                        "97.5%";
