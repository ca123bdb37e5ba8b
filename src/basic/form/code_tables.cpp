/*
 * Defines eight screens for tables of codes. Six show a record through CodeScreen, and two, for
 * change codes and postal codes, show rows in a grid through Basform1; both kinds get their
 * records from in_code_order. The Offer constants at the end tie each screen to the name by which
 * the main menu refers to it.
 */
#include "framework/corvel/corvel.h"
#include "school/tables.h"

// The screens of the code tables. Each says only what it shows; the base screens do the rest.
namespace ostrel::basic {
namespace {

// Rec must supply by_code(); a table without it fails to compile once a screen uses it here.
template <Declared Rec>
Query<Rec> in_code_order(Office& office) {
  return office.store.from<Rec>().order_by(Rec::by_code());
}

template <Declared Rec>
struct CodeScreen : Basform<Rec> {
  CodeScreen(Office& office, std::string_view title)
      : Basform<Rec>(office, title, in_code_order<Rec>(office)) {}
};

struct CountyScreen : CodeScreen<County> {
  explicit CountyScreen(Office& office) : CodeScreen(office, "縣市代碼作業") {
    lay_out_record(Column{Box{"代碼", field(&County::ct_no)}, Box{"名稱", field(&County::ct_name)}},
                   {look_button()});
  }
};

struct SchnoScreen : CodeScreen<Schno> {
  explicit SchnoScreen(Office& office) : CodeScreen(office, "學校代碼設定") {
    lay_out_record(Column{Box{"代碼", field(&Schno::code)}, Box{"名稱", field(&Schno::name)}},
                   {look_button()});
  }
};

struct KbschScreen : CodeScreen<Kbsch> {
  explicit KbschScreen(Office& office) : CodeScreen(office, "國中代碼設定") {
    lay_out_record(Column{Box{"代碼", open_field(&Kbsch::code)}, Box{"名稱", open_field(&Kbsch::name)}},
                   {look_button()});
  }
};

struct CorpScreen : CodeScreen<Corp> {
  explicit CorpScreen(Office& office) : CodeScreen(office, "建教公司代碼設定") {
    lay_out_record(Column{Box{"代碼", field(&Corp::co_no)}, Box{"名稱", field(&Corp::co_name)},
                          Box{"全銜", field(&Corp::co_aname)}});
  }
};

struct DeptnoScreen : CodeScreen<Deptno> {
  explicit DeptnoScreen(Office& office) : CodeScreen(office, "科別代碼") {
    qryfunc_.prompt("請輸入您要查詢的科別代碼");
    // The same mask as on the code's own box below, so that a query is typed in the same form as a
    // code.
    qryfunc_.box.mask("!!!");
    lay_out_record(
        Column{Box{"代碼", field(&Deptno::dp_no)}.mask("!!!"), Box{"名稱", field(&Deptno::dp_name)},
               Box{"簡稱", field(&Deptno::dp_srtna)}, Box{"統碼", field(&Deptno::dp_cno)},
               Box{"記號", field(&Deptno::dp_mark)}, Box{"四技二專推甄碼", field(&Deptno::code42)},
               Box{"保甄碼", field(&Deptno::dp_bno)}, Box{"英文", field(&Deptno::dp_ename)}},
        {look_button()});
  }
};

struct Ent2Screen : CodeScreen<Ent2> {
  explicit Ent2Screen(Office& office) : CodeScreen(office, "特殊身份代碼作業") {
    const Row pass_marks{Box{"一", open_field(&Ent2::et_sco1)}.mask("99"),
                         Box{"二", open_field(&Ent2::et_sco2)}.mask("99"),
                         Box{"三", open_field(&Ent2::et_sco3)}.mask("99"), Stretch{}};
    lay_out_record(
        Column{Box{"代碼", open_field(&Ent2::et_num)}, Box{"特殊身份說明", open_field(&Ent2::et_name)},
               Box{"學費補助", open_field(&Ent2::et_rat1)}, Box{"雜費補助", open_field(&Ent2::et_rat2)},
               Group{"[學年及格分數限制]", pass_marks}},
        {look_button()});
  }
};

// Not a CodeScreen, because that one derives from Basform and its record layout; here the columns
// go to the constructor instead.
struct EcodeScreen : Basform1<Ecode> {
  explicit EcodeScreen(Office& office)
      : Basform1(office, "異動代碼設定", in_code_order<Ecode>(office),
                 {column("異動代碼", &Ecode::code).editable(), column("異動名稱", &Ecode::name).editable()}) {
    lay_out_grid(grid_);
  }
};

/// Always editable, so it has no edit mode.
struct ZipScreen : Basform1<Zip> {
  explicit ZipScreen(Office& office)
      : Basform1(office, "郵遞區號作業", in_code_order<Zip>(office),
                 {column("代碼", &Zip::zip_no).editable(), column("縣市名稱", &Zip::zip_name).editable()},
                 modal) {
    setWindowTitle("郵遞區號作業視窗");
    // The condition is constant, so editing and querying stay disabled on this screen.
    for (const Button& unused : {sltbtn_.editcmd, sltbtn_.qrycmd}) unused.enabled_when([] { return false; });
    // Moving past the last row adds a row and returns to the grid, so that codes can be typed one
    // after another.
    grid_.on_past_end = [this] {
      grid_.add();
      grid_.focus();
    };
    // Shares the handler assigned above, and so has to come after it.
    sltbtn_.newcmd.does(grid_.on_past_end);
    sltbtn_.delcmd.does([this] {
      // empty() is asked first, so no question appears when there is no row to delete; the focus
      // returns to the grid whatever the answer.
      if (!grid_.empty() && clerk_.ask("您確定要刪除嗎", Icon::information)) grid_.remove_current();
      grid_.focus();
    });
    lay_out_grid(grid_);
  }

  // Clears out rows without a code, such as one added past the end and never filled in.
  void on_close() override { store_.where(&Zip::zip_no, "").remove(); }
};

// Nothing here uses these constants by name: they exist for what constructing them at start-up
// does.
const Offer<CountyScreen> county{"county"};
const Offer<SchnoScreen> schno{"schno"};
const Offer<KbschScreen> kbsch{"kbsch"};
const Offer<CorpScreen> corp{"corp"};
const Offer<DeptnoScreen> deptno{"deptno"};
const Offer<Ent2Screen> ent2{"ent2"};
const Offer<EcodeScreen> ecode{"ecode"};
const Offer<ZipScreen> zip{"zip"};

}  // namespace
}  // namespace ostrel::basic
