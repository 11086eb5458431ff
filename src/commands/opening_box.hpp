#pragma once

// The box with the logo that greets the user. Any click or key closes it.
void Bouton_Message_initial();
