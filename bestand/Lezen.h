// Reading a project file from the disk: only a regular file is read, and only up to the size a
// project can have. Shared by the workbench's file commands and by the evaluator.
#pragma once

#include <cstddef>
#include <string>

enum class LeesFout {
    Geen,
    Open,               // cannot be opened (foutnummer says why)
    GeenGewoonBestand,  // a folder, a device, a pipe
    Lezen,              // a read failed part-way (foutnummer says why)
    TeGroot,
};

struct TLeesUitkomst {
    LeesFout fout = LeesFout::Geen;
    int foutnummer = 0;  // errno of a failed open or read; 0 otherwise
    bool isMap = false;  // GeenGewoonBestand: it is a folder
};

// The whole file into inhoud. Files above maxGrootte are not read.
TLeesUitkomst LeesGeheel(const std::string& pad, std::string& inhoud, std::size_t maxGrootte);
