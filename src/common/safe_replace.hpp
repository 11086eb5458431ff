// The one way in which either program writes a file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Lets `write` fill a temporary file beside `path`, syncs it, and only then renames it over the
// old one, whose permissions it keeps. A symbolic link is written through; a read-only file is
// refused. On failure the old file is whole and no temporary file is left.
//
// Any write to the stream that fails makes the replacement fail, so `write` need not test each
// one. It returns false to give up for a reason of its own.
[[nodiscard]] bool Remplacer_fichier(const std::string& path,
                                     const std::function<bool(FILE*)>& write);

// The file that Remplacer_fichier replaces under this name: the end of its chain of symbolic
// links. It need not exist yet.
std::string Fichier_vise(const std::string& path);
