#pragma once

class QCoreApplication;

namespace stukniecia {

// Without a window: the export, the help, the version, or what is wrong
// with the command line and the usage line. Returns the exit status.
int runWithoutWindow(QCoreApplication& app);

} // namespace stukniecia
