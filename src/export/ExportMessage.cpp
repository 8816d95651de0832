/*
 * Writes and reads the one-line messages between an export and the program that runs it. lineOf()
 * and readExportLine() share the same three words, so the two directions agree on the format. The
 * reader takes nothing on trust: a line that breaks the format gives none instead of a half-filled
 * message.
 */
#include "export/ExportMessage.h"

#include "export/NumberText.h"

#include <cassert>
#include <limits>

namespace stukniecia {

namespace {

constexpr std::string_view progressWord = "progress";
constexpr std::string_view keptWord = "kept";
constexpr std::string_view failureWord = "failure";

// Replaces character by character, so "\r\n" becomes two spaces. A break left in would end the
// message early and make its remainder look like another line.
std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// Refuses what is above the int64 maximum, which the cast would otherwise turn negative.
std::optional<std::int64_t> count(std::string_view text)
{
    const auto value = wholeNumber(text);
    if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

std::optional<ExportMessage> readProgress(std::string_view numbers)
{
    const std::size_t space = numbers.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const auto done = count(numbers.substr(0, space));
    const auto total = count(numbers.substr(space + 1));
    // "progress 0 0" is refused, so a reader can divide by the total. That DONE does not fall
    // between lines cannot be seen from one line and is not checked.
    if (!done || !total || *total == 0 || *done > *total)
        return std::nullopt;
    return ExportMessage::progress(*done, *total);
}

// "word" alone gives an empty rest; "word " and more gives what follows the
// space; anything else, none.
std::optional<std::string_view> after(std::string_view line, std::string_view word)
{
    // The character after the word decides: "keptx" begins with "kept" but is refused.
    if (!line.starts_with(word))
        return std::nullopt;
    const std::string_view rest = line.substr(word.size());
    if (rest.empty())
        return rest;
    if (rest.front() != ' ')
        return std::nullopt;
    return rest.substr(1);
}

} // namespace

std::string lineOf(const ExportMessage& message)
{
    switch (message.kind) {
    case ExportMessage::Kind::progress:
        assert(0 <= message.done && message.done <= message.total && message.total > 0);
        return std::string(progressWord) + ' ' + std::to_string(message.done) + ' ' +
               std::to_string(message.total) + '\n';
    case ExportMessage::Kind::kept:
        if (message.sentence.empty())
            return std::string(keptWord) + '\n';
        return std::string(keptWord) + ' ' + oneLine(message.sentence) + '\n';
    case ExportMessage::Kind::failure:
        assert(!message.sentence.empty() && "a failure says what failed");
        return std::string(failureWord) + ' ' + oneLine(message.sentence) + '\n';
    }
    return {};
}

std::optional<ExportMessage> readExportLine(std::string_view line)
{
    if (const auto numbers = after(line, progressWord))
        return readProgress(*numbers);
    // An empty sentence is valid here, meaning that nothing was kept; a failure below must have
    // one.
    if (const auto sentence = after(line, keptWord))
        return ExportMessage::kept(std::string(*sentence));
    if (const auto sentence = after(line, failureWord); sentence && !sentence->empty())
        return ExportMessage::failure(std::string(*sentence));
    return std::nullopt;
}

} // namespace stukniecia
