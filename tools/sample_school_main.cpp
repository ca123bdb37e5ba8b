/*
 * Reads the command line into a directory and options, hands them to make_sample_school and
 * reports the outcome as an exit code: 2 for arguments it cannot read, 1 for an exception, 0
 * otherwise.
 */
#include <charconv>
#include <optional>
#include <span>

#include "sample_school/sample_school.h"

namespace {

constexpr const char* usage =
    "Usage: sample-school DIR [--students=N] [--years=N] [--before-transfer]\n"
    "Makes a fictional school in school year 115.\n"
    "  --students=N       students enrolled, 24 to 4000 (240)\n"
    "  --years=N          school years on file, 1 to 10 (4)\n"
    "  --before-transfer  this term's totals are not yet in the score records\n";

// False means either a different option or a bad number, so the caller can try the options in
// turn. The whole remainder must be a number that fits an int: --years=4x stops short of the end
// and fails, as does an empty value.
bool read_number(std::string_view argument, std::string_view option, int& number) {
  if (!argument.starts_with(option)) return false;
  const char* const end = argument.data() + argument.size();
  const auto [stop, error] = std::from_chars(argument.data() + option.size(), end, number);
  return error == std::errc() && stop == end;
}

// The first argument without a dash becomes the directory; a second one falls through to the
// number options and is refused. A repeated option keeps its last value.
bool read_arguments(std::span<char*> arguments, std::string& root, ostrel::SampleOptions& options) {
  for (const std::string_view argument : arguments) {
    if (argument == "--before-transfer") {
      options.transferred = false;
    } else if (root.empty() && !argument.starts_with("-")) {
      root = argument;
    } else if (!read_number(argument, "--students=", options.students) &&
               !read_number(argument, "--years=", options.years)) {
      return false;
    }
  }
  return !root.empty();
}

}  // namespace

int main(int count, char** arguments) {
  std::string root;
  ostrel::SampleOptions options;
  if (!read_arguments({arguments + 1, arguments + count}, root, options)) {
    fmt::print(stderr, "{}", usage);
    return 2;
  }
  try {
    ostrel::make_sample_school(root, options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
