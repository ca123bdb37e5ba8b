/*
 * Holds the fixed code lists of the sample school and writes them into the store. Most are parsed
 * from one string of alternating codes and names; identities have more fields and are spelled out.
 * The lists behind accessors are built once and live as long as the program, so other code can
 * draw from them and keep pointers to their rows. fill_code_tables() stores the same lists, so
 * codes drawn from them are found in their tables.
 */
#include "sample_school/code_tables.h"

#include "sample_school/people.h"

namespace ostrel::sample {
namespace {

/// Rows whose first two fields are a code and a name, from "code name code name…".
template <Declared Row>
std::vector<Row> named_codes(std::string_view list) {
  // Words are split at single spaces, so a name can't contain one, and a doubled space would shift
  // every later pair. That is why each piece of a list but the last ends in exactly one space.
  std::vector<Row> rows;
  int field = 0;
  for (const auto word : std::views::split(list, ' ')) {
    if (field == 0) rows.emplace_back();
    // Goes through the schema, so the row type's first two members have to be the code and the
    // name, in that order.
    schema_of<Row>().members[field].set(rows.back(), Text(std::string_view(word.begin(), word.end())));
    field = 1 - field;
  }
  return rows;
}

// Takes the rows by value: the static lists are copied and stay as they are.
template <Declared Row>
void fill(Store& store, std::vector<Row> rows) {
  store.insert_all(rows);
}

}  // namespace

const std::vector<Zip>& postal_areas() {
  static const auto rows = named_codes<Zip>(
      "400 臺中市中區 401 臺中市東區 402 臺中市南區 403 臺中市西區 404 臺中市北區 406 臺中市北屯區 "
      "407 臺中市西屯區 408 臺中市南屯區 411 臺中市太平區 412 臺中市大里區 420 臺中市豐原區 "
      "427 臺中市潭子區 500 彰化縣彰化市 542 南投縣草屯鎮 369 苗栗縣卓蘭鎮");
  return rows;
}

const std::vector<Kbsch>& junior_highs() {
  static const auto rows = named_codes<Kbsch>(
      "999501 臺中市立稻香國中 999502 臺中市立白鷺國中 999503 臺中市立望山國中 999504 臺中市立清溪國中 "
      "999505 臺中市立書院國中 999506 彰化縣立晴川國中 999507 南投縣立茶嶺國中");
  return rows;
}

const std::vector<Schno>& other_schools() {
  static const auto rows = named_codes<Schno>(
      "999402 私立望山高級工業職業學校 999403 私立晴川高級商業職業學校 999301 私立白鷺高級中學");
  return rows;
}

const std::vector<Ent2>& identities() {
  // give_identity() looks at et_sco1: the identities that set it, C and D, also become the
  // student's `identity`, the others are just noted.
  static const std::vector<Ent2> rows{
      {.et_num = "A", .et_name = "低收入戶", .et_rat1 = "全免", .et_rat2 = "全免"},
      {.et_num = "B", .et_name = "中低收入戶", .et_rat1 = "6/10", .et_rat2 = "6/10"},
      {.et_num = "C",
       .et_name = "原住民學生",
       .et_rat1 = "全免",
       .et_rat2 = "2/3",
       .et_sco1 = 40,
       .et_sco2 = 50},
      {.et_num = "D", .et_name = "體育績優學生", .et_sco1 = 40, .et_sco2 = 40, .et_sco3 = 50},
      {.et_num = "E", .et_name = "身心障礙人士子女", .et_rat1 = "7/10", .et_rat2 = "7/10"},
      {.et_num = "Z", .et_name = "家長會代表"}};
  return rows;
}

void fill_code_tables(Store& store) {
  fill(store, postal_areas());
  fill(store, junior_highs());
  fill(store, other_schools());
  fill(store, identities());
  fill(store, name_readings());
  fill(store, named_codes<County>(
                  "01 臺北市 02 新北市 03 桃園市 04 新竹縣 05 苗栗縣 06 臺中市 07 彰化縣 08 南投縣 "
                  "09 雲林縣 10 嘉義縣 11 臺南市 12 高雄市 13 屏東縣 14 宜蘭縣 15 花蓮縣 16 臺東縣"));
  fill(store, named_codes<Stutaskw>("1 領班 2 安全管理員 3 工具管理員 4 材料管理員 5 清潔管理員"));
  // Has to contain each code that cohort.cpp gives a change: 121, 402 and its leaving codes.
  fill(store, named_codes<Ecode>(
                  "121 轉入 221 復學 231 重讀 235 延修 311 轉出(遷居) 312 轉出(家長調職) "
                  "313 轉出(改變環境) 314 轉出(其他) 315 輔導轉學 321 自動退學 323 休學期滿退學 "
                  "341 休學(因病) 342 休學(志趣不合) 343 休學(經濟困難) 345 休學(兵役) 347 休學(其他) "
                  "361 死亡 402 更正姓名 407 更正身分證字號"));
  auto companies = named_codes<Corp>("C01 望山精機 C02 清溪電子 C03 稻香食品");
  for (Corp& company : companies) company.co_aname = company.co_name + "股份有限公司";
  fill(store, companies);
}

}  // namespace ostrel::sample
