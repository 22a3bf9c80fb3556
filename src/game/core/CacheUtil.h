#pragma once
// Keeps one record graph per file in the persistent data directory, in the platform's binary
// object-graph format. A type T stored here supplies StoredLayouts(), ToGraph() and FromGraph().

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/NrbfGraph.h"

namespace tamblin {

class CacheUtil {
public:
    static std::filesystem::path GetPath(const std::string& fileName);

    // Replaces the file atomically; false, logged with `fileName`, on failure.
    template <class T>
    static bool Save(const T& value, const std::string& fileName) {
        return SaveGraph(value.ToGraph(), fileName);
    }

    // Nothing, silently, when there is no file; nothing, logged with `fileName`, when the file
    // cannot be read or its root is not a T.
    template <class T>
    static std::optional<T> Load(const std::string& fileName) {
        bool absent = false;
        auto graph = LoadGraph(fileName, T::StoredLayouts(), absent);
        if (absent) return std::nullopt;
        std::optional<T> value = graph ? T::FromGraph(*graph) : std::nullopt;
        if (!value) LogLoadFailure(fileName);
        return value;
    }

private:
    static bool SaveGraph(const engine::NrbfGraph& graph, const std::string& fileName);
    static std::optional<engine::NrbfGraph> LoadGraph(const std::string& fileName,
                                                      const std::vector<engine::NrbfClassLayout>& layouts, bool& absent);
    static void LogLoadFailure(const std::string& fileName);
};

}  // namespace tamblin
