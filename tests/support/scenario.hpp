// Scenarios: the real pimbra on the stage, in a temporary program directory.
//
// After every step, the driver checks that nothing drawn is left unflushed and that the cursor is
// on the screen. When no stroke is under way and no window open, it also checks that nothing is
// left over: the picture area, the toolbar and the palette must equal a fresh redraw, one tool
// button is down and no command's, and both views lie inside the picture.
#pragma once

#include "app/program.hpp"
#include "core/state/input.hpp"
#include "core/state/picture.hpp"
#include "core/state/windows.hpp"
#include "core/ui/toolbar_layout.hpp"
#include "support/files.hpp"
#include "support/stage.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// For a test that prepares settings or files before it calls Demarrer.
class Scenario_manuel : public testing::Test {
protected:
    // The default settings, but for the opening box: a 640 x 480 window, at interface scale 2.
    Scenario_manuel();
    ~Scenario_manuel() override;
    void TearDown() override;

    // Changes a key of pimb.ini, as in Regler("Undo_pages", "3").
    void Regler(const std::string& key, const std::string& value);

    void Demarrer(const Arguments& arguments = {});
    // The same for a program that is not quite pimbra's main, and with a check of the test's own
    // after each step.
    void Demarrer_avec(std::function<int()> program, std::function<void()> check = {});

    Dossier_temporaire program_folder;
    Dossier_temporaire work_folder; // the current directory, and HOME

private:
    // Put back at the end, so that the next test of the process does not stand in a removed folder.
    std::filesystem::path previous_directory = std::filesystem::current_path();
    std::optional<std::string> previous_home;
};

// For a test that starts with the program waiting for the user.
class Scenario : public Scenario_manuel {
protected:
    void SetUp() override { Demarrer(); }
};

// The toolbar.

Point Centre_du_bouton(int button);
void Cliquer_bouton(int button, int mouse_button = SDL_BUTTON_LEFT);
// The 24 characters of the status line, read back from the screen.
std::string Ligne_d_etat();

// The top window. A control is named by its number.

// Read back from the screen; empty when no window is open.
std::string Titre_de_la_fenetre();
std::string Texte_dans_fenetre(int x, int y, int length);
// The line of text centred at this height, without the blanks around it.
std::string Texte_centre_dans_fenetre(int y);
// The screen position of a unit.
Point Dans_fenetre(int x, int y);
Point Centre_du_controle(int control);
void Cliquer_controle(int control, int mouse_button = SDL_BUTTON_LEFT);
// A cell of the palette grid.
Point Case_de_couleur(int colour);
void Cliquer_couleur(int colour, int mouse_button = SDL_BUTTON_LEFT);
// Clicks a field, empties it with Backspace, types the text and presses Return.
void Remplir_champ(int control, const std::string& text);

// The picture.

using Peintre = std::function<u8(int x, int y)>;

// Replaces the main picture by a new page, which Q lets go unasked as it does the blank one that
// the program starts with.
void Nouvelle_image(int width, int height, const Peintre& colour_at = {});
Octets Pixels_de_l_image();
int Compter_pixels(u8 colour);

// A part of the picture as rows of text: '.' for colour 0, '#' for 15, a hexadecimal digit for the
// colours between, and '?' for any other.
using Dessin = std::vector<std::string>;
Dessin Dessin_de(Rectangle area);

// Switches the magnifier on, showing the picture from this point on.
void Allumer_la_loupe(Point corner = {});
// The screen position of a picture point in the magnified view.
Point Dans_la_loupe(Point picture);
