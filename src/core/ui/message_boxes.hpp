// The small windows that ask or tell one thing.
#pragma once

#include <string_view>

// True for "Yes".
bool Demande_de_confirmation(std::string_view message);

void Warning_message(std::string_view message);

// Also releases the text button, whose right click this is.
void Message_Non_disponible();

void Message_Memoire_insuffisante();
