// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/MetaModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace {

// The folder of the running program, its links resolved; empty when the system does not
// say.
std::string ProgramFolder()
{
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || size_t(n) >= path.size())
        return {};
    path.resize(size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Where the module lies: beside the program's build when the program runs from its build
// folder, else in the private folder of libraries at its fixed place from the program's
// folder. Never from a search path or an environment variable.
std::string ModulePath()
{
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return {};
#ifdef TESSALY_META_BUILD_FOLDER
    const std::string build = TESSALY_META_BUILD_FOLDER;
    if (folder == build || folder.compare(0, build.size() + 1, build + '/') == 0)
        return TESSALY_META_BUILD_MODULE;
#endif
    return folder + "/" TESSALY_META_MODULE_FROM_PROGRAM;
}

template <typename F> F *Entry(void *library, const char *name, std::string &error)
{
    void *entry = ::dlsym(library, name);
    if (!entry && error.empty())
        error = std::string("it has no ") + name;
    return reinterpret_cast<F *>(entry);
}

MetaModule Open()
{
    MetaModule module;
    const std::string path = ModulePath();
    std::string error;
    void *library = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (path.empty()) {
        error = "the program's own path is unknown";
    } else if (!library) {
        const char *why = ::dlerror();
        error = why ? why : "it cannot be opened";
    } else {
        auto *check = Entry<TessalyMetaCheckFn>(library, "tessaly_meta_check", error);
        auto *photo = Entry<TessalyReadPhotoFn>(library, "tessaly_read_photo", error);
        auto *audio = Entry<TessalyReadAudioFn>(library, "tessaly_read_audio", error);
        if (error.empty() && !check(TESSALY_VERSION, sizeof(PhotoFacts), sizeof(AudioTagFacts)))
            error = "it belongs to another version of the program";
        if (error.empty()) {
            module.readPhoto = photo;
            module.readAudio = audio;
        } else {
            ::dlclose(library);
        }
    }
    if (!error.empty())
        std::fprintf(stderr,
                     "tessaly: the metadata of pictures and of audio files other than MP3 cannot be read: "
                     "module %s: %s\n",
                     path.c_str(), error.c_str());
    return module;
}

} // namespace

const MetaModule *LoadMetaModule()
{
    static std::once_flag once;
    static MetaModule module;
    std::call_once(once, [] { module = Open(); });
    return module.readPhoto ? &module : nullptr;
}
