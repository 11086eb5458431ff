// The editing of one line of text, apart from the screen.
#pragma once

#include "common/numbers.hpp"
#include "common/types.hpp"

#include <string>

enum Type_de_saisie { SAISIE_TEXTE, SAISIE_NOMBRE, SAISIE_NOM_FICHIER };

// Whether a file name may hold this character.
bool CaractereValide(int character);

class Ligne_en_edition {
public:
    // A text or a number is limited to the field's width; a file name scrolls in it.
    Ligne_en_edition(std::string initial, int field_width, Type_de_saisie field_kind);

    // Acts on a character of Get_key.
    void Traiter_touche(u16 key);

    const std::string& Texte() const { return text; }

    // What the field shows, padded to its width, with marks where text is hidden.
    std::string Partie_visible() const;
    int Colonne_du_curseur() const { return Case_du_curseur() - first_shown; }

private:
    int Longueur() const { return static_cast<int>(text.size()); }
    // A full text has no cell after it, so its end is shown on its last character.
    int Case_du_curseur() const { return Min(cursor, max_length - 1); }
    bool Accepte(u16 key) const;
    void Placer_le_curseur(int position);
    void Aller_a_la_fin();

    std::string text;
    int width;
    Type_de_saisie kind;
    int max_length;
    int cursor = 0; // where a character typed goes: 0 .. the length
    int first_shown = 0;
};
