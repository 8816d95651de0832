#include "app/WindowStartup.h"

#include "canvas/TahomaFaces.h"
#include "controls/WindowFit.h"
#include "export/ExitStatus.h"
#include "language/Translation.h"
#include "language/UserLanguage.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace stukniecia {

namespace {

std::string programName(const char* argv0)
{
    const std::string path = argv0 ? argv0 : "stukniecia";
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

std::string variableText(const char* name)
{
    if (!isSet(name))
        return withArguments(translated("WindowStartup", "%1 nieustawiona"), {name});
    return std::string(name) + "=" + std::getenv(name);
}

// Said before Qt's application object exists (or while it is half made):
// through the translation hook, which needs none.
void sayNoDisplay(const std::string& program, bool displaySet)
{
    const std::string why =
        displaySet ? withArguments(translated("WindowStartup", "nie udało się połączyć z ekranem (%1, %2)"),
                                   {variableText("DISPLAY"), variableText("WAYLAND_DISPLAY")})
                   : translated("WindowStartup", "nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY, więc nie ma ekranu");
    const std::string text =
        withArguments(translated("WindowStartup",
                                 "%1: nie można otworzyć okna: %2.\nBez okna przebieg zapiszesz opcją --frames "
                                 "KATALOG (klatki BMP) lub --video PLIK (film), np.: %1 --guests 30 --video "
                                 "stukniecia.mp4\n"),
                      {program, why});
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// What the display's own libraries write straight to stderr while Qt
// connects (libwayland's complaint about XDG_RUNTIME_DIR, say), kept in an
// unnamed file: dropped when the connection fails, written out as it came
// when it succeeds.
class HeldStandardError {
public:
    HeldStandardError()
    {
        std::fflush(stderr);
        held_ = ::memfd_create("stukniecia-stderr", MFD_CLOEXEC);
        saved_ = held_ >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
        if (saved_ < 0 || ::dup2(held_, STDERR_FILENO) < 0)
            release();
    }
    ~HeldStandardError() { passOn(); }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // Puts the real stderr back and writes there what was held.
    void passOn()
    {
        if (!restore())
            return;
        char buffer[4096];
        ssize_t count = 0;
        for (off_t at = 0; (count = ::pread(held_, buffer, sizeof buffer, at)) > 0; at += count)
            if (::write(STDERR_FILENO, buffer, static_cast<std::size_t>(count)) != count)
                break;
        release();
    }

    // Puts the real stderr back, what was held left unsaid.
    void drop()
    {
        restore();
        release();
    }

private:
    bool restore()
    {
        if (saved_ < 0)
            return false;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        return true;
    }

    void release()
    {
        if (saved_ >= 0)
            ::close(saved_);
        if (held_ >= 0)
            ::close(held_);
        saved_ = held_ = -1;
    }

    int held_ = -1;
    int saved_ = -1;
};

// What Qt says while it connects to the display, held back: when it cannot
// connect it ends the process with a fatal message (an abort), which is said
// here in the program's own words, and its own messages are dropped, with
// what the display's libraries wrote; when it connects they are passed on as
// they came.
class ConnectionMessages {
public:
    explicit ConnectionMessages(std::string program) : program_(std::move(program))
    {
        self() = this;
        previous_ = qInstallMessageHandler(&ConnectionMessages::hold);
    }
    ~ConnectionMessages()
    {
        qInstallMessageHandler(previous_);
        self() = nullptr;
        libraries_.passOn();
        for (const Held& m : held_)
            qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    }
    ConnectionMessages(const ConnectionMessages&) = delete;
    ConnectionMessages& operator=(const ConnectionMessages&) = delete;

private:
    struct Held {
        QtMsgType type;
        // Qt's contexts point into its own static strings.
        const char* file;
        int line;
        const char* function;
        const char* category;
        QString text;
    };

    static ConnectionMessages*& self()
    {
        static ConnectionMessages* current = nullptr;
        return current;
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        ConnectionMessages* messages = self();
        if (!messages)
            return;
        if (type == QtFatalMsg) {
            // Qt is half made: nothing of it can be unwound or destroyed.
            messages->libraries_.drop();
            sayNoDisplay(messages->program_, isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
            std::_Exit(exitFailure);
        }
        const std::lock_guard lock(messages->mutex_);
        messages->held_.push_back({type, context.file, context.line, context.function, context.category, text});
    }

    std::string program_;
    HeldStandardError libraries_;
    QtMessageHandler previous_ = nullptr;
    std::mutex mutex_;
    std::vector<Held> held_;
};

} // namespace

std::unique_ptr<QApplication> openWindowApplication(int& argc, char** argv)
{
    const std::string program = programName(argc > 0 ? argv[0] : nullptr);
    if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        sayNoDisplay(program, false);
        return nullptr;
    }
    const ConnectionMessages messages(program);
    return std::make_unique<QApplication>(argc, argv);
}

void prepareWindowApplication(QApplication& app)
{
    // The desktop matches the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(STUKNIECIA_APP_ID));
    installUserLanguage(app);
    addTahomaFaces();
}

void showWithinScreen(QWidget& window)
{
    // Before it is shown, so that it never appears larger; again once shown,
    // with the frame the platform adds, where it knows it by then.
    const auto fit = [&window] {
        if (!window.isFullScreen())
            resizeWithinScreen(window, window.size());
    };
    fit();
    window.show();
    fit();
}

int addTahomaFaces()
{
    int added = 0;
    for (const std::string& file : tahomaFaceFiles())
        added += QFontDatabase::addApplicationFont(QString::fromStdString(file)) >= 0;
    // Qt clears fontconfig's application fonts whenever it adds one, so the
    // canvas's registration comes after Qt's.
    registerTahomaFaces();
    return added;
}

} // namespace stukniecia
