#include "core/ui/message_boxes.hpp"

#include "common/numbers.hpp"
#include "core/state/input.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"
#include "core/ui/window_events.hpp"

namespace {

// Returns the box's width.
int Ouvrir_boite(std::string_view title, std::string_view message)
{
    const int width = Max(Largeur_du_texte(message) + 20, 120);
    Ouvrir_fenetre(width, 60, title);
    Print_dans_fenetre((width - Largeur_du_texte(message)) / 2, 20, message);
    return width;
}

void Attendre_OK(int x, int y)
{
    Fenetre_Definir_bouton_normal({x, y, 40, 14}, "OK", 1, SDLK_RETURN);
    Presenter_fenetre();
    while (Fenetre_Bouton_clicke() <= AUCUN_CONTROLE && Touche != SDLK_ESCAPE && Touche != SDLK_o) {
    }
    Fermer_fenetre();
}

} // namespace

bool Demande_de_confirmation(std::string_view message)
{
    enum : int { OUI = 1, NON };
    const int width = Ouvrir_boite("Confirmation", message);
    Fenetre_Definir_bouton_normal({width / 3 - 20, 37, 40, 14}, "Yes", 1, SDLK_y);
    Fenetre_Definir_bouton_normal({2 * width / 3 - 20, 37, 40, 14}, "No", 1, SDLK_n);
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
    const int width = Ouvrir_boite("Warning!", message);
    Attendre_OK(width / 2 - 20, 37);
}

void Message_Non_disponible()
{
    Ouvrir_fenetre(160, 76, "Not available yet!");
    Print_dans_fenetre(8, 20, "This function will");
    Print_dans_fenetre(12, 28, "be implemented in");
    Print_dans_fenetre(16, 36, "a later version.");
    Attendre_OK(60, 53);
    Desenclencher_bouton(BOUTON_TEXTE);
}

void Message_Memoire_insuffisante()
{
    Ouvrir_fenetre(216, 76, "Not enough memory!");
    Print_dans_fenetre(8, 20, "Please consult the manual");
    Print_dans_fenetre(24, 28, "to know how to obtain");
    Print_dans_fenetre(36, 36, "more memory space.");
    Attendre_OK(60, 53);
}
