/*
 * Makes one temporary folder per process and points the engine's file lookup and writable path
 * into it. The first getInstance() call does this, so it must come before a target's other engine
 * calls. Files are then put there by name, endInput() closes each input, and an exit handler
 * removes the folder.
 */
#include "fuzz/FuzzStage.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/TextureCache.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string* g_folder = nullptr;

// libFuzzer ends a run that found nothing with exit().
void removeFolder()
{
    if (g_folder != nullptr) {
        eng::FileUtils::getInstance()->removeDirectory(*g_folder);
    }
}

} // namespace

FuzzStage* FuzzStage::getInstance()
{
    // Never deleted, so the string g_folder points to is still alive when removeFolder() runs at
    // exit.
    static FuzzStage* stage = new FuzzStage();
    return stage;
}

FuzzStage::FuzzStage()
{
    const char* temp = std::getenv("TMPDIR");
    // TMPDIR=/var/tmp gives /var/tmp/velkaris-fuzz-XXXXXX; unset or empty falls back to /tmp.
    // mkdtemp overwrites the X's in place, hence the mutable string.
    std::string pattern = std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") + "/velkaris-fuzz-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) {
        std::perror("FuzzStage: mkdtemp");
        std::abort();
    }
    m_folder = pattern + "/";
    g_folder = &m_folder;
    // abort() skips exit handlers, so a run that ends that way leaves its folder behind.
    std::atexit(removeFolder);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(m_folder);
    files->setSearchPaths({});
    files->setWritablePath(m_folder + "writable/");
}

const std::string& FuzzStage::getFolder() const { return m_folder; }

std::string FuzzStage::writeFile(const std::string& name, const uint8_t* data, std::size_t size) const
{
    const std::string path = m_folder + name;
    // Truncating keeps a longer earlier input's tail out of a shorter one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void FuzzStage::copyFromSource(const std::string& relative, const std::string& name) const
{
    std::ifstream in(std::string(VELKARIS_SOURCE_DIR) + "/" + relative, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An unreadable file yields no bytes, so an empty source file is refused as well.
    if (bytes.empty()) {
        std::fprintf(stderr, "FuzzStage: cannot read %s\n", relative.c_str());
        std::abort();
    }
    writeFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void FuzzStage::endInput() const
{
    eng::AutoreleasePool::getInstance()->clear();
    eng::TextureCache::getInstance()->removeAllTextures();
}
