#pragma once

namespace stukniecia {

// Writing past the file-size limit (RLIMIT_FSIZE, `ulimit -f`) raises
// SIGXFSZ, whose default action ends the process and leaves a half-written
// temporary file behind. With the signal ignored the write fails with EFBIG
// instead, and a frame that does not fit is a frame that could not be
// written. Called first thing at start-up, before any file is written.
void ignoreFileSizeSignal();

} // namespace stukniecia
