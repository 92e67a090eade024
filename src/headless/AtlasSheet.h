#pragma once
// Writes every texture atlas into a folder as PNG plus XML description, to look at the art:
// atlas1 .. atlas4 and border1 .. border14 (.png and .xml each). The names match what
// data/atlases/ accepts, so a sheet can be edited and dropped back in.
#include <string>

namespace headless {

// Returns false and sets `error` when an atlas cannot be built or a file cannot be written.
bool writeAtlasSheets(const std::string& dir, std::string& error);

} // namespace headless
