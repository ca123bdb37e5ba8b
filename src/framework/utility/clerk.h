#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

class Printout;

enum class Icon { none, information, question, exclamation, stop };

inline constexpr std::string_view usual_title = "訊息視窗";

struct Message {
  std::string text;
  Icon icon = Icon::information;
  std::string title{usual_title};
};

/// What the clerk is told of a file that the desktop could not open.
std::string not_opened_text(const std::filesystem::path& file);

enum class Answer { yes, no, cancel };

struct Question {
  enum class Buttons { yes_no, yes_no_cancel, ok_cancel };

  Message message;
  Buttons buttons = Buttons::yes_no;
  Answer preset = Answer::yes;  ///< what Enter chooses; OK is `yes`
};

struct PathRequest {
  enum class Kind { existing_file, new_file, folder };

  std::string prompt;
  std::string patterns;  ///< "*.xls *.xlsx"
  std::filesystem::path start;
  Kind kind = Kind::existing_file;
};

enum class PrintTo { preview, printer };

/// The person at the desk, as rules and screens reach them. Never wait for them inside a Transaction.
class Clerk {
 public:
  virtual ~Clerk() = default;

  void tell(std::string text, Icon icon = Icon::information, std::string_view title = usual_title) {
    show({std::move(text), icon, std::string(title)});
  }

  void stop(std::string text) { tell(std::move(text), Icon::stop); }

  /// Yes or No.
  bool ask(std::string text, Icon icon = Icon::question, std::string_view title = usual_title) {
    return answer({{std::move(text), icon, std::string(title)}}) == Answer::yes;
  }

  /// Says on the status line of the screen at work how far a long job has come. It is cheap, and never waits.
  void progress(std::string_view text) {
    if (status_line) status_line(text);
  }

  virtual void show(const Message& message) = 0;
  virtual Answer answer(const Question& question) = 0;
  /// Nothing when they back out.
  virtual std::optional<std::filesystem::path> choose(const PathRequest& request) = 0;
  /// Hands a file to the desktop's program for it; false when there is none. A desktop that finds out only
  /// later that it could not open the file tells the clerk through `not_opened` then.
  virtual bool open_document(const std::filesystem::path& file) = 0;
  /// Says which file the desktop could not open, and where it is.
  virtual void not_opened(const std::filesystem::path& file) {
    tell(not_opened_text(file), Icon::exclamation);
  }
  /// A printout without rows is refused with NothingFound, before any preview or printer sees it.
  void print(const Printout& printout, PrintTo destination);
  /// While the store waits for another PC's work: true waits on. Asked again and again, each time briefly.
  virtual bool keeps_waiting(std::chrono::milliseconds /*waited*/) { return true; }
  /// The same while a file waits for another program that holds it locked.
  virtual bool keeps_waiting_for(const std::filesystem::path& /*file*/,
                                 std::chrono::milliseconds /*waited*/) {
    return true;
  }

  std::function<void(std::string_view)> status_line;

 protected:
  virtual void send_to_print(const Printout& printout, PrintTo destination) = 0;
};

}  // namespace ostrel
