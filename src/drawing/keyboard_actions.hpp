// Small changes of the paintbrush, the colours and the views, made by a key.
#pragma once

// One size smaller or larger, for the shapes that have a formula.
void Retrecir_pinceau();
void Grossir_pinceau();

// The colours wrap around at both ends of the palette.
void Special_Next_forecolor();
void Special_Previous_forecolor();
void Special_Next_backcolor();
void Special_Previous_backcolor();

// Move a view by this many picture pixels, as far as the picture goes.
void Scroller_ecran(int dx, int dy);
void Scroller_loupe(int dx, int dy);

// The next (1) or the previous (-1) magnifier factor.
void Zoom(int step);
