// The commands that a long run watches from outside the program, which the linker routes through
// here: the saves and deletes that may change the files, and Q's flow. They are told only while
// a watch is on.
#pragma once

class Surveillance_des_commandes {
public:
    Surveillance_des_commandes();
    ~Surveillance_des_commandes();
    Surveillance_des_commandes(const Surveillance_des_commandes&) = delete;
    Surveillance_des_commandes& operator=(const Surveillance_des_commandes&) = delete;
};
