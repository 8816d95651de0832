/*
 * Ends a message by its last byte, compared unsigned so that UTF-8 bytes sort above ".".
 */
#include "failure/Failure.h"

namespace stukniecia {

std::string withFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace stukniecia
