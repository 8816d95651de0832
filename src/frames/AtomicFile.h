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
// name from the start and renamed on commit. The hidden names have one short
// form, ".stukniecia-<16 hex digits>.tmp", whatever the target's name, so
// that any name the folder takes can be replaced. Whatever goes wrong, no
// temporary file outlives this object, and an older file at the path stays
// as it was. Frames go to disk at the same rate either way (bench_frames
// UnnamedAgainstNamed).
//
// Every failure throws Failure: the caller's sentence with the path and the
// system's reason.
class AtomicFile {
public:
    // Creates the temporary file. A name the folder cannot take (too long
    // for its file system, or that of a folder) is refused here, before
    // anything is written, and not only when the file is put in place.
    // `sentence` tells every failure, %1 the path, %2 the reason ("Nie
    // zapisano filmu %1: %2."; fileFailure).
    AtomicFile(std::string path, std::string sentence);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    const std::string& path() const { return path_; }

    // Writes all of `data` at the write position. After a failure the file
    // can only be discarded.
    void write(const void* data, std::size_t size);

    // Moves the write position as lseek does, for formats that go back to
    // fill in a size; the new position.
    std::int64_t seek(std::int64_t offset, int whence);

    // Reads up to `size` bytes of what was written, from `offset`, without
    // moving the write position, for formats that go over their own data
    // again; the bytes read, 0 at the end.
    std::size_t readAt(void* data, std::size_t size, std::int64_t offset);

    // Puts the file at the path and closes it; nothing is left behind when
    // that fails. A failed close (a file system reporting a write it held
    // back) is such a failure: a close checks the file's bytes before the
    // file gets its name, so a file the file system did not take whole never
    // shows at the path.
    void commit();

private:
    void checkName() const;
    bool openUnnamed();
    void openNamed();
    void linkUnnamed();
    void replaceWithUnnamed();
    void renameNamed();
    [[noreturn]] void fail(int error);
    void checkUsable();
    bool closeFile();
    void discard() noexcept;

    std::string path_;
    std::string sentence_;
    std::string tempPath_; // of a named temporary file; empty for an unnamed one
    int fd_ = -1;
    int error_ = 0; // the errno of the first step that failed
};

// For a process that must end at once (a second stop signal): removes every
// named temporary file of this process's AtomicFiles, and keeps any from
// being made, put in place or removed from then on, so that the caller can
// _exit() with only complete files on disk. Never returns control of those
// files; call it only right before _exit().
void removeTemporaryFilesForExit() noexcept;

} // namespace stukniecia
