// The buttons of the tools that interrupt the current one. A second press cancels such a tool, and
// the release of its button goes back to the tool from before.
#pragma once

void Bouton_Brosse();
void Bouton_desenclencher_Brosse();

void Bouton_Lasso();
void Bouton_desenclencher_Lasso();

void Bouton_Pipette();
void Bouton_desenclencher_Pipette();

// Their right clicks, and that of the paintbrush button.
void Bouton_Restaurer_brosse();
void Bouton_Inverser_foreback();
void Bouton_Brosse_monochrome();
