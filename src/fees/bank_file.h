#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "framework/utility/office.h"
#include "school/tables.h"

/// The bank payment file smfee.dbf: a row of amounts for each student of the listed classes.
namespace ostrel::fees {

inline constexpr int amount_slots = 24;
inline constexpr int largest_amount = 999'999;

std::filesystem::path bank_file(const Office& office);

/// A student's row of the file; the fields not named here are blank.
struct BankRow {
  Text student, name, department, class_name, seat;
  std::array<std::optional<int>, amount_slots> slots;  ///< empty where the item is not billed
  Text address, identity;

  int total() const;
};

struct BankTransfer {
  std::vector<BankRow> rows;
  int counted = 0;  ///< the membership rows taken, with items or without
};

/// The rows of the file for these classes, in their order. A student in several of them is written once,
/// under the first that is a home class, else the first. More items than slots, or an amount or total
/// that six digits cannot hold, is a Failure that names every such student.
BankTransfer bank_transfer(Store& store, Term term, const std::vector<Class>& classes);

/// Rewrites the file from these classes and returns the membership rows counted. Nothing is written when
/// the transfer fails.
int transfer_to_bank(Office& office, const std::vector<Class>& classes);

/// "001234"
std::string amount_text(int amount);
/// What the file takes of a seat: "07" of "07" and of "007".
Text bank_seat(const Text& seat);

/// The 45 fields of a row, in the file's order.
std::vector<Value> bank_cells(const BankRow& row);

/// Empties the file and writes these rows into it, in place of the old file at once. Returns where
/// characters were lost.
/// The staged file is noted in the store, so that the next start removes what a stopped run leaves.
[[nodiscard]] std::string write_bank_file(Store& store, const std::filesystem::path& file,
                                          const std::vector<BankRow>& rows);
/// An empty file, unless there is one.
void ensure_bank_file(const std::filesystem::path& file);
/// Marks the student's rows deleted and returns how many there were.
int remove_from_bank_file(const std::filesystem::path& file, const Text& student);

}  // namespace ostrel::fees
