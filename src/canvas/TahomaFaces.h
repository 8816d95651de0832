#pragma once

#include <string>
#include <vector>

namespace stukniecia {

// The window's layout and the picture's captions were made for Tahoma.
// Debian's fonts-wine ships a free face with Tahoma's metrics and every
// Polish letter (tahoma.ttf, tahomabd.ttf), in a folder of its own that
// fontconfig does not scan.

// The face files found, regular first; empty when the package is absent.
const std::vector<std::string>& tahomaFaceFiles();

// Registers tahomaFaceFiles() with the process's fontconfig configuration,
// the one the canvas's face lookup uses, and returns them. Without them,
// "Tahoma" falls back as any family the system lacks. Safe to call again: a
// file already registered is not added twice, and one that was dropped
// meanwhile is added back (Qt clears fontconfig's application fonts whenever
// it adds one of its own).
const std::vector<std::string>& registerTahomaFaces();

// The Tahoma-compatible face files in `folders`: each file from the first
// folder that has it, regular first.
std::vector<std::string> findTahomaFaces(const std::vector<std::string>& folders);

} // namespace stukniecia
