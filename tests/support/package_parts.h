/*
 * Reads one named part of a zip package into a string, throwing when the package cannot be opened
 * or the part cannot be found or opened.
 */
#pragma once
#include <zip.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvane::testing {

// One part of a written package, read back with libzip.
inline std::string readPart(const std::filesystem::path& package, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &error);
    if (!archive) throw std::runtime_error("not a zip archive: " + package.string());
    std::string data;
    zip_stat_t stat;
    zip_file_t* file = nullptr;
    if (zip_stat(archive, name, 0, &stat) == 0 && (file = zip_fopen(archive, name, 0))) {
        data.resize(stat.size);
        const auto read = zip_fread(file, data.data(), data.size());
        zip_fclose(file);
        // A short read gives an empty string, not a truncated one, the same result as a part of
        // size zero.
        if (read != static_cast<zip_int64_t>(stat.size)) data.clear();
    }
    zip_close(archive);
    if (!file) throw std::runtime_error(std::string("no part ") + name + " in " + package.string());
    return data;
}

} // namespace korvane::testing
