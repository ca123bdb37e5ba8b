/*
 * Shows the classes beside the courses they open, and starts the score jobs from there. Moving in
 * the class list re-reads the course list while the two are linked. Double-clicking a course opens
 * the score grid and then marks the course as handed in for the current exam. Some buttons work on
 * the selected course, others on the classes the left list shows, so their reach differs widely.
 * The transfer, the printing and the upload go back to the first class afterwards.
 */
#include "framework/panels/clmark_pick.h"
#include "scores/exam_scores.h"
#include "scores/form/dialogs.h"
#include "scores/hand_in.h"
#include "scores/portal_scores.h"

namespace ostrel::scores {
namespace {

class KbscoinScreen : public Screen {
 public:
  explicit KbscoinScreen(Office& office) : Screen(office, "成績輸入作業") {
    hold<Class, Scotab, Sltcor, Scou, Perdata>();
    classes_.list.tip("選取班級右邊視窗會出現相對課程表");
    classes_.list.on_move = [this] {
      if (linked_) courses_.rewind();
    };
    courses_.setObjectName("courses");
    courses_.lines(20);
    courses_.tip("快按兩下可以打成績喔!右鍵消除繳卷記錄");
    courses_.on_double_click = [this] { enter_scores(); };
    courses_.on_right_click = [this] { set_handed_in(false); };
    lay_out(Row{
        classes_,
        Column{Row{Label{"[班級開課表]"}.bold(), Stretch{}, Check{"關聯", linked_}}, courses_, exam_copy()},
        buttons()});
  }

 private:
  Column buttons() {
    return {Button{"計算", [this] { transfer(); }}.tip("將期末總成績記算後轉入學籍成績"),
            Button{"複製", [this] { remember_course(); }}.tip("將目前選定的成績放入記憶體"),
            Button{"貼上", [this] { move_scores(paste_scores); }}.tip("將放入記憶體的成績貼至目前選定的科目"),
            Button{"交換", [this] { move_scores(swap_scores); }}.tip(
                "將放入記憶體的成績與目前選定的科目成績作交換"),
            Button{"重計", [this] { recount(); }}.tip("清查指定的考次之繳卷記錄並作上記號"),
            Button{"繳卷", [this] { list_missing(); }}.tip("列印指定的考次之未繳卷名單"),
            Button{"WEB", [this] { form::dnwebsco(office_); }}.tip("指定網站位置將指定考次成績載入"),
            Button{"列印", [this] { print(); }}.tip("列印全班成績單(學分制EXCEL格式)"),
            Button{"歸零", [this] { void_untyped(); }}
                .on_right_click([this] { void_all(); })
                .tip("將選定課程的成績歸零為【-1】(左鍵：針對0分/右鍵：所有分數)"),
            Button{"上傳", [this] { upload(); }},
            Stretch{},
            CloseButton{"離開"}.tip("結束離開")};
  }

  Row exam_copy() {
    // Accepts a blank or 1 to 5: 0 and 6 are refused, while a blank passes so that the box can be
    // emptied; copy() stops on it later.
    const auto exam_box = [](Text& exam, const char* name) {
      return Box{exam}.mask("9").named(name).accepts(
          [](const Text& typed) { return typed.blank() || (typed.number() >= 1 && typed.number() <= 5); });
    };
    const Button start{QStyle::SP_MediaPlay, "copy_exam", "變更在學年編班表出現的班級【考次】",
                       [this] { copy(); }};
    return {Check{"變更考次", copies_exam_},
            Row{exam_box(from_exam_, "from_exam"), "→", exam_box(to_exam_, "to_exam"), start}.enabled_when(
                [this] { return copies_exam_; })};
  }

  // Unlinked, the course list keeps the class shown last: untick on class A, move to B, and A's
  // courses stay. A blank class gives an empty list without a query.
  std::vector<Scotab> read_courses() {
    if (linked_) shown_class_ = classes_.code();
    return shown_class_.blank() ? std::vector<Scotab>() : offering_of(store_, shown_class_).all();
  }

  // Sets shown_class_ even when unlinked, because read_courses() would then leave it alone.
  void show_first_class() {
    classes_.list.rewind();
    shown_class_ = classes_.code();
  }

  void enter_scores() {
    office_.settings.reload();
    // A copy, because the grid's current row may change while the dialogs are open; the id finds
    // the course again below.
    const Scotab course = *courses_.current();
    const bool asks_password = office_.settings.get(setting::s_chkpwd) == 1 && !course.ta_sr_no.blank();
    if (asks_password && !form::chkpwd1(office_, course.ta_sr_no)) return;
    // False means that nobody takes the course, so it is not marked. Otherwise it is marked
    // however many scores were typed.
    if (!inputsco(office_, course.ta_no, course.ta_clno)) return;
    if (courses_.find([&](const Scotab& row) { return row.id == course.id; })) set_handed_in(true);
  }

  void set_handed_in(bool handed_in) {
    courses_.change([&](Scotab& course) { course.set_handed_in(office_.exam, handed_in); });
  }

  void transfer() {
    calsco(office_);
    show_first_class();
  }

  void print() {
    form::class_score_sheets(office_, classes_.found_shown());
    show_first_class();
  }

  // Remembers the course code alone. The scores are read when pasting or swapping, within the
  // target's class: copy course X in class A, select Y in class B, and B's students who take both
  // are affected.
  void remember_course() {
    if (const Scotab* course = courses_.current()) source_course_ = course->ta_clno;
  }

  void move_scores(void (*move)(Store&, const Text&, const Scotab&, int)) {
    if (source_course_.blank()) throw Failure("請先選擇班級然後按下<複製>");
    if (const Scotab* target = courses_.current()) move(store_, source_course_, *target, office_.exam);
  }

  bool wants_recount() { return clerk_.ask("要重計本次未繳卷的科目記號", Icon::information); }

  // Gives no term, whereas list_missing() passes the current one. The screen closes after either
  // answer.
  void recount() {
    if (wants_recount()) recount_hand_ins(store_, std::nullopt, office_.exam);
    close();
  }

  // Prints after either answer; a no hands over an empty list.
  void list_missing() {
    office_.settings.reload();
    print_missing_hand_ins(office_, wants_recount() ? recount_hand_ins(store_, office_.term, office_.exam)
                                                    : std::vector<Scotab>());
    close();
  }

  void void_untyped() {
    if (clerk_.ask("這個功能會將目前左側出現的班級，將指定的輸入成績全部歸零哦【各班各科目零分的狀況】"))
      tell_voided(void_untyped_courses(store_, classes_.shown(), office_.exam));
  }

  // Voids the selections opened by the shown classes whatever their score, where void_untyped()
  // leaves the choice of courses to void_untyped_courses.
  void void_all() {
    if (clerk_.ask("這個功能會將目前左側出現的班級，將指定的輸入成績全部歸零哦?"))
      tell_voided(void_scores(selections_opened_by(store_, classes_.shown()), office_.exam));
  }

  void tell_voided(int rows) { clerk_.tell(fmt::format("共歸零{:6}筆資料", rows), Icon::question); }

  void copy() {
    // Checked before the question, as a blank box gives no exam number to convert.
    if (from_exam_.blank() || to_exam_.blank()) throw Failure("請先輸入原來的考次與要變更的考次");
    if (!clerk_.ask("這個功能會將目前左側出現的班級中所有課程，依指定的變換的考次數值進行變更("
                    "被覆蓋的資料是無法復原的)，您確定要繼續執行嗎?"))
      return;
    const int rows =
        copy_exam(store_, classes_.shown(), from_exam_.number().to_int(), to_exam_.number().to_int());
    clerk_.tell(fmt::format("共變更{:6}筆資料，別忘了換【重計】確認!", rows), Icon::question);
  }

  void upload() {
    office_.settings.reload();
    if (!clerk_.ask(
            "這個功能會將目前左側出現的班級，將指定的輸入成績全部更新至網站?(包含sltcor.dbf和scorec.dbf)"))
      return;
    const UploadCounts changed = upload_semester_totals(office_, classes_.shown());
    clerk_.tell(
        fmt::format("共更新sltcor.dbf：{:6}筆，scorec.dbf：{:6}筆資料", changed.selections, changed.scores));
    show_first_class();
  }

  bool linked_ = true;
  ClassCode shown_class_;
  Text source_course_;
  bool copies_exam_ = false;
  Text from_exam_, to_exam_;
  ClmarkPick classes_{office_, {.heading = "[學年班級表]"}};
  // Declared after classes_ and shown_class_, which its reader uses.
  Grid<Scotab> courses_{
      office_,
      [this] { return read_courses(); },
      {mark_column("記", &Scotab::ta_mark), column("序", &Scotab::ta_nno), column("代碼", &Scotab::ta_clno),
       column("課程名稱", &Scotab::ta_clna), column("學分", &Scotab::ta_wt),
       column("教師1", &Scotab::ta_sr_na).width(8), column("教師2", &Scotab::ta_sr_na1).width(8),
       column("繳卷記錄", &Scotab::ta_signal), column("備註", &Scotab::ta_mema)}};
};

const Offer<KbscoinScreen> kbscoin{"kbscoin"};

}  // namespace
}  // namespace ostrel::scores
