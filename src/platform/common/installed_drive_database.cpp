/*
 * Finds, reads with a size bound and parses the drive database once per process, then returns the
 * cached result, or its absence, on every later call.
 */
#include "installed_drive_database.h"

#include "small_file.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

namespace {

constexpr std::size_t MAX_DATABASE_BYTES = 16 * 1024 * 1024;  // today's file is about 250 KB

std::optional<Drive_Database> Load() {
    std::vector<std::string> paths = {"/var/lib/smartmontools/drivedb/drivedb.h", "/usr/share/smartmontools/drivedb.h"};
    if (const char* chosen = std::getenv("DPROBE_DRIVEDB"))
        paths = chosen[0] ? std::vector<std::string>{chosen} : std::vector<std::string>{};
    // A file that is missing, too large or unparsable falls through to the next path.
    for (const std::string& path : paths)
        if (auto text = Read_Small_File(path, MAX_DATABASE_BYTES))
            if (auto database = Drive_Database::Parse(text.value()))
                return database;
    return std::nullopt;
}

} // namespace

const Drive_Database* Installed_Drive_Database() {
    static const std::optional<Drive_Database> database = Load();
    return database ? &*database : nullptr;
}

} // namespace dprobe
