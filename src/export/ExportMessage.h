#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stukniecia {

// What the export tells the program that runs it (the window's "Zapisz
// film…"), one line each on --progress-fd, in UTF-8:
//
//   progress DONE TOTAL   frames made of all the run makes: 0 <= DONE <= TOTAL,
//                         0 < TOTAL, DONE never less than the line before;
//                         the last one of a run that was not stopped reaches TOTAL
//   kept SENTENCE         last, after a stop: what of the run is complete on
//                         disk ("Film x.mp4 zapisano do stuknięcia 16 z 435.");
//                         "kept" alone when nothing is
//   failure SENTENCE      last, after a failure: what failed, and what was kept
//
// Both sides go through lineOf() and readExportLine(), so that a change of
// the one is a change of the other.
struct ExportMessage {
    enum class Kind { progress, kept, failure };

    Kind kind = Kind::progress;
    std::int64_t done = 0;  // progress
    std::int64_t total = 0; // progress
    std::string sentence;   // kept, failure; one line

    static ExportMessage progress(std::int64_t done, std::int64_t total) { return {Kind::progress, done, total, {}}; }
    static ExportMessage kept(std::string sentence) { return {Kind::kept, 0, 0, std::move(sentence)}; }
    static ExportMessage failure(std::string sentence) { return {Kind::failure, 0, 0, std::move(sentence)}; }

    friend bool operator==(const ExportMessage&, const ExportMessage&) = default;
};

// The message as its line, "\n" at the end. A line break inside a sentence
// becomes a space: a sentence is one line.
std::string lineOf(const ExportMessage& message);

// The message `line` (without its "\n") says; none when it is no line of
// the export's, or one whose numbers break the rules above.
std::optional<ExportMessage> readExportLine(std::string_view line);

} // namespace stukniecia
