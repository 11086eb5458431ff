#include "core/ui/message_boxes.hpp"

#include "common/numbers.hpp"
#include "core/state/input.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"
#include "core/ui/window_events.hpp"

#include <span>

namespace {

// In units, from the box's top down. The lines stand apart, so that no descender touches the line
// below it.
constexpr int PREMIERE_LIGNE = 20;
constexpr int HAUTEUR_LIGNE = 8;
constexpr int INTERLIGNE = HAUTEUR_LIGNE + 2; // from one line's top to the next one's
constexpr int AVANT_LES_BOUTONS = 9;          // below the last line's own row
constexpr int SOUS_LES_BOUTONS = 23;          // from the buttons' top to the box's bottom

struct Boite {
    int Largeur;
    int Rangee_des_boutons; // the y of the buttons' top
};

// The y of the top of line `index`, from 0.
constexpr int Rangee_de_ligne(int index)
{
    return PREMIERE_LIGNE + INTERLIGNE * index;
}

// Opens the box with the lines centred one under the other, and the room for a row of buttons.
Boite Ouvrir_boite(std::string_view title, std::span<const std::string_view> lines)
{
    int widest = 0;
    for (const std::string_view line : lines)
        widest = Max(widest, Largeur_du_texte(line));
    const int width = Max(widest + 20, 120);
    const int count = static_cast<int>(lines.size());
    const int buttons = Rangee_de_ligne(count - 1) + HAUTEUR_LIGNE + AVANT_LES_BOUTONS;
    Ouvrir_fenetre(width, buttons + SOUS_LES_BOUTONS, title);
    for (int index = 0; index < count; ++index) {
        const std::string_view line = lines[index];
        Print_dans_fenetre((width - Largeur_du_texte(line)) / 2, Rangee_de_ligne(index), line);
    }
    return {width, buttons};
}

void Attendre_OK(int x, int y)
{
    Fenetre_Definir_bouton_normal({x, y, 40, 14}, "OK", 1, SDLK_RETURN);
    Presenter_fenetre();
    while (Fenetre_Bouton_clicke() <= AUCUN_CONTROLE && Touche != SDLK_ESCAPE && Touche != SDLK_o) {
    }
    Fermer_fenetre();
}

// The two boxes of a fixed size: three lines centred, then OK.
void Message_de_taille_fixe(int width, std::string_view title,
                            std::initializer_list<std::string_view> lines)
{
    constexpr int height = 76;
    Ouvrir_fenetre(width, height, title);
    int index = 0;
    for (const std::string_view line : lines)
        Print_dans_fenetre((width - Largeur_du_texte(line)) / 2, Rangee_de_ligne(index++), line);
    Attendre_OK(60, 53);
}

} // namespace

bool Demande_de_confirmation(std::string_view message)
{
    return Demande_de_confirmation({message});
}

bool Demande_de_confirmation(std::initializer_list<std::string_view> lines)
{
    enum : int { OUI = 1, NON };
    const auto [width, y] = Ouvrir_boite("Confirmation", {lines.begin(), lines.size()});
    Fenetre_Definir_bouton_normal({width / 3 - 20, y, 40, 14}, "Yes", 1, SDLK_y);
    Fenetre_Definir_bouton_normal({2 * width / 3 - 20, y, 40, 14}, "No", 1, SDLK_n);
    Presenter_fenetre();

    int answer = AUCUN_CONTROLE;
    while (answer <= AUCUN_CONTROLE) {
        answer = Fenetre_Bouton_clicke();
        if (Touche == SDLK_RETURN || Touche == SDLK_ESCAPE)
            answer = Touche == SDLK_RETURN ? OUI : NON;
    }
    Fermer_fenetre();
    return answer == OUI;
}

void Warning_message(std::string_view message)
{
    Warning_message({message});
}

void Warning_message(std::initializer_list<std::string_view> lines)
{
    const auto [width, y] = Ouvrir_boite("Warning!", {lines.begin(), lines.size()});
    Attendre_OK(width / 2 - 20, y);
}

void Warning_message(const std::vector<std::string>& lines)
{
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const auto [width, y] = Ouvrir_boite("Warning!", views);
    Attendre_OK(width / 2 - 20, y);
}

void Message_Non_disponible()
{
    Message_de_taille_fixe(160, "Not available yet!",
                           {"This function will", "be implemented in", "a later version."});
    Desenclencher_bouton(BOUTON_TEXTE);
}

void Message_Memoire_insuffisante()
{
    Message_de_taille_fixe(
        216, "Not enough memory!",
        {"Please consult the manual", "to know how to obtain", "more memory space."});
}
