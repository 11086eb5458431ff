#pragma once

#include <string>
#include <vector>

// Makes a folder the root of this process's file system until the end of the scope, so that no path
// leads out of it. A user other than root does so in a namespace of their own, which must be made
// before the process has a second thread. The process gets mounts of its own as well, where the
// system allows it, so that a folder inside may be made read-only, or a disk that is nearly full.
class Confinement {
public:
    explicit Confinement(const std::string& folder);
    ~Confinement();
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;

    // False on a system that allows neither.
    bool Etabli() const { return established; }

    // A folder inside, given from the new root, that not even root may write to. False where the
    // process has no mounts of its own.
    bool Mettre_en_lecture_seule(const std::string& folder);
    // An empty disk of that many kilobytes on the folder, which must be empty.
    bool Monter_un_petit_disque(const std::string& folder, int kilobytes);

private:
    int real_root;
    bool established = false;
    bool own_mounts = false;
    std::vector<std::string> mounted;
};
