// The commands of the spare page's button.
#pragma once

// Exchanges the two pictures, each with its own views and its place in the file selector.
void Bouton_Page();

// The window that copies the pixels, the palette or some colours to the spare page.
void Bouton_Copy_page();
