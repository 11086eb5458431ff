// Cells and palettes that have no header can begin with any bytes, and so with a short signature.
#pragma once

#include <cstdio>

// Whether the file has the size and the contents of one of them. It is left at its start.
bool Est_un_fichier_sans_entete(FILE* file);
