// The real vostel on the stage, in a temporary directory.
#pragma once

#include "common/geometry.hpp"
#include "support/files.hpp"
#include "support/stage.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

inline const Octets CFG_VIDE = {'C', 'F', 'G', 2, 0, 97, 0};
// A whole file of the default keys, whose other chunks are empty, as a save that found none of
// them writes it.
extern const Octets CFG_PAR_DEFAUT;

// The first line of an ordinary choice window, and of the one about duplicates.
constexpr Point MESSAGE = {188, 204};
constexpr Point ALERTE = {188, 195};

class Vostel : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts vostel on the pimb.cfg that is there, if any.
    static void Lancer();
    static void Lancer_sur(const Octets& cfg);

    Dossier_temporaire folder;

private:
    std::filesystem::path previous_directory = std::filesystem::current_path();
};

void Presser_tour_a_tour(std::initializer_list<u16> keys);

// Moves the cursor down to the record with this label.
void Descendre_sur(std::string_view label);

// Whether the screen has this line of text at this place, whole, and nothing after it.
bool Texte_visible(Point corner, std::string_view text);
