#pragma once

// The window that would make a brush of a line of text. Without a font engine, OK ends in the
// error flash.
void Bouton_Texte();
