#pragma once

// Runs the action of one of the SPECIAL_ shortcuts.
void Executer_raccourci_special(int shortcut);
