// vostel, from start to end. Its names are in a namespace so that a test can link it with pimbra.
#pragma once

namespace vostel {

// Works on the files of the current directory, and returns the exit status.
int Programme();

} // namespace vostel
