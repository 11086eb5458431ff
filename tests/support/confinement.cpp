#include "support/confinement.hpp"

#include "support/files.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

bool Entrer_dans_un_espace_a_soi()
{
    const std::string user = std::to_string(geteuid());
    const std::string group = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER) != 0)
        return false;
    Ecrire_texte("/proc/self/setgroups", "deny");
    Ecrire_texte("/proc/self/uid_map", user + ' ' + user + " 1");
    Ecrire_texte("/proc/self/gid_map", group + ' ' + group + " 1");
    return true;
}

// In a namespace of mounts of its own, those made from now on stay in this process.
bool Rendre_les_montages_prives()
{
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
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
    // Root needs no namespace of its own to change its root, but needs one for its mounts.
    if (geteuid() == 0)
        own_mounts = unshare(CLONE_NEWNS) == 0 && Rendre_les_montages_prives();
    else
        own_mounts = Entrer_dans_un_espace_a_soi() && Rendre_les_montages_prives();
    established = enter();
}

Confinement::~Confinement()
{
    for (auto folder = mounted.rbegin(); folder != mounted.rend(); ++folder)
        umount2(folder->c_str(), MNT_DETACH);
    if (established && (fchdir(real_root) != 0 || chroot(".") != 0))
        std::abort();
    close(real_root);
}

bool Confinement::Mettre_en_lecture_seule(const std::string& folder)
{
    if (!own_mounts || mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    mounted.push_back(folder);
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool Confinement::Monter_un_petit_disque(const std::string& folder, int kilobytes)
{
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (!own_mounts || mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return false;
    mounted.push_back(folder);
    return true;
}
