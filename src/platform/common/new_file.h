// Every file D-PROBE creates (reports, dumps, exports) is made here: never through a link,
// never over a file that is there, and every write, the flush and the close checked, so a
// full disk or a planted link is a failure the caller reports, not a silent loss.
#pragma once

#include "device/device_result.h"

#include <string>
#include <string_view>
#include <vector>

namespace dprobe {

enum class If_Name_Taken {
    Fail,          // the name must be this one (files another tool reads by name)
    Pick_Another,  // "name (2).ext", "name (3).ext" ... (reports, exports)
};

// A new file in a folder, open for writing. Call Close() when done: a file that is destroyed
// unclosed, or whose write or close failed, is removed again.
class New_File {
public:
    // Creates folder/name with O_CREAT|O_EXCL|O_NOFOLLOW; `name` holds no '/'.
    static Device_Result<New_File> Create(const std::string& folder, const std::string& name, If_Name_Taken taken);

    New_File(New_File&& other) noexcept;
    New_File& operator=(New_File&&) = delete;
    New_File(const New_File&) = delete;
    ~New_File();

    Device_Status Write(std::string_view bytes);
    // Flushes to the disk and closes; only then is the file complete.
    Device_Status Close();

    // The path of the created file (folder + the name it got).
    const std::string& Path() const { return path_; }

private:
    New_File(int folder_fd, int fd, std::string name, std::string path);
    void Remove();

    int folder_fd_ = -1;
    int fd_ = -1;
    std::string name_;
    std::string path_;
};

// Creates a new file holding `bytes`; returns the path it was written to.
Device_Result<std::string> Write_New_File(const std::string& folder, const std::string& name, std::string_view bytes,
                                          If_Name_Taken taken = If_Name_Taken::Pick_Another);

// One file of a set that Write_New_Files creates.
struct New_File_Content {
    std::string name;
    std::string_view bytes;
};

// Creates the files of one set (a report and its certificate) under one number: "a.txt" and
// "b.json", or when any of those names is taken "a (2).txt" and "b (2).json", and so on, so
// that the files of one report never carry different numbers. Returns their paths, in order.
Device_Result<std::vector<std::string>> Write_New_Files(const std::string& folder, const std::vector<New_File_Content>& files);

// Whether FOLDER is a folder that takes a new file, found out by making one and removing it
// again: checked before long work whose report would otherwise be lost at its end.
Device_Status Check_Folder_Takes_New_Files(const std::string& folder);

// The n-th name tried for `name` (n >= 2): "report.txt" -> "report (2).txt".
std::string Numbered_File_Name(const std::string& name, int n);

} // namespace dprobe
