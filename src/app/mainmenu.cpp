/*
 * Builds the tree behind the program's menu bar. Each MenuItem constant is one menu, made by
 * menu() from captions and the names of the screens they open; mainmenu() nests five of them under
 * the reports menu and returns the pads. A screen's name is a mere string here, so a misspelt one
 * still compiles. The constants are filled when the program starts, so mainmenu() must not be
 * called from another file's static initialiser.
 */
#include "app/mainmenu.h"

namespace ostrel::app {
namespace {

// Fills the third place of an item, which is enabled. Items that leave that place out keep the
// default true.
constexpr bool disabled = false;

// Leaves screen empty and enabled true, since a menu opens its items and no screen. The list is
// taken by value and moved, which spares a copy; the caption is only a view, so its text must
// outlive the menu.
MenuItem menu(std::string_view caption, std::vector<MenuItem> items) {
  return {.caption = caption, .items = std::move(items)};
}

// The second strings must equal the names given to the Offer constants of the screens, such as
// "county", "zip" or "classbase". To rename one, change both places, for the compiler does not
// compare them.
const MenuItem basic_data = menu("基本資料(&B)", {{"縣市代碼", "county"},
                                                  {"學校代碼維護", "schno"},
                                                  {"科別代碼維護", "deptno"},
                                                  {"課程代碼維護", "corse"},
                                                  {"異動代碼維護", "ecode"},
                                                  {"特殊身份代碼", "ent2"},
                                                  {"教師代碼維護", "sir"},
                                                  {"國中代碼維護", "kbsch"},
                                                  {"郵遞區號代碼", "zip"},
                                                  {"個人基本資料", "perdata"},
                                                  {"建教公司代碼", "corp"},
                                                  {"學期開班設定", "classbase"},
                                                  {"繳費代碼設定", "feebase"},
                                                  {"指定實習幹部", "stutaskw"}});

// A screen's name need not resemble its caption: 升級作業 opens "remote". Go by the second string to
// find the code behind an item.
const MenuItem registry = menu("學籍資料(&D)", {{"學籍表作業", "studata"},
                                                {"異動作業", "stue"},
                                                {"編班作業", "class"},
                                                {"併班作業", "merclass"},
                                                {"升級作業", "remote"}});

// The four 重補修 items have names that differ by suffix alone: "reslt", "reslt_1", "reslt_2" and
// "resltsco". Two swapped names would compile and open the wrong screen.
const MenuItem courses_and_retakes = menu("選課重修(&S)", {{"選填課程(班級)", "m_select"},
                                                           {"補考作業處理", "beditsco"},
                                                           {"重補修作業(加退選)", "reslt"},
                                                           {"重補修(開課編班)", "reslt_1"},
                                                           {"重補修(學生選課)", "reslt_2"},
                                                           {"重補修(成績處理)", "resltsco"},
                                                           {"畢業學分設定", "grasco"},
                                                           {"畢業判定", "jug_gra"},
                                                           {"篩選未達學分數", "cal_wt"}});

// The middle item keeps its caption in the menu but cannot be chosen: "sorry" fills the place of
// the screen's name, and disabled sets enabled to false.
const MenuItem score_input =
    menu("成績輸入(&E)", {{"轉檔輸入", "scorein"}, {"讀卡輸入", "sorry", disabled}, {"鍵盤輸入", "kbscoin"}});

// This menu and the next four have no access key, as they are not pads of the bar but go into the
// reports menu.
const MenuItem score_reports = menu("各式成績單", {{"全班段考成績表", "msco"},
                                                   {"個人學期成績表", "u_scoprn"},
                                                   {"不及格學分成績表(須重補修)", "ntgsco"},
                                                   {"全班學年成績表(學時制)", "fsco"},
                                                   {"班級學籍成績一覽表", "stuscolst"},
                                                   {"畢業成績前N名", "gsco"},
                                                   {"符合保送甄試名單", "sorry", disabled},
                                                   {"個人英文成績單", "sorry", disabled},
                                                   {"班級成績進步獎", "proaw"},
                                                   {"1/2不及格學分名單", "ntg21lst"},
                                                   {"班級學分統計表", "clwtlst"},
                                                   {"學分重修成績列表", "rescolst"},
                                                   {"四技二專推薦成績單", "tprove"},
                                                   {"四技二專推薦成績單(學分制)", "tprove2"},
                                                   {"補考留級名單", "blsco"}});

const MenuItem rosters = menu("各式名冊", {{"編班學生名條", "scoxlst"},
                                           {"開課科目學生名條", "scoxxlst"},
                                           {"班級空白成績表", "scorec"},
                                           {"教師空白成績", "scorecc"},
                                           {"重補修開課編班(名條、成績表)", "rescoxlst"},
                                           {"班級註冊表", "reglst"},
                                           {"新生名冊", "newstu"},
                                           {"轉入學生名冊", "tranin"},
                                           {"學籍異動名冊", "stueprn"},
                                           {"畢(結)生名冊", "grastu"},
                                           {"新生榜單", "sorry", disabled},
                                           {"資格考驗證明書具領名冊", "gradoc2"},
                                           {"一年段結業生名冊", "grastu_1"}});

// A digit at the end of a name does not tell the system: "prove" is the credit-based certificate
// and "prove1" the hour-based one, yet among the score reports "tprove2" is credit-based.
const MenuItem certificates = menu("各式證明書", {{"學生證", "stucard"},
                                                  {"轉、修、成績證明書(學分制)", "prove"},
                                                  {"轉、修、成績證明書(學時制)", "prove1"},
                                                  {"休學證明書", "sprove"}});

const MenuItem statistics = menu("各項統計資料", {{"異動學生一覽表", "stuelst"},
                                                  {"學生異動報告", "calstue"},
                                                  {"班級學生概況(一)", "calstu1"},
                                                  {"班級學生概況(二)", "calstu2"},
                                                  {"特殊班概況", "calstu2s"},
                                                  {"班級人數統計表", "clstat"},
                                                  {"學籍一覽表", "perlst"},
                                                  {"入學前國中資料", "kbschlst"},
                                                  {"教育程度統計", "statsch"},
                                                  {"入學方式統計表", "calstuin"}});

const MenuItem other_reports = menu("其它報表", {{"原住民獎助學金", "obaw"},
                                                 {"低收入戶減免", "lowincom"},
                                                 {"殘障子女減免", "victim"},
                                                 {"現役軍人子減免", "sorry", disabled},
                                                 {"應註冊繳費資料表", "feelst"},
                                                 {"大學入學能力測驗", "uvcode1"},
                                                 {"大學推薦學生資料", "uvcode1b"},
                                                 {"大學推薦入學(必修)", "uvcode2"},
                                                 {"大學推薦入學(選修)", "uvcode3"},
                                                 {"四技二專學測報名資料", "42dataprn"},
                                                 {"學生通訊錄", "communi"},
                                                 {"學雜費補助清冊", "feedata"},
                                                 {"特殊資料轉出", "spc_outprn"},
                                                 {"學期繳費單", "feefunc"},
                                                 {"全民英檢名冊", "css"},
                                                 {"學產基金獎助申請", "scholar"},
                                                 {"班級科目排名", "ordnum"},
                                                 {"科別排名百分比", "ordnum_dept"}});

// The first item holds a constant in place of a screen's name. "spc" is disabled although it has a
// name of its own: the third value switches an item off, not the name "sorry".
const MenuItem utilities = menu("公用程式(&U)", {{"列表機設定", printer_chooser},
                                                 {"基本資料重整", "pack"},
                                                 {"舊檔備份", "package"},
                                                 {"檔案刪除", "sorry", disabled},
                                                 {"權限設定", "sorry", disabled},
                                                 {"公用變數設定", "pubvar1"},
                                                 {"命令視窗", "command"},
                                                 {"資料轉為歷史", "sorry", disabled},
                                                 {"上傳資料至網站(一)", "upwebdata"},
                                                 {"上傳資料至網站(二)", "upweb"},
                                                 {"新增使用者至翠微坊", "usrtable"},
                                                 {"spc", "spc", disabled},
                                                 {"刪除指定資料", "rm_data"}});

}  // namespace

std::vector<MenuItem> mainmenu() {
  // Gives this pad one level more than the others: 報表中心, then 各式名冊, then the screens.
  const MenuItem reports =
      menu("報表中心(&R)", {score_reports, rosters, certificates, statistics, other_reports});
  // The order of this list is the order of the bar. The letters after & are B, D, S, E, R, U and
  // X; keep them distinct, or two pads would share an access key. Everything is copied, so a
  // caller may change its tree without touching the constants.
  return {basic_data, registry,  courses_and_retakes,        score_input,
          reports,    utilities, {"離開(&X)", exit_question}};
}

}  // namespace ostrel::app
