#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace stukniecia {

// A file that appears at its path only when it is complete, so that a
// reader of the path sees the old file or the whole new one, never a part,
// and a process killed at any moment leaves complete files and nothing else.
//
// It is written to an unnamed file in the target's folder (O_TMPFILE), which
// commit() links to the path; an existing file is replaced by linking to a
// fresh hidden name beside it and renaming that over the path. Where the file
// system refuses unnamed files, the file is written under a fresh hidden
// name from the start ("<folder>/.<name>.<16 hex digits>.tmp") and renamed
// on commit. Whatever goes wrong, no temporary file outlives this object,
// and an older file at the path stays as it was. Frames go to disk at the
// same rate either way (bench_frames UnnamedAgainstNamed).
class AtomicFile {
public:
    enum class Temporary {
        unnamed, // O_TMPFILE, a named one where the file system refuses it
        named,   // a named one in any case
    };

    // Creates the temporary file; isOpen() tells whether that worked.
    explicit AtomicFile(std::string path, Temporary temporary = Temporary::unnamed);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Whether the file is unnamed until commit(): a kill leaves nothing of it.
    bool isUnnamed() const { return isOpen() && tempPath_.empty(); }

    // Writes all of `data` at the write position. After a failure the file
    // can only be discarded.
    bool write(const void* data, std::size_t size);

    // Moves the write position as lseek does, for formats that go back to
    // fill in a size; the new position, or -1 after a failure.
    std::int64_t seek(std::int64_t offset, int whence);

    // Reads up to `size` bytes of what was written, from `offset`, without
    // moving the write position, for formats that go over their own data
    // again; the bytes read (0 at the end), or -1 after a failure.
    std::int64_t readAt(void* data, std::size_t size, std::int64_t offset);

    // Puts the file at the path and closes it. False when this or any
    // earlier step failed; nothing is left behind then. A failed close (a
    // file system reporting a write it held back) is such a step: a close
    // checks the file's bytes before the file gets its name, so a file the
    // file system did not take whole never shows at the path.
    bool commit();

    // The errno of the step that failed; 0 while none has.
    int error() const { return error_; }

private:
    bool openUnnamed();
    bool openNamed();
    bool linkUnnamed();
    bool replaceWithUnnamed();
    bool renameNamed();
    bool fail();
    bool closeFile();
    void discard() noexcept;

    std::string path_;
    std::string tempPath_; // of a named temporary file; empty for an unnamed one
    int fd_ = -1;
    int error_ = 0;
};

// For a process that must end at once (a second stop signal): removes every
// named temporary file of this process's AtomicFiles, and keeps any from
// being made, put in place or removed from then on, so that the caller can
// _exit() with only complete files on disk. Never returns control of those
// files; call it only right before _exit().
void removeTemporaryFilesForExit() noexcept;

} // namespace stukniecia
