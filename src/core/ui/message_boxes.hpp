// The small windows that ask or tell one thing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// True for "Yes".
bool Demande_de_confirmation(std::string_view message);
// The lines one under the other, each centred.
bool Demande_de_confirmation(std::initializer_list<std::string_view> lines);

void Warning_message(std::string_view message);
// The lines one under the other, each centred.
void Warning_message(std::initializer_list<std::string_view> lines);
void Warning_message(const std::vector<std::string>& lines);

// Also releases the text button, whose right click this is.
void Message_Non_disponible();

void Message_Memoire_insuffisante();
