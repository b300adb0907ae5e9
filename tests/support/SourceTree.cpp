#include "support/SourceTree.h"

#include <cstdlib>
#include <unistd.h>

namespace {

// Linked into every test program: one run directly, not by ctest, starts as
// ctest starts it, in the tree it was built from and naming it, before
// anything reads the variable or a relative path (the stand-in's data folder
// and the settings file included).
const bool kSourceTreeNamed = [] {
    if (std::getenv("VELKARIS_SOURCE_DIR") != nullptr) {
        return true;
    }
    return setenv("VELKARIS_SOURCE_DIR", VELKARIS_TEST_SOURCE_DIR, 1) == 0 && chdir(VELKARIS_TEST_SOURCE_DIR) == 0;
}();

} // namespace
