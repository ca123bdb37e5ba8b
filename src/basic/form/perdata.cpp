/*
 * Shows and edits one student's personal record at a time, with the photo beside it and tools for
 * searching, postal codes, romanised names and contact updates. It opens either from the start on
 * the last student, or modally for a given student number. Filters go through restrict_to(), which
 * keeps shown_ and the displayed rows on the same query; the postal code tool and the count of
 * incomplete names depend on that.
 */
#include <QImageReader>

#include "basic/form/perdata_up.h"
#include "basic/photo.h"
#include "basic/postal_codes.h"
#include "basic/romanised_names.h"
#include "framework/corvel/corvel.h"
#include "framework/panels/query_dialog.h"
#include "platform/files/paths.h"

namespace ostrel::basic {
namespace {

Query<Perdata> everyone(Store& store) {
  return store.from<Perdata>().order_by(Perdata::by_number());
}

/// Reads "code name" and stands for the name.
template <Declared Rec>
Options names_by_code(Store& store, Text Rec::*code, Text Rec::*name) {
  // The text shown and the value stored differ: a row with code 01 and name 台北 is listed as "01
  // 台北" but puts 台北 in the field. Sorting by code keeps the list in the order of the visible
  // prefix.
  Options options;
  for (const Rec& row : store.from<Rec>().order_by(Rec::by_code()).all())
    options.emplace_back(fmt::format("{} {}", row.*code, row.*name), row.*name);
  return options;
}

/// A box that can be typed into, or filled from the list beside it.
Row with_list(const Box& box, Binding field, const char* list_name, std::function<Options()> options) {
  // The list always reads as empty, so it never displays a choice of its own, while its setter
  // still writes the field. `field` is a copy, so the box keeps its own working getter.
  field.get = [] { return Text(); };
  return Row{box, DropDown{"", field, std::move(options)}.width(0).named(list_name), Stretch{}};
}

class PerdataScreen : public Basform<Perdata> {
 public:
  explicit PerdataScreen(Office& office) : PerdataScreen(office, modeless) {
    react([this] { rows_.last(); });
  }

  PerdataScreen(Office& office, const Text& student) : PerdataScreen(office, modal) {
    // An unknown number is added only if the operator agrees. Otherwise Cancelled leaves the
    // constructor and no screen comes into being.
    if (!rows_.find(store_.where(&Perdata::p_no, student))) {
      if (!clerk_.ask("查不到指定學號" + student + "的個人基本資料，要新增嗎", Icon::information))
        throw Cancelled();
      rows_.add({.p_no = student});
    }
    reload();
  }

  // The number of the record now on display, which differs from the one asked for if the operator
  // has moved to another student or edited it.
  Text answer() const { return rows_.current().p_no; }

 private:
  PerdataScreen(Office& office, Mode mode)
      : Basform(office, "學生個人基本資料", everyone(office.store), mode) {
    setWindowTitle("學生個人基本資料(註冊組)");
    hold<County, Corp, Zip, Cncvt>();
    // A right click lifts the filter and goes to the last student, whereas show_from_first() goes
    // to the first.
    sltbtn_.qrycmd.does([this] { search(); }).tip("按右鍵可以解除篩選").on_right_click([this] {
      restrict_to(everyone(store_));
      rows_.last();
    });
    lay_out_record(
        Row{Column{boxes(), english_name_row()}, Column{photo(), Check{"顯示照片", shows_photo_}, Stretch{}}},
        tools());
  }

  Form boxes() {
    const auto listed = [this](std::string_view label, Text Perdata::*member, const char* list_name,
                               auto options) {
      return with_list(Box{label, field(member)}, field(member), list_name, options);
    };
    const Row blood = with_list(Box{"血型", field(&Perdata::p_blood)}.mask("!!"), field(&Perdata::p_blood),
                                "blood_types", [] {
                                  return Options{"A", "B", "AB", "O"};
                                });
    // Copies the address text alone; zip2 keeps its value until the postal codes are filled in.
    const Button same_address{"同上", [this] { rows_.change([](Perdata& row) { row.p_padd = row.p_add; }); }};
    return Form{{Box{"學號", field(&Perdata::p_no)}.mask("99!99999"), Box{"姓名", field(&Perdata::p_name)},
                 Choice{"性別", field(&Perdata::p_sex), {"男", "女"}}},
                {Box{"身份證", field(&Perdata::p_id)}, Box{"生日", field(&Perdata::p_birth)}, blood},
                {Box{"電話", field(&Perdata::p_tel)},
                 listed("出生地", &Perdata::p_bplace, "counties",
                        [this] { return names_by_code(store_, &County::ct_no, &County::ct_name); })},
                {Row{Box{"地址", field(&Perdata::p_add)}, Box{field(&Perdata::zip1)}}},
                {Box{"家長姓名", field(&Perdata::p_pname)},
                 DropDown{"關係", field(&Perdata::p_rela),
                          Options{"父子", "母子", "父女", "母女", "叔姪", "祖孫", "兄弟", "姊妹"}},
                 listed("職業", &Perdata::p_task, "occupations",
                        [] { return Options{"農", "工", "商", "公", "軍", "教", "自由", "無"}; })},
                {Box{"家長電話", field(&Perdata::p_ptel)}},
                {Row{Box{"家長地址", field(&Perdata::p_padd)}, same_address, Box{field(&Perdata::zip2)}}},
                {listed("教建公司", &Perdata::p_corp, "companies",
                        [this] { return names_by_code(store_, &Corp::co_no, &Corp::co_name); })},
                {Row{Box{"記號", field(&Perdata::p_mark)}.mask("!"),
                     Button{QStyle::SP_FileDialogContentsView, "mark_filter", "篩選出左側指定的記號資料",
                            [this] { filter_by_mark(); }},
                     Stretch{}}}};
  }

  Row english_name_row() {
    return Row{Button{"英文姓名", [this] { romanise_this_name(); }}
                   .on_right_click([this] { romanise_all_names(); })
                   .tip("找出學生的英文姓名(左鍵：個人/右鍵：全校)"),
               Box{field(&Perdata::p_ename)},
               Button{"??", [this] { show_incomplete_names(); }}
                   .on_right_click([this] { show_from_first(everyone(store_)); })
                   .tip("篩選出學生的英文姓名有??者(左鍵：篩選/右鍵：放棄)"),
               Button{"義", [this] { browse(office_, store_.from<Cncvt>()); }}.tip("開啟定義表")};
  }

  Items tools() {
    // The Zip button works on shown_, so an active filter limits which students get new codes.
    // After an update by 指定更新 the filter is dropped and the records are shown again.
    return {Button{QStyle::SP_FileDialogDetailedView, "browse", "流覽資料庫", [this] { rows_.browse(); }},
            Button{"Zip", [this] { fill_postal_codes(shown_); }}.tip("找出所有的地址的郵遞區號"),
            Button{"指定更新",
                   [this] {
                     if (run_dialog<PerdataUpDialog>(office_)) restrict_to(everyone(store_));
                   }}
                .tip("指定下載檔案更新學生地址、電話")};
  }

  /// A click is an action like any other, after which the picture is read again.
  Button photo() {
    // The button is fixed at 158 by 208, leaving 8 pixels in each direction around the 150 by 200
    // icon.
    constexpr QSize size(150, 200);
    const Button button = Button{"", [] {}}.named("photo").tip("按我一下，重新取得照片哦!");
    auto& frame = static_cast<QPushButton&>(button.widget());
    frame.setAccessibleName("照片");
    frame.setIconSize(size);
    frame.setFixedSize(size + QSize(8, 8));
    // `frame` refers to the widget itself, not to the local Button, so the handler can go on using
    // it after this function returns. With the box unticked the file is not read at all.
    on_refresh(frame, [this, &frame] { frame.setIcon(shows_photo_ ? QIcon(picture()) : QIcon()); });
    return button;
  }

  // Reads the file anew at each call, so a replaced photo appears at the next refresh. No usable
  // path, or a file that cannot be read, gives a null pixmap and thus an empty button.
  QPixmap picture() const {
    const auto file = photo_file(office_, rows_.current().p_no);
    if (!file) return {};
    QImageReader reader(qt(path_text(*file)));
    // Applies the orientation stored in the image, without which photos from a turned camera would
    // lie on their side.
    reader.setAutoTransform(true);
    return QPixmap::fromImage(reader.read());
  }

  // Change the filter only through here: assigning shown_ alone would leave the tools working on
  // students other than those displayed.
  void restrict_to(const Query<Perdata>& students) { rows_.show(shown_ = students); }

  void show_from_first(const Query<Perdata>& students) {
    restrict_to(students);
    rows_.first();
  }

  void search() {
    // Without a criterion the search shows everyone, so it also serves to lift an earlier filter.
    const auto wanted = ask_criterion(office_, QueryBoxes::identity_and_contacts);
    show_from_first(wanted ? everyone(store_).where(wanted->field, containing(wanted->text))
                           : everyone(store_));
  }

  void filter_by_mark() {
    const Text mark = rows_.current().p_mark;
    // A blank mark means no filter; it does not look for students without a mark.
    show_from_first(mark.blank() ? everyone(store_) : everyone(store_).where(&Perdata::p_mark, mark));
  }

  void show_incomplete_names() {
    show_from_first(everyone(store_).where(&Perdata::p_ename, containing(unknown_syllable)));
    // The count is taken from shown_, so it must come after the filter has been set.
    clerk_.tell(fmt::format("共計{:6}筆", shown_.count()));
  }

  void romanise_this_name() {
    // An existing name is never overwritten here; the operator has to clear the field first.
    if (!rows_.current().p_ename.blank()) return clerk_.tell("已有存在的英文姓名!");
    rows_.change([this](Perdata& row) { row.p_ename = romanised_name(store_, row.p_name); });
  }

  void romanise_all_names() {
    // Lifts the filter first, because the work covers the whole school and not just the students
    // shown.
    restrict_to(everyone(store_));
    romanise_school(store_);
    clerk_.tell("處理完畢!");
  }

  Query<Perdata> shown_ = everyone(store_);
  bool shows_photo_ = true;
};

const Offer<PerdataScreen> from_menu{"perdata"};
const Offer<PerdataScreen> for_student{form::perdata};

}  // namespace
}  // namespace ostrel::basic
