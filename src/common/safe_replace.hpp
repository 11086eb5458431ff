// The one way in which either program writes a file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

// Lets `write` fill a temporary file beside `path`, syncs it, and only then renames it over the
// old one, whose permissions it keeps. A symbolic link is written through; a read-only file is
// refused. On failure the old file is whole and no temporary file is left.
//
// Any write to the stream that fails makes the replacement fail, so `write` need not test each
// one. It returns false to give up for a reason of its own.
[[nodiscard]] bool Remplacer_fichier(const std::string& path,
                                     const std::function<bool(FILE*)>& write);

// A replacement written whole and synced, that waits for Valider to take the old file's place.
// Until then the old file is untouched, and one dropped unvalidated leaves nothing behind.
class Remplacement_en_attente {
public:
    Remplacement_en_attente() = default; // nothing to put in place
    Remplacement_en_attente(std::string temporary, std::string target)
        : temporary(std::move(temporary)), target(std::move(target))
    {
    }
    ~Remplacement_en_attente();
    Remplacement_en_attente(Remplacement_en_attente&& other) noexcept;
    Remplacement_en_attente& operator=(Remplacement_en_attente&& other) noexcept;

    // Whether a whole new file waits.
    explicit operator bool() const { return !temporary.empty(); }
    // Puts it in place of the old file; false when it is not there.
    [[nodiscard]] bool Valider();

private:
    void Abandonner();

    std::string temporary;
    std::string target;
};

// Remplacer_fichier but for the rename, which waits. Empty on failure.
[[nodiscard]] Remplacement_en_attente
Preparer_remplacement(const std::string& path, const std::function<bool(FILE*)>& write);

// The file that Remplacer_fichier replaces under this name: the end of its chain of symbolic
// links. It need not exist yet.
std::string Fichier_vise(const std::string& path);
