/*
 * Opens the hour system's record editor and, from it, a small dialog for setting a promotion mark
 * by hand. The marks of the three grades are read from the promotion line of the grid and shown in
 * boxes above it. Computing is passed to one of two screens, depending on a setting.
 */
#include "scores/form/record_editor.h"
#include "scores/record_repairs.h"

namespace ostrel::scores {
namespace {

struct PromotionMark {
  int grade = 1;
  // Empty means that the mark is to be taken away.
  std::optional<Promotion> status;
};

class A7Screen : public Screen {
 public:
  explicit A7Screen(Office& office) : Screen(office, "升留級記號視窗") {
    Options statuses(promotion_words.begin(), promotion_words.end());
    // Stands after the last promotion word, so its choice lies beyond the real statuses; confirm()
    // relies on that order.
    statuses.emplace_back("取消");
    lay_out(Column{Group{"[請選擇升留級記號]", Choice{"", chosen_, statuses}.columns(3)},
                   Spinner{"[指定年段]", grade_, 1, 3},
                   Row{Stretch{}, Button{"確定", [this] { confirm(); }}, CloseButton{"放棄"}}});
  }

  // Stays empty unless confirm() ran, so giving up makes mark_by_hand() change nothing.
  std::optional<PromotionMark> answer() const { return answer_; }

 private:
  void confirm() {
    answer_ = PromotionMark{grade_};
    // The added cancel entry fails this test and leaves the status empty.
    if (chosen_ <= Promotion::under_review) answer_->status = chosen_;
    close();
  }

  Promotion chosen_ = Promotion::promoted;
  int grade_ = 1;
  std::optional<PromotionMark> answer_;
};

class Stusco1Screen : public RecordEditor {
 public:
  explicit Stusco1Screen(Office& office, const Text& number = {})
      : RecordEditor(office, "學籍成績(學時制)視窗", Regime::hours, number,
                     number.blank() ? modeless : modal) {
    // Opened without a number, the screen is modeless and starts on the registry's last row; with
    // one, it is modal and stays on that student.
    if (number.blank()) rows_.last();
    lay_out_editor(
        {status_box("一年級", 1), status_box("二年級", 2), status_box("三年級", 3)},
        {Button{"計算(&C)", [this] { compute(); }}, Button{"升留記號", [this] { mark_by_hand(); }},
         Button{"畢業", [this] { clear_graduation(); }}.tip("消除目前指定學生的畢業成績(該年級)")});
  }

 private:
  Text status_of(int grade) const {
    // The promotion marks sit in the year scores of one aggregate line. A record without that line
    // gives a blank.
    const auto found = std::ranges::find(grid_.rows(), Text(aggregate::promotion), &Stusco::d_clano);
    return found == grid_.rows().end() ? Text() : found->year_score(grade).trimmed();
  }

  Box status_box(std::string_view label, int grade) {
    const Box box{label, bound([=, this] { return promotion_word(status_of(grade)); })};
    on_refresh(box.widget(), [=, this] {
      QPalette palette = box.widget().palette();
      // "1", the first of the promotion words, is blue; anything else, a blank included, is red.
      palette.setColor(QPalette::Text, status_of(grade) == "1" ? Qt::blue : Qt::red);
      box.widget().setPalette(palette);
    });
    return box.width(4);
  }

  void compute() {
    constexpr int continuing_school = 4;
    office_.settings.reload();
    (office_.settings.get(setting::s_dir) == continuing_school ? calstusc2 : calstusc1)(
        office_, rows_.current().st_no);
    // Shows the registry afresh after the computation, which also drops a grade filter.
    rows_.show(registry());
  }

  void mark_by_hand() {
    // The number is fixed before the dialog opens, and without a student the dialog does not open
    // at all.
    const Text number = student().st_no;
    if (const auto mark = run_dialog<A7Screen>(office_))
      set_promotion(store_, number, mark->grade, mark->status);
  }

  void clear_graduation() {
    if (!clerk_.ask("您確定要刪除學號首碼為" + cohort() + "的所有同學的畢業成績嗎?")) return;
    clerk_.tell(fmt::format("共刪除{:6}筆畢業成績!", clear_graduation_scores(store_, cohort())));
  }
};

const Offer<Stusco1Screen> by_name{"stusco1"};
const Offer<Stusco1Screen> door{stusco1};

}  // namespace
}  // namespace ostrel::scores
