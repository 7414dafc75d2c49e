// A drop-down box as the editors' core states describe it, without Qt: the window mirrors it.
#pragma once

#include <string>
#include <vector>

// Its items (Windows-1252 bytes), the chosen index (-1 for none) and whether it is shown. A hidden
// box keeps its items and its choice.
struct TKeuzeBox {
    std::vector<std::string> Items = {};
    int Gekozen = -1;
    bool Getoond = false;

    bool operator==(const TKeuzeBox&) const = default;
};
