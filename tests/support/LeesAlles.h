// A file's bytes as one string, to compare what a program wrote byte for byte; "" when the file
// cannot be read, which the comparison then shows.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string LeesAlles(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
