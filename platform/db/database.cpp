#include "platform/db/database.h"

#include <sqlite3.h>

#include <strings.h>

namespace platform::db {

struct Statement::Impl {
    sqlite3_stmt* stmt = nullptr;
    sqlite3* db = nullptr;
    ~Impl() { sqlite3_finalize(stmt); }
};

struct Database::Impl {
    sqlite3* db = nullptr;
    ~Impl() { sqlite3_close_v2(db); }
};

namespace {

bool fail(std::string& error, sqlite3* db, int rc) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return false;
}

}  // namespace

// ---- Statement ----------------------------------------------------------------------------------

Statement::Statement() = default;
Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

bool Statement::valid() const { return impl_ && impl_->stmt; }

bool Statement::bind(int index, std::int64_t value) {
    if (!valid()) return false;
    const int rc = sqlite3_bind_int64(impl_->stmt, index, value);
    return rc == SQLITE_OK || fail(error_, impl_->db, rc);
}

bool Statement::bind(int index, double value) {
    if (!valid()) return false;
    const int rc = sqlite3_bind_double(impl_->stmt, index, value);
    return rc == SQLITE_OK || fail(error_, impl_->db, rc);
}

bool Statement::bind(int index, std::string_view value) {
    if (!valid()) return false;
    const int rc = sqlite3_bind_text64(impl_->stmt, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
    return rc == SQLITE_OK || fail(error_, impl_->db, rc);
}

bool Statement::reset() {
    if (!valid()) return false;
    error_.clear();
    sqlite3_reset(impl_->stmt);
    return sqlite3_clear_bindings(impl_->stmt) == SQLITE_OK;
}

bool Statement::step() {
    if (!valid()) return false;
    const int rc = sqlite3_step(impl_->stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(error_, impl_->db, rc);
    return false;
}

int Statement::column_count() const { return valid() ? sqlite3_column_count(impl_->stmt) : 0; }

std::string Statement::column_name(int column) const {
    if (!valid() || column < 0 || column >= column_count()) return {};
    const char* n = sqlite3_column_name(impl_->stmt, column);
    return n ? n : "";
}

std::optional<int> Statement::column_index(std::string_view name) const {
    for (int c = 0; c < column_count(); ++c) {
        const std::string n = column_name(c);
        if (n.size() == name.size() && strncasecmp(n.data(), name.data(), n.size()) == 0) return c;
    }
    return std::nullopt;
}

bool Statement::is_null(int column) const {
    return !valid() || column < 0 || column >= column_count() ||
           sqlite3_column_type(impl_->stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::column_int(int column) const {
    return is_null(column) ? 0 : sqlite3_column_int64(impl_->stmt, column);
}

double Statement::column_double(int column) const {
    return is_null(column) ? 0.0 : sqlite3_column_double(impl_->stmt, column);
}

std::string Statement::column_text(int column) const {
    if (is_null(column)) return {};
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(impl_->stmt, column));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(impl_->stmt, column))) : "";
}

// ---- Database -----------------------------------------------------------------------------------

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

bool Database::open_read_only(const std::string& file) {
    close();
    auto impl = std::make_unique<Impl>();
    const int rc = sqlite3_open_v2(file.c_str(), &impl->db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        fail(error_, impl->db, rc);
        return false;
    }
    // A file that is not a database opens; its first read tells.
    sqlite3_stmt* probe = nullptr;
    const int rp = sqlite3_prepare_v2(impl->db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    const int rs = rp == SQLITE_OK ? sqlite3_step(probe) : rp;
    sqlite3_finalize(probe);
    if (rs != SQLITE_ROW) {
        fail(error_, impl->db, rs);
        return false;
    }
    impl_ = std::move(impl);
    error_.clear();
    return true;
}

void Database::close() { impl_.reset(); }

bool Database::is_open() const { return impl_ && impl_->db; }

Statement Database::prepare(std::string_view sql) {
    Statement s;
    if (!is_open()) {
        s.error_ = error_ = "the database is not open";
        return s;
    }
    auto impl = std::make_unique<Statement::Impl>();
    impl->db = impl_->db;
    const int rc = sqlite3_prepare_v2(impl_->db, sql.data(), static_cast<int>(sql.size()), &impl->stmt, nullptr);
    if (rc != SQLITE_OK || !impl->stmt) {
        fail(error_, impl_->db, rc);
        s.error_ = error_;
        return s;
    }
    s.impl_ = std::move(impl);
    return s;
}

bool Database::table_columns(std::string_view table, std::vector<std::string>* columns) {
    // The table's name is a bound value of the engine's own table function, never SQL text.
    Statement s = prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
    if (!s.valid() || !s.bind(1, table)) return false;
    std::vector<std::string> names;
    while (s.step()) names.push_back(s.column_text(0));
    if (!s.error().empty()) {
        error_ = s.error();
        return false;
    }
    if (columns) *columns = names;
    return !names.empty();
}

}  // namespace platform::db
