/*
 * Gives each test an office in a temporary folder, with a clerk that plays back what the test
 * queued. Answers and paths are taken from the front as the office asks, while messages, documents
 * and printouts pile up for the test to check afterwards.
 */
#include "tests/support/office_test.h"

#include <cstdlib>

#include "platform/files/paths.h"
#include "school/password.h"
#include "tests/support/sample.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

fs::path installation(const TempFolder& folder, Data data) {
  // This runs while the office member is being initialised, so the sample's files are in place
  // before the office is constructed. It relies on the folder being declared ahead of the office.
  use_cheapest_password_hashes();
  if (data == Data::sample) copy_sample_school(folder / "ostrel");
  return folder / "ostrel";
}

}  // namespace

Texts ScriptedClerk::heard() {
  Texts texts;
  // heard_ lasts between calls: once 3 messages have been heard and 2 more arrive, the next call
  // returns just those 2.
  for (; heard_ < messages.size(); ++heard_) texts.push_back(messages[heard_].text);
  return texts;
}

Workbook ScriptedClerk::workbook() const {
  if (documents.empty())
    throw std::logic_error("no workbook was handed over" +
                           (messages.empty() ? "" : ": " + messages.back().text));
  return read_workbook(documents.back());
}

Answer ScriptedClerk::answer(const Question& question) {
  // Questions join the messages, so heard gives both in the order they came, even a question that
  // nobody expected.
  messages.push_back(question.message);
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << question.message.text;
    return Answer::no;
  }
  const Answer next = answers.front();
  answers.pop_front();
  return next;
}

std::optional<fs::path> ScriptedClerk::choose(const PathRequest&) {
  if (paths.empty()) return std::nullopt;
  const fs::path next = paths.front();
  paths.pop_front();
  return next;
}

bool ScriptedClerk::open_document(const fs::path& file) {
  documents.push_back(file);
  // A document that a test names without making it has nothing to picture.
  const auto copy =
      fs::exists(file) ? picture_path(path_text(file.stem()), path_text(file.extension())) : std::nullopt;
  if (copy) fs::copy_file(file, *copy, fs::copy_options::overwrite_existing);
  return has_spreadsheet_program;
}

std::optional<fs::path> picture_path(std::string_view name, std::string_view extension) {
  const char* folder = std::getenv("OSTREL_PICTURES");
  if (!folder) return std::nullopt;
  fs::create_directories(folder);
  std::string stem =
      fmt::format("{}.{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), name);
  // A slash, as in the name of a parameterised test, would otherwise be read as a folder.
  std::ranges::replace(stem, '/', '_');
  static std::map<std::string, int> taken;
  // Counts per stem, so the test Opens gets "Opens.class.1.png" and then "Opens.class.2.png".
  return folder / text_path(fmt::format("{}.{}{}", stem, ++taken[stem], extension));
}

OfficeTest::OfficeTest(Data data, const std::string& location)
    : office(installation(folder, data), clerk, data == Data::empty ? location : "") {
  office.settings.set_all({setting::s_year.as(115), setting::s_ul.as(1), setting::s_exam.as(1)});
  office.follow_settings();
  office.today = [] { return Date::roc(115, 10, 15); };
  // A job that uses a field it did not read then writes nines where the test expects the field.
  office.store.marks_unread = true;
}

void OfficeTest::break_writes_to(std::string table, int after) {
  // The lambda counts down its own copy of `after`. With 2, the first two writes see 2 and 1 and
  // pass, the third sees 0 and throws, and so do later ones. Writes to other tables do not count,
  // as && stops before the decrement.
  store.before_write = [table, after](const std::string& written) mutable {
    if (written == table && after-- <= 0) throw Failure("無法寫入 " + table);
  };
}

}  // namespace ostrel::testing
