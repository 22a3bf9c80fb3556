/*
 * Works out the data directory afresh on each call, from the override or else the environment, and
 * creates it before handing the path back. Both functions that return it do so even when creation
 * failed: PersistentDataPath logs the failure, Prepare passes it to its caller. They share
 * g_reported, so a directory that Prepare has just failed on is not logged again by
 * PersistentDataPath.
 */
#include "engine/files/DataPaths.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {
std::filesystem::path g_override;

std::filesystem::path DefaultPath() {
    // An empty variable counts as unset: with TAMBLIN_DATA_DIR empty and XDG_DATA_HOME=/d the
    // result is /d/tamblin.
    if (const char* dir = std::getenv("TAMBLIN_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tamblin";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tamblin";
    }
    return std::filesystem::current_path() / "tamblin-data";
}

std::filesystem::path g_reported;  // the directory whose failure was logged last

bool Create(const std::filesystem::path& dir, std::error_code& ec) {
    std::filesystem::create_directories(dir, ec);
    if (!ec && !std::filesystem::is_directory(dir, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    return !ec;
}
}  // namespace

std::filesystem::path DataPaths::PersistentDataPath() {
    std::filesystem::path dir = g_override.empty() ? DefaultPath() : g_override;
    std::error_code ec;
    if (!Create(dir, ec) && dir != g_reported) {
        Log::Error("Cannot create the data directory '{0}': {1}", dir.string(), ec.message());
        g_reported = dir;
    }
    return dir;
}

std::filesystem::path DataPaths::Prepare(std::error_code& ec) {
    std::filesystem::path dir = g_override.empty() ? DefaultPath() : g_override;
    if (!Create(dir, ec)) g_reported = dir;  // the caller reports it
    return dir;
}

void DataPaths::SetPersistentDataPath(const std::filesystem::path& dir) { g_override = dir; }

}  // namespace engine
