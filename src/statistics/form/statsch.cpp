/*
 * Puts up the dialog for the education level statistics of one entry year, prints them, and then
 * tells the clerk how to save the result as tab-separated text.
 */
#include "framework/corvel/corvel.h"
#include "framework/utility/documents.h"
#include "statistics/education_levels.h"

namespace ostrel::statistics {
namespace {

constexpr const char* explanation =
    "教育程度統計列印的功能會根據指定的<入學年度>，系統找出所有合乎指定的資料，以畢業證書字號來判定是否畢業，"
    "<職校畢業代碼71，肆業72>，<高中畢業代碼61，肆業62>。";

class StatschScreen : public Screen {
 public:
  explicit StatschScreen(Office& office) : Screen(office, "教育程度統計列印") {
    hold<Studata, Perdata, Class, Scou>();
    lay_out(Column{Label{explanation}.wrapped(36), Spinner{"[入學年度]", year_, 0, 150},
                   Box{"[學校代碼]", school_code_}.width(10),
                   Row{Stretch{}, Button{"列印(&C)", [this] { print(); }}, CloseButton{}}});
  }

 private:
  void print() {
    hand_over(office_, education_level_list(office_, year_, school_code_), "教育程度統計");
    // Comes after hand_over, since it asks the clerk to check the head counts in the workbook just
    // handed over.
    clerk_.tell("請核對人數，確認無誤後請使用【另存新檔】並將檔案類型改為【文字檔(Tab字元分隔)(*.txt)】即可");
  }

  // Starts at the current term's year; the spinner is given the range 0 to 150.
  int year_ = office_.term.year;
  Text school_code_ = office_.settings.get(setting::s_ttlno);
};

const Offer<StatschScreen> statsch{"statsch"};

}  // namespace
}  // namespace ostrel::statistics
