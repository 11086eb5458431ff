#include "keytool/vostel_stage.hpp"

#include <csignal>

namespace {

SDL_Event Fenetre_cachee()
{
    SDL_Event event = {};
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = 0;
    event.active.state = SDL_APPACTIVE | SDL_APPINPUTFOCUS;
    return event;
}

TEST_F(Vostel, AStopSignalEndsItAtOnceWithoutSaving)
{
    const struct {
        int signal;
        std::initializer_list<u16> keys; // where it is when the signal comes
    } cases[] = {
        {SIGINT, {}},
        {SIGTERM, {SDLK_RETURN}},
        {SIGINT, {SDLK_RETURN, 'k', SDLK_ESCAPE}},
    };
    for (const auto& [signal, keys] : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << signal << " after " << keys.size());
        Lancer_sur(CFG_PAR_DEFAUT);
        Presser_tour_a_tour(keys);
        Demander_fermeture();
        ASSERT_FALSE(Statut_de_sortie()) << "the close button stays ignored";

        std::raise(signal);
        Patienter(20);
        EXPECT_EQ(Statut_de_sortie(), 128 + signal);
        EXPECT_EQ(Lire_fichier("pimb.cfg"), CFG_PAR_DEFAUT);
    }
}

// On X11, SDL tells of a window that another client destroyed only as of one that was hidden. A
// flush then ends the program through the X error, where a window that is only hidden takes it.
TEST_F(Vostel, ShowsItsScreenAgainWhenItsWindowIsHidden)
{
    Lancer_sur(CFG_PAR_DEFAUT);
    const int before = Nombre_de_flushs();
    Envoyer({Fenetre_cachee()});
    EXPECT_EQ(Nombre_de_flushs(), before + 1);
    ASSERT_FALSE(Statut_de_sortie());
    Presser_tour_a_tour({SDLK_ESCAPE, SDLK_RETURN});
    EXPECT_EQ(Statut_de_sortie(), 0);
}

} // namespace
