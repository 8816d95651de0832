/*
 * Makes a uniquely named temporary folder, deletes it on destruction, and separately checks free
 * space.
 */
#include "bench/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/statvfs.h>
#include <unistd.h>

namespace bench {

ScratchFolder::ScratchFolder(const std::string& prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + ".XXXXXX";
    // mkdtemp fills in the X's in place, so path_ then holds the real name.
    if (!::mkdtemp(path_.data())) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "cannot make a folder like " + path_);
    }
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool hasRoom(const std::string& folder, std::uint64_t bytes)
{
    struct statvfs st {};
    return ::statvfs(folder.c_str(), &st) == 0 && std::uint64_t{st.f_bavail} * st.f_frsize >= bytes;
}

} // namespace bench
