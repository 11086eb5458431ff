// The measures by which colours are put in order.
#pragma once

#include "common/types.hpp"

// Each 0..255. The hue runs from red through green and blue; a grey has hue 0.
struct Teinte_et_luminance {
    u8 Teinte = 0;
    u8 Luminance = 0;
    u8 Saturation = 0;

    friend constexpr bool operator==(Teinte_et_luminance, Teinte_et_luminance) = default;
};

// Of a colour with 8-bit components.
Teinte_et_luminance rgb2hl(u8 red, u8 green, u8 blue);
