/*
 * Turns errno values into phrases in the user's language and builds the Failure that carries them.
 * Both fileFailure overloads end in the one taking a reason text; the errno overload only looks up
 * the phrase first.
 */
#include "frames/SystemErrorText.h"

#include "frames/FileName.h"
#include "language/Translation.h"

#include <cerrno>

namespace stukniecia {

std::string systemErrorText(int error)
{
    // Values that mean the same to the user share a phrase, as EACCES and EPERM do. Each phrase is
    // a literal inside its own translated call, which lupdate needs in order to find it.
    switch (error) {
    case ENOSPC:
        return translated("SystemErrorText", "brak miejsca na dysku");
    case EDQUOT:
        return translated("SystemErrorText", "przekroczony przydział miejsca na dysku");
    case EFBIG:
        return translated("SystemErrorText", "plik byłby za duży");
    case EACCES:
    case EPERM:
        return translated("SystemErrorText", "brak uprawnień");
    case EROFS:
        return translated("SystemErrorText", "system plików jest tylko do odczytu");
    case EISDIR:
        return translated("SystemErrorText", "w tym miejscu jest katalog");
    case ENOTDIR:
        return translated("SystemErrorText", "część ścieżki nie jest katalogiem");
    case ENOENT:
        return translated("SystemErrorText", "nie ma takiego katalogu");
    case ENAMETOOLONG:
        return translated("SystemErrorText", "za długa nazwa");
    case ELOOP:
        return translated("SystemErrorText", "za dużo dowiązań symbolicznych");
    case EIO:
        return translated("SystemErrorText", "błąd wejścia-wyjścia");
    case ENOMEM:
        return translated("SystemErrorText", "brak pamięci");
    case EMFILE:
    case ENFILE:
        return translated("SystemErrorText", "za dużo otwartych plików");
    case EEXIST:
        return translated("SystemErrorText", "plik już istnieje");
    case EBUSY:
        return translated("SystemErrorText", "zasób jest zajęty");
    case EINVAL:
        return translated("SystemErrorText", "nieprawidłowa nazwa lub argument");
    case ENXIO:
    case ENODEV:
        return translated("SystemErrorText", "brak urządzenia");
    case ESTALE:
        return translated("SystemErrorText", "nieaktualny uchwyt pliku sieciowego");
    // Zero is no error number, so it gets a general phrase instead of "błąd systemu nr 0".
    case 0:
        return translated("SystemErrorText", "nieznany błąd");
    default:
        // The number is filled in after translation, so one translated text serves every value:
        // 200 gives "błąd systemu nr 200".
        return withArguments(translated("SystemErrorText", "błąd systemu nr %1"), {std::to_string(error)});
    }
}

Failure fileFailure(const std::string& sentence, const std::string& path, const std::string& reason)
{
    // withArguments goes over the sentence once and does not look inside what it inserts, so a
    // path that contains "%2" keeps it. shownName escapes newlines and undecodable bytes in the
    // path, while the reason goes in unchanged.
    return Failure(withArguments(sentence, {shownName(path), reason}));
}

Failure fileFailure(const std::string& sentence, const std::string& path, int error)
{
    return fileFailure(sentence, path, systemErrorText(error));
}

} // namespace stukniecia
