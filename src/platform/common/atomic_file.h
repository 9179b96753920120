// Replaces a file in one step, as readers that may look at any moment need: the text goes
// to a new temporary file in the same folder, which is then renamed over the target.
#pragma once

#include <string>

namespace dprobe {

// Empty on success, otherwise why not. The temporary file is created exclusively and never
// through a link; a target that exists and is not a regular file (a link, a folder, a
// device) is left alone and refused. The result is readable by everyone (mode 0644).
std::string Replace_File_Atomically(const std::string& path, const std::string& contents);

} // namespace dprobe
