#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What a fuzz target of an engine reader stands on: a folder of its own that
// is both the resource root and the writable folder, so an input names no
// file outside it, and the engine's caches emptied after every input, so one
// input's objects neither pile up nor reach the next.
class FuzzStage {
public:
    static FuzzStage* getInstance();

    // The folder, ending with "/".
    const std::string& getFolder() const;
    // Writes the bytes to name in the folder (plainly: no flush to disk, as
    // it runs thousands of times a second); its absolute path.
    std::string writeFile(const std::string& name, const uint8_t* data, std::size_t size) const;
    // Copies a file of the source tree into the folder under name.
    void copyFromSource(const std::string& relative, const std::string& name) const;
    // Frees what the input left: the autorelease pool and the texture cache.
    void endInput() const;

private:
    FuzzStage();

    std::string m_folder;
};
