#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>

#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Values are typed by SQLite's storage class: INTEGER, REAL or TEXT. The column has no declared
// type, so SQLite keeps each value as it was bound.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";

std::optional<PlayerPrefs::Value> ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(statement, column);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
            return static_cast<int32_t>(v);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        default: return std::nullopt;
    }
}

bool LoadAll(sqlite3* db, std::map<std::string, PlayerPrefs::Value>& values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (auto value = ColumnValue(statement, 1); key && value) values.emplace(key, std::move(*value));
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// Whether the database has the store's table; false when it cannot be asked.
bool HasPrefsTable(sqlite3* db, bool& hasTable) {
    sqlite3_stmt* statement = nullptr;
    constexpr const char* sql = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    hasTable = rc == SQLITE_ROW;
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// The open store: the database, its statements for writes (prepared once, on first use), and a copy
// of every value so reads need no query.
struct Store {
    sqlite3* db = nullptr;
    std::filesystem::path dir;
    bool opened = false;
    std::map<std::string, PlayerPrefs::Value> values;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* erase = nullptr;
};

Store g_store;

void LogFailure(const char* what) {
    Log::Error("Preference store: {0} failed: {1}", what, g_store.db ? sqlite3_errmsg(g_store.db) : "no database");
}

bool Exec(const char* sql) {
    if (sqlite3_exec(g_store.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure(sql);
    return false;
}

void CommitAtExit() { PlayerPrefs::Close(); }

bool IsRegularOrAbsent(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

// Opens the database at `path` into the store and loads its values; the SQLite result of the
// first step that failed. On failure the store holds no database.
int OpenAndLoad(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &g_store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(g_store.db, 2000);
    if (rc == SQLITE_OK) rc = sqlite3_exec(g_store.db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !LoadAll(g_store.db, g_store.values)) rc = sqlite3_errcode(g_store.db);
    if (rc != SQLITE_OK) {
        LogFailure("opening");
        sqlite3_close(g_store.db);
        g_store.db = nullptr;
        g_store.values.clear();
    }
    return rc & 0xFF;
}

// The first free name to keep an unreadable store under: ".unreadable", then ".unreadable.2" and so on.
std::string AsideName(const std::string& path) {
    const std::string base = path + ".unreadable";
    std::error_code ec;
    std::string name = base;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)) ||
                    std::filesystem::exists(std::filesystem::symlink_status(name + "-journal", ec));
         ++n) {
        name = base + "." + std::to_string(n);
    }
    return name;
}

// A store that is not a database, or a damaged one, would lose every later change as well: it is
// kept beside the new one, with its journal, for inspection, and an empty store takes its place.
// Each one is kept: a later unreadable store never replaces an earlier one.
void ReplaceUnreadable(const std::string& path) {
    const std::string aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return;
    std::filesystem::rename(path + "-journal", aside + "-journal", ec);
    Log::Error("Preference store: '{0}' cannot be read; kept as '{1}', starting an empty store", path, aside);
    OpenAndLoad(path);
}

// Opens the store of the current data directory. When it cannot be opened the values live in
// memory only, and the failure is logged once.
Store& Open() {
    std::filesystem::path dir = DataPaths::PersistentDataPath();
    if (g_store.opened && g_store.dir == dir) return g_store;
    PlayerPrefs::Close();
    static bool registered = false;
    if (!registered) {
        std::atexit(CommitAtExit);
        registered = true;
    }
    g_store.opened = true;
    g_store.dir = dir;
    std::string path = (dir / PlayerPrefs::kFileName).string();
    // SQLite would wait for ever on a FIFO, so only a regular file (or none) is opened.
    if (!IsRegularOrAbsent(path) || !IsRegularOrAbsent(path + "-journal")) {
        Log::Error("Preference store: opening failed: '{0}' or its journal is not a regular file; values are kept in memory only", path);
        return g_store;
    }
    int rc = OpenAndLoad(path);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) ReplaceUnreadable(path);
    return g_store;
}

// Runs one parameterised change inside the store's open transaction, through the statement kept in
// `slot` (prepared on first use).
template <class Bind>
void Change(sqlite3_stmt* Store::*slot, const char* sql, Bind bind) {
    Store& store = Open();
    if (!store.db) return;
    if (sqlite3_get_autocommit(store.db) && !Exec("BEGIN")) return;
    sqlite3_stmt*& statement = store.*slot;
    if (!statement && sqlite3_prepare_v2(store.db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        LogFailure(sql);
        sqlite3_finalize(statement);
        statement = nullptr;
        return;
    }
    bind(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) LogFailure(sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Put(const std::string& key, PlayerPrefs::Value value) {
    constexpr const char* sql = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)";
    Change(&Store::put, sql, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int(s, 2, *i);
        if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(s, 2, *f);
        if (const auto* t = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(s, 2, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        }
    });
    g_store.values.insert_or_assign(key, std::move(value));
}

template <class T>
const T* Find(const std::string& key) {
    Store& store = Open();
    auto it = store.values.find(key);
    return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Open().values.contains(key); }

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    const auto* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::optional<std::string> PlayerPrefs::GetString(const std::string& key) {
    const auto* v = Find<std::string>(key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Put(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Change(&Store::erase, "DELETE FROM prefs WHERE key = ?1", [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    });
    g_store.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = Open();
    if (store.db && (!sqlite3_get_autocommit(store.db) || Exec("BEGIN"))) Exec("DELETE FROM prefs");
    g_store.values.clear();
}

void PlayerPrefs::Save() {
    Store& store = Open();
    if (store.db && !sqlite3_get_autocommit(store.db)) Exec("COMMIT");
}

void PlayerPrefs::Close() {
    if (g_store.db) {
        sqlite3_finalize(g_store.put);
        sqlite3_finalize(g_store.erase);
        if (!sqlite3_get_autocommit(g_store.db)) Exec("COMMIT");
        sqlite3_close(g_store.db);
    }
    g_store = Store{};
}

std::optional<std::map<std::string, PlayerPrefs::Value>> PlayerPrefs::ReadAll(const std::filesystem::path& dir,
                                                                                std::string& error) {
    std::filesystem::path path = dir / kFileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no preference store at '" + path.string() + "'";
        return std::nullopt;
    }
    // Read-write when allowed, so that SQLite can roll back a commit cut short by a crash.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    // A store killed before its table was made (empty, or without the table) holds nothing, as
    // the game reads it.
    std::map<std::string, Value> values;
    bool hasTable = false;
    if (rc != SQLITE_OK || sqlite3_busy_timeout(db, 2000) != SQLITE_OK || !HasPrefsTable(db, hasTable) ||
        (hasTable && !LoadAll(db, values))) {
        error = "cannot read the preference store '" + path.string() + "': " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_close(db);
    return values;
}

}  // namespace engine
