/*
 * Stores record graphs as files under the persistent data path, as the untyped half of the Save
 * and Load templates. Saving serializes the whole graph before AtomicFile gets the bytes; loading
 * reads the whole file and decodes it with the caller's layouts.
 */
#include "game/core/CacheUtil.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/DataPaths.h"
#include "engine/files/FileContent.h"
#include "engine/log/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace tamblin {

namespace fs = std::filesystem;

fs::path CacheUtil::GetPath(const std::string& fileName) { return engine::DataPaths::PersistentDataPath() / fileName; }

bool CacheUtil::SaveGraph(const engine::NrbfGraph& graph, const std::string& fileName) {
    try {
        std::error_code ec;
        if (engine::AtomicFile::Write(GetPath(fileName), engine::NrbfWriter::Write(graph), ec)) return true;
    } catch (const std::exception&) {
        // reported below, like any other failure
    }
    engine::Log::Error("Save cache file failed => {0}", fileName);
    return false;
}

std::optional<engine::NrbfGraph> CacheUtil::LoadGraph(const std::string& fileName,
                                                      const std::vector<engine::NrbfClassLayout>& layouts, bool& absent) {
    fs::path path = GetPath(fileName);
    std::error_code ec;
    // If the existence check itself fails, absent stays false and the read is still tried, so Load
    // reports a failure instead of silently returning nothing.
    absent = !fs::exists(path, ec) && !ec;
    if (absent) return std::nullopt;
    auto bytes = engine::FileContent::Read(path, ec);
    if (!bytes) return std::nullopt;
    auto result = engine::NrbfReader::Read(*bytes, layouts);
    // Only the decoder's reason is logged here; Load adds the error line through LogLoadFailure.
    if (!result.graph) engine::Log::Debug("{0}: {1}", fileName, result.error);
    return std::move(result.graph);
}

void CacheUtil::LogLoadFailure(const std::string& fileName) { engine::Log::Error("Load cache file failed => {0}", fileName); }

}  // namespace tamblin
