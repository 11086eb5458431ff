#pragma once

#include <string>

// Makes a folder the root of this process's file system until the end of the scope, so that no path
// leads out of it. A user other than root does so in a namespace of their own, which must be made
// before the process has a second thread.
class Confinement {
public:
    explicit Confinement(const std::string& folder);
    ~Confinement();
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;

    // False on a system that allows neither.
    bool Etabli() const { return established; }

private:
    int real_root;
    bool established = false;
};
