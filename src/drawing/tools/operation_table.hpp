// Which handler serves each tool, for each mouse button and each depth of the operation stack.
// A handler is named after the three: Ligne_12_5 is the line, either button, five words.
#pragma once

#include "drawing/tools/operation_stack.hpp"

struct Fiche_operation {
    bool Masquer_curseur; // the cursor is hidden around the call; else that is up to the handler
    void (*Action)();
};

constexpr int NB_ETATS_DE_SOURIS = 3;

inline std::array<std::array<std::array<Fiche_operation, PROFONDEURS_DE_PILE>, NB_ETATS_DE_SOURIS>,
                  NB_OPERATIONS>
    Operation{};

// Fills the table. A cell without a handler of its own shows the coordinates.
void Initialisation_des_operations();

// Calls the cell of the current state. The main loop does so on every pass that the mouse spends
// over the picture, whether or not anything has happened.
void Executer_operation();
