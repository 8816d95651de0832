#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace stukniecia {

// A file that appears at its path only when it is complete. It is written to
// a fresh temporary file in the same folder and renamed over the path on
// commit, so a reader of the path sees the old file or the whole new one,
// never a part. Whatever goes wrong, the temporary file does not outlive this
// object and an older file at the path stays as it was.
class AtomicFile {
public:
    // Creates the temporary file; isOpen() tells whether that worked.
    explicit AtomicFile(std::string path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Writes all of `data` at the write position. After a failure the file
    // can only be discarded.
    bool write(const void* data, std::size_t size);

    // Moves the write position as lseek does, for formats that go back to
    // fill in a size; the new position, or -1 after a failure.
    std::int64_t seek(std::int64_t offset, int whence);

    // Closes the temporary file and renames it over the path. False when this
    // or any earlier step failed; nothing is left behind then.
    bool commit();

    // The errno of the step that failed; 0 while none has.
    int error() const { return error_; }

private:
    bool open();
    bool fail();
    bool closeFile();
    void discard() noexcept;

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    int error_ = 0;
};

} // namespace stukniecia
