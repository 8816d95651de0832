// The frame tests' BMP reader against the program's writer: whatever the
// reader accepts must be exactly what writeBmp writes for the picture it
// read, byte for byte, and the reader of files must agree with the reader
// of bytes in memory. The tests lean on that strictness: a frame written
// wrong in any byte must not pass for a picture.
#include "frames/BmpFile.h"
#include "tests/frames/BmpReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using stukniecia::testing::decodeBmp;
using stukniecia::testing::readBmp;

[[noreturn]] void mismatch(const char* what)
{
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

// One file in memory for the whole run, refilled for each input; readBmp
// opens it by its /proc name like any other path.
const std::string& inputFile(const std::uint8_t* data, std::size_t size)
{
    static const int fd = ::memfd_create("fuzz_bmp", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        mismatch("cannot hold the input in a file");
    return path;
}

bool samePixels(const stukniecia::Snapshot& a, const stukniecia::Snapshot& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height() && a.width() > 0; ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y)))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto picture = decodeBmp({data, size});
    const auto fromFile = readBmp(inputFile(data, size));
    if (picture.has_value() != fromFile.has_value())
        mismatch("readBmp and decodeBmp disagree on accepting the input");
    if (!picture)
        return 0;
    if (!samePixels(*picture, *fromFile))
        mismatch("readBmp and decodeBmp read different pictures");

    std::vector<std::uint8_t> written;
    const bool ok = stukniecia::writeBmp(*picture, [&written](const std::uint8_t* bytes, std::size_t n) {
        written.insert(written.end(), bytes, bytes + n);
        return true;
    });
    if (!ok || written.size() != size || !std::equal(written.begin(), written.end(), data))
        mismatch("an accepted file does not write back to the same bytes");
    return 0;
}
