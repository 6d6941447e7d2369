#pragma once
// Loading every data table at start-up, with one clear error when a table or
// its list cannot be had, so start-up can show it and exit instead of waiting
// for ever:
//
//   TableLoading loading;
//   loading.Begin();                          // reads "LocalData/Tables.json", preloads
//   while (!loading.Done()) co_await ...;     // group texts may answer in later frames
//   if (auto error = loading.Finish()) { show error->message(); exit non-zero; }

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_error.h"

namespace qv::game {

// The texts of a package JSON file holding an array of texts ("LocalData/Tables"
// for LocalData/Tables.json; matched ignoring case). Throws TableError naming
// the file when it is missing, is not JSON (with the place of the fault) or is
// not an array of texts.
std::vector<std::string> ReadPackageNameList(std::string_view resourcePath);

// Builds every table manager of the game once, so every table is parsed at
// start-up; the first failure, or none. Also checks that the tuning table
// holds the row start-up reads (Id 1).
std::optional<TableErrorInfo> LoadAllTables();

class TableLoading {
  public:
    TableLoading();
    ~TableLoading();
    TableLoading(const TableLoading&) = delete;
    TableLoading& operator=(const TableLoading&) = delete;

    // Reads the table list and preloads every text it names. Never throws:
    // a fault is kept for Error() and Finish().
    void Begin(std::string_view listPath = "LocalData/Tables");
    // Every text has answered, or one has failed.
    bool Done() const;
    int Pending() const;
    const std::optional<TableErrorInfo>& Error() const;
    // Once Done(): builds every table manager; the first error of the whole
    // load (the list, a missing text, a bad table), or none.
    std::optional<TableErrorInfo> Finish();
    const std::vector<std::string>& Tables() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace qv::game
