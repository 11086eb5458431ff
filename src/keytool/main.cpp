#include "keytool/display.hpp"
#include "keytool/program.hpp"

#include <csignal>

int main()
{
    const int status = vostel::Programme();
    // Its parent must see that a signal ended it: a shell script stops at Ctrl+C only then.
    if (const int signal = vostel::Signal_d_arret(); signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
