#pragma once
// A read-only embedded database (SQLite underneath): open a file, prepare a statement, bind its
// parameters, step through its rows and read their columns by position or by name. Every query
// is a prepared statement whose values arrive as bound parameters: no SQL text is ever made from
// data. Errors are values carrying the engine's own text; nothing here throws.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

class Database;

// A prepared statement of an open database. Columns are counted from 0.
class Statement {
public:
    Statement();
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    bool valid() const;
    // Parameters are counted from 1, as the engine counts them. False (and error()) on failure.
    bool bind(int index, std::int64_t value);
    bool bind(int index, double value);
    bool bind(int index, std::string_view value);
    // Back before the first row, keeping the statement and clearing the bound values.
    bool reset();

    // Moves to the next row: true while there is one; false at the end or on an error (error()
    // then is not empty).
    bool step();

    int column_count() const;
    std::string column_name(int column) const;
    // The position of the column with this name (compared without regard to case), or nothing.
    std::optional<int> column_index(std::string_view name) const;
    bool is_null(int column) const;
    std::int64_t column_int(int column) const;
    double column_double(int column) const;
    std::string column_text(int column) const;  // UTF-8; a number as the engine writes it

    const std::string& error() const { return error_; }

private:
    friend class Database;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Opens an existing file for reading only (never creates it). False and error() on failure.
    bool open_read_only(const std::string& file);
    void close();
    bool is_open() const;

    // A prepared statement of one SQL text; an invalid one (with the engine's text in error()
    // of both) when the text does not prepare.
    Statement prepare(std::string_view sql);

    // Whether the table exists; its column names in table order go into `columns` when given.
    bool table_columns(std::string_view table, std::vector<std::string>* columns = nullptr);

    const std::string& error() const { return error_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

}  // namespace platform::db
