#include "commands/help/statistics.hpp"

// TODO: not built yet.
void Bouton_Stats() {}
