// Measures of saving and loading the photograph.
#pragma once

#include "harness.hpp"

// They are named "<extension> save" and "<extension> load".
struct Mesures_du_format {
    explicit Mesures_du_format(int format);
};
