// Fuzz target for the record reader: any bytes must either be refused as a corrupt stream or read
// into a graph that the writer can write again and the reader read back; a record list read from
// them must survive a round trip unchanged, bit for bit, and so must its JSON form in tamblin-save
// (which refuses only stars outside 0 to 3 and a level id given twice).

#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string_view>

#include "RecordJson.h"

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/levels/GameLevelRecordDataFormat.h"

namespace {

using engine::NrbfReader;
using engine::NrbfWriter;
using tamblin::GameLevelRecordDataFormat;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& layouts = GameLevelRecordDataFormat::StoredLayouts();
    auto read = NrbfReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), layouts);
    if (!read.graph) {
        Check(!read.error.empty());
        return 0;
    }
    // Whatever the reader accepts, the writer writes, and the reader reads again.
    std::string rewritten = NrbfWriter::Write(*read.graph);
    auto again = NrbfReader::Read(rewritten, layouts);
    Check(again.graph.has_value());
    Check(NrbfWriter::Write(*again.graph) == rewritten);

    auto records = GameLevelRecordDataFormat::FromGraph(*read.graph);
    if (!records) return 0;
    std::string stored = NrbfWriter::Write(records->ToGraph());
    auto back = NrbfReader::Read(stored, layouts);
    Check(back.graph.has_value());
    auto reread = GameLevelRecordDataFormat::FromGraph(*back.graph);
    Check(reread.has_value());
    Check(NrbfWriter::Write(reread->ToGraph()) == stored);

    bool refusable = false;
    std::set<int32_t> ids;
    for (const auto& item : records->recordItems.value_or(std::vector<tamblin::GameLevelRecordItem>{})) {
        refusable = refusable || item.stars < 0 || item.stars > 3 || !ids.insert(item.levelID).second;
    }
    try {
        auto fromJson = tamblin::RecordJson::FromJson(nlohmann::json::parse(tamblin::RecordJson::ToJson(*records).dump()));
        Check(!refusable);
        Check(NrbfWriter::Write(fromJson.ToGraph()) == stored);
    } catch (const std::invalid_argument&) {
        Check(refusable);
    }
    return 0;
}
