#include "SystemErrorText.h"

#include <cerrno>

namespace stukniecia {

std::string systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return "brak miejsca na dysku";
    case EDQUOT:
        return "przekroczony przydział miejsca na dysku";
    case EFBIG:
        return "plik byłby za duży";
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case EROFS:
        return "system plików jest tylko do odczytu";
    case EISDIR:
        return "w tym miejscu jest katalog";
    case ENOTDIR:
        return "część ścieżki nie jest katalogiem";
    case ENOENT:
        return "nie ma takiego katalogu";
    case ENAMETOOLONG:
        return "za długa nazwa";
    case ELOOP:
        return "za dużo dowiązań symbolicznych";
    case EIO:
        return "błąd wejścia-wyjścia";
    case ENOMEM:
        return "brak pamięci";
    case EMFILE:
    case ENFILE:
        return "za dużo otwartych plików";
    case EEXIST:
        return "plik już istnieje";
    case EBUSY:
        return "zasób jest zajęty";
    case EINVAL:
        return "nieprawidłowa nazwa lub argument";
    case ENXIO:
    case ENODEV:
        return "brak urządzenia";
    case ESTALE:
        return "nieaktualny uchwyt pliku sieciowego";
    case 0:
        return "nieznany błąd";
    default:
        return "błąd systemu nr " + std::to_string(error);
    }
}

std::string frameFailureMessage(const FrameFailure& failure)
{
    const std::string reason = systemErrorText(failure.error) + ".";
    if (failure.path.empty())
        return "Nie zapisano klatki: " + reason;
    const bool folder = failure.path.back() == '/';
    return (folder ? "Nie zapisano klatki w katalogu " : "Nie zapisano klatki ") + failure.path + ": " + reason;
}

} // namespace stukniecia
