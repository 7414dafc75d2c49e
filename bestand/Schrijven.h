// Writing a project file so that a failure or a kill never costs the user's work: the text goes to
// a temporary file beside the real target (links resolved; unnamed while it is written, where the
// file system allows), every write, the flush and the close are checked, and only then does it
// replace the target in one rename. Where no temporary file can be made, or a replacement would
// split hard links or give the file another owner, the text is written in place, with a complete
// copy of the old text kept until the new one is whole.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

enum class SchrijfFout { Geen, Creatie, Schrijven, Afgebroken };

struct TSchrijfUitslag {
    SchrijfFout fout = SchrijfFout::Geen;
    std::string reden;  // why, in plain Dutch; empty on success
};

// The write call, replaceable so that tests can make a stream fail part-way.
using TSchrijfFunctie = std::function<ssize_t(int fd, const void* data, std::size_t lengte)>;

// Save As onto an existing file first keeps that file as `naam` without taking it from its place
// (a second name for it, or a complete copy across file systems). When that cannot be done,
// `toch` is asked with the reason ("oven.BAK bestaat al", "geen toegang"): true replaces the file
// without a backup, false stops with Afgebroken.
struct TBackup {
    std::string naam;
    std::function<bool(const std::string& reden)> toch;
};

TSchrijfUitslag SchrijfVeilig(const std::string& pad, std::string_view tekst,
                              const TSchrijfFunctie& schrijf, const TBackup* backup = nullptr);

// The whole file, when it can be opened as a regular file; a FIFO or device is refused without
// waiting on it. Files above maxGrootte are not read. reden gets why a file could not be read.
enum class LeesFout { Geen, Open, TeGroot };
LeesFout LeesGeheel(const std::string& pad, std::string& inhoud, std::size_t maxGrootte,
                    std::string* reden = nullptr);

// An error number as a reason a user can read: "Geen toegang", "Schijf vol", "Map bestaat niet".
// pad, when given, tells a missing file from a missing folder.
std::string FoutReden(int fout, const std::string& pad = "");
