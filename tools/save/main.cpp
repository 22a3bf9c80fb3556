// tamblin-save: shows the level result file and the preference store as JSON, and writes a level
// result file from JSON, for players and maintainers.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>
#include <iterator>
#include <stdexcept>

#include "RecordJson.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace {

using tamblin::GameLevelRecordDataFormat;
using tamblin::RecordJson;

// Carries a finished message for the user; main catches it with all other exceptions and prints it
// after the program's name.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file passes three gates, each with its own message: it can be read, its bytes parse as an
// object graph of the stored layouts, and that graph is a well-formed record list. Nothing is
// printed until all three are passed.
void RecordsToJson(const std::string& file) {
    std::error_code ec;
    auto bytes = engine::FileContent::Read(file, ec);
    if (!bytes) throw Failure(fmt::format("cannot read '{0}': {1}", file, ec.message()));
    auto read = engine::NrbfReader::Read(*bytes, GameLevelRecordDataFormat::StoredLayouts());
    if (!read.graph) throw Failure(fmt::format("'{0}' is not a level record file: {1}", file, read.error));
    auto records = GameLevelRecordDataFormat::FromGraph(*read.graph);
    if (!records) throw Failure(fmt::format("'{0}' does not hold a well-formed level record list", file));
    std::cout << RecordJson::ToJson(*records).dump() << '\n';
}

// All of standard input is read and checked before the file is touched, so bad JSON leaves an
// existing file as it was.
void RecordsFromJson(const std::string& file) {
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    GameLevelRecordDataFormat records;
    try {
        records = RecordJson::FromJson(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        // Text that is no JSON and JSON that is no record list are told apart by the exception
        // type: the parser throws its own, FromJson throws std::invalid_argument.
        throw Failure(fmt::format("standard input is not valid JSON: {0}", e.what()));
    } catch (const std::invalid_argument& e) {
        throw Failure(fmt::format("standard input is not a level record list: {0}", e.what()));
    }
    std::error_code ec;
    if (!engine::AtomicFile::Write(file, engine::NrbfWriter::Write(records.ToGraph()), ec)) {
        throw Failure(fmt::format("cannot write '{0}': {1}", file, ec.message()));
    }
}

void PrefsToJson(const std::string& dir) {
    std::string error;
    auto values = engine::PlayerPrefs::ReadAll(dir, error);
    if (!values) throw Failure(error);
    // Made an object from the start, so an empty store prints as {} and not as null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *values) {
        // A value holds one type at a time and get_if gives null for the others, so at most one of
        // these three lines stores it. Floats go through FloatJson, or an infinity or NaN would be
        // printed as null.
        if (const auto* i = std::get_if<int32_t>(&value)) out[key] = *i;
        if (const auto* f = std::get_if<float>(&value)) out[key] = RecordJson::FloatJson(*f);
        if (const auto* s = std::get_if<std::string>(&value)) out[key] = *s;
    }
    std::cout << out.dump(2) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows and edits Tamblin's saved data."};
    // Exactly one subcommand must be given, so two of them can share `file` and only one branch
    // below runs.
    app.require_subcommand(1);
    std::string file;
    std::string dir;
    auto* toJson = app.add_subcommand("records-to-json", "Print the level result file FILE as JSON");
    toJson->add_option("FILE", file, "level result file (lvlRrd.dat)")->required();
    auto* fromJson = app.add_subcommand("records-from-json", "Write JSON read from standard input to FILE");
    fromJson->add_option("FILE", file, "level result file to write")->required();
    auto* prefs = app.add_subcommand("prefs-to-json", "Print the preference store of data directory DIR as JSON");
    prefs->add_option("DIR", dir, "data directory")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        if (*toJson) RecordsToJson(file);
        if (*fromJson) RecordsFromJson(file);
        if (*prefs) PrefsToJson(dir);
    } catch (const std::exception& e) {
        std::cerr << "tamblin-save: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
