#pragma once

// Serves the keys, the toolbar and the current tool, pass after pass, until Sortir_du_programme.
// It never sleeps.
void Gestion_principale();
