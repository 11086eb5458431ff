// Measures of saving and loading the photograph.
#pragma once

#include "harness.hpp"

// Both make the photograph the main picture, with a file name in this format. The second saves it.
void Nommer_la_photographie(int format);
void Ecrire_la_photographie(int format);

// They are named "<extension> save" and "<extension> load".
struct Mesures_du_format {
    explicit Mesures_du_format(int format);
};
