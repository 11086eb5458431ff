#include "support/confinement.hpp"

#include "support/files.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

bool Entrer_dans_un_espace_a_soi()
{
    const std::string user = std::to_string(geteuid());
    const std::string group = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER) != 0)
        return false;
    Ecrire_texte("/proc/self/setgroups", "deny");
    Ecrire_texte("/proc/self/uid_map", user + ' ' + user + " 1");
    Ecrire_texte("/proc/self/gid_map", group + ' ' + group + " 1");
    return true;
}

// A sanitizer reads the executable's symbols when it first needs them, and could not from inside.
void Charger_les_symboles()
{
#ifdef __SANITIZE_ADDRESS__
    std::array<char, 256> name{};
    __sanitizer_symbolize_pc(__builtin_return_address(0), "%f", name.data(), name.size());
#endif
}

} // namespace

Confinement::Confinement(const std::string& folder) : real_root(open("/", O_RDONLY | O_DIRECTORY))
{
    Charger_les_symboles();
    const auto enter = [&] { return chroot(folder.c_str()) == 0 && chdir("/") == 0; };
    established = enter() || (Entrer_dans_un_espace_a_soi() && enter());
}

Confinement::~Confinement()
{
    if (established && (fchdir(real_root) != 0 || chroot(".") != 0))
        std::abort();
    close(real_root);
}
