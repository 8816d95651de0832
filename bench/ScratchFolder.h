#pragma once

// A fresh folder under $TMPDIR (or /tmp) for the files a benchmark writes,
// removed with everything in it when the object goes.

#include <cstdint>
#include <string>

namespace bench {

class ScratchFolder {
public:
    // "<tmp>/<prefix>.XXXXXX"; throws std::system_error naming the folder
    // and the reason when it cannot be made.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Whether the file system holding `folder` has `bytes` free for an
// unprivileged writer.
bool hasRoom(const std::string& folder, std::uint64_t bytes);

} // namespace bench
