#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "framework/utility/documents.h"
#include "framework/utility/office.h"
#include "school/queries.h"
#include "tests/support/folders.h"

namespace ostrel::testing {

using Texts = std::vector<std::string>;

/// Answers as the test has told it to, and keeps all that it is shown.
class ScriptedClerk : public Clerk {
 public:
  /// The next questions get these answers; a question that nobody expected fails the test.
  void will_answer(std::initializer_list<Answer> next) { answers.insert(answers.end(), next); }
  void will_say_yes() { answers.push_back(Answer::yes); }
  void will_say_no() { answers.push_back(Answer::no); }
  /// A chooser that is given nothing is cancelled.
  void will_choose(std::filesystem::path path) { paths.push_back(std::move(path)); }

  /// The texts of the messages and questions since it was last asked.
  Texts heard();
  /// The workbook that was handed over last, read back from its file.
  Workbook workbook() const;

  void show(const Message& message) override { messages.push_back(message); }
  Answer answer(const Question& question) override;
  std::optional<std::filesystem::path> choose(const PathRequest& request) override;
  bool open_document(const std::filesystem::path& file) override;
  /// Each time it is asked, the file goes on the list; `gives_up_waiting` says no.
  bool keeps_waiting_for(const std::filesystem::path& file, std::chrono::milliseconds) override {
    waited_for.push_back(file);
    return !gives_up_waiting;
  }

  std::vector<Message> messages;
  std::deque<Answer> answers;
  std::deque<std::filesystem::path> paths;
  std::vector<std::filesystem::path> documents;
  std::vector<std::pair<Printout, PrintTo>> printouts;
  bool has_spreadsheet_program = true;
  std::vector<std::filesystem::path> waited_for;
  bool gives_up_waiting = false;

 protected:
  void send_to_print(const Printout& printout, PrintTo destination) override {
    printouts.emplace_back(printout, destination);
  }

 private:
  std::size_t heard_ = 0;
};

/// While OSTREL_PICTURES names a folder, tests leave there every screen, workbook and printout they make.
/// This is a fresh path in it, named after the running test.
std::optional<std::filesystem::path> picture_path(std::string_view name, std::string_view extension);

enum class Data { empty, sample };

/// An installation of its own, in the first semester of 115 at exam 1, on 115/10/15.
class OfficeTest : public ::testing::Test {
 protected:
  /// `location` puts an empty installation's tables elsewhere than in memory.
  explicit OfficeTest(Data data = Data::empty, const std::string& location = ":memory:");

  /// `add(Class{.cl_no = "15301111", .cl_name = "機械一1"})` returns the row as stored.
  template <Declared Row>
  Row add(Row row) {
    return store.insert(std::move(row));
  }

  /// The row as it now is in the store.
  template <Declared Row>
  Row fresh(const Row& row) {
    return Query<Row>(store, table_holding(row)).with_ids({row.id}).first().value();
  }

  /// From now on every write to the table fails, after so many have gone through.
  void break_writes_to(std::string table, int after = 0);

  TempFolder folder;
  ScriptedClerk clerk;
  Office office;
  Store& store = office.store;
};

}  // namespace ostrel::testing
