#include "commands/screen/best_video_mode.hpp"

// TODO: not built yet.
int Meilleur_mode_video()
{
    return 0;
}
