// A program directory of the test's own, and a short list of video modes.
#pragma once

#include "common/program_directory.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>

class Dossier_de_reglages : public testing::Test {
protected:
    Dossier_de_reglages()
    {
        Repertoire_du_programme = folder.Chemin();
        Reinitialiser_modes();
    }

    static void Reinitialiser_modes()
    {
        Mode_video = {{{640, 480, false, ETAT_MODE_FIXE},
                       {320, 200, true, ETAT_MODE_OK},
                       {640, 480, true, ETAT_MODE_OK},
                       {800, 600, true, ETAT_MODE_OK}}};
        Nb_modes_video = 4;
    }

    Dossier_temporaire folder;
};
