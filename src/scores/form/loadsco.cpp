/*
 * Takes over the score record of another number, from this store or from another folder, up to a
 * chosen stage. The answer tells the opener whether the record came from elsewhere.
 */
#include "scores/form/dialogs.h"
#include "scores/record_transfer.h"

namespace ostrel::scores {
namespace {

class LoadscoScreen : public Screen {
 public:
  LoadscoScreen(Office& office, Text student)
      : Screen(office, "選擇欲轉入的年段成績"), student_(std::move(student)) {
    hold<Stusco, Corse, Studata>();
    lay_out(Column{Box{"[要轉入的學號]", bound([this] { return student_; })}.width(8),
                   Box{"[學號(原成績)]", source_}.mask("99!99999"), grade_choice(last_),
                   semester_choice(last_), Check{"指定不同檔案夾", elsewhere_},
                   Box{"[檔案夾]", saved(s_load_path)}.width(36).enabled_when([this] { return elsewhere_; }),
                   Row{Stretch{}, Button{"開始轉入", [this] { load(); }}, CloseButton{"離開"}}});
  }

  bool answer() const { return loaded_from_elsewhere_; }

 private:
  // A blank number throws before anything is read; a number without rows shows a message and
  // closes the screen.
  void load() {
    if (source_.blank()) throw Failure("請輸入原成績學號");
    const EarlierRecord earlier =
        elsewhere_ ? earlier_record(office_.path(office_.settings.get(s_load_path)), source_)
                   : earlier_record(store_, source_);
    if (earlier.rows.empty()) {
      clerk_.stop("學號" + source_ + "沒有任何學籍成績");
    } else {
      take_over_record(store_, earlier, student_, last_);
      // Set after the takeover, so a throw or an empty record leaves the answer false.
      loaded_from_elsewhere_ = elsewhere_;
    }
    close();
  }

  const Text student_;
  Text source_;
  Stage last_;
  bool elsewhere_ = false;
  bool loaded_from_elsewhere_ = false;
};

const Offer<LoadscoScreen> door{loadsco};

}  // namespace
}  // namespace ostrel::scores
