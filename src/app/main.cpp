/*
 * Records the directory of the executable, then passes the arguments after argv[0] to
 * Executer_pimbra and returns its status.
 */
#include "app/program.hpp"
#include "common/program_directory.hpp"

int main(int argc, char* argv[])
{
    Repertoire_du_programme = Repertoire_de_l_executable(argv[0]);
    return Executer_pimbra({argv + 1, argv + argc});
}
