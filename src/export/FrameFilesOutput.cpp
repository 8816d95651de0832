#include "FrameFilesOutput.h"

#include "ExportError.h"
#include "SystemErrorText.h"

namespace stukniecia {

FrameFilesOutput::FrameFilesOutput(std::string folderText, std::int32_t guests, std::int64_t clinks)
    : folderText_(std::move(folderText)), guests_(guests), clinks_(clinks)
{
}

void FrameFilesOutput::take(const RunFrame& frame)
{
    if (const auto failure = writer_.write(frame.picture, folderText_, guests_, frame.licznik))
        throw ExportError(frameFailureMessage(*failure));
    ++done_;
}

} // namespace stukniecia
