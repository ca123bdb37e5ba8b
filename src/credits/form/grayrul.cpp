/*
 * Copies the graduation standards of a chosen term into the current one, once the user has agreed
 * to overwrite what is there. The source starts as the term before the current one.
 */
#include "credits/standards.h"
#include "framework/corvel/corvel.h"

namespace ostrel::credits {
namespace {

class GrayrulScreen : public Screen {
 public:
  explicit GrayrulScreen(Office& office) : Screen(office, "畢業學分設定資料轉入作業視窗") {
    hold<Grasco>();
    // Codes hold two digits of the year, which tell no more than a hundred years apart.
    const int latest = office.term.year + 10;
    // The spinner offers at most 100 years, so no two share their last two digits: in year 113 it
    // runs from 24 to 123. The lower end never drops below 1.
    lay_out(Column{
        Spinner{"來源學年", source_.year, std::max(latest - 99, 1), latest},
        Choice{"來源學期", source_.semester, {"上學期", "下學期"}},
        Row{Stretch{},
            Button{"轉入", [this] { copy(); }}.tip("將右側指定的學年度學期的畢業學分設定載入成為本學期設定"),
            CloseButton{}}});
  }

 private:
  void copy() {
    const Term target = office_.term;
    if (!clerk_.ask(fmt::format("您確定要將{}學年度第{}學期的畢業學分資料轉入\n至{}學年度第{}"
                                "學期中，那本學期的資料就會被覆蓋\n確定要麼做嗎?",
                                source_.year, source_.gvarul(), target.year, target.gvarul())))
      return;
    // The copying happens while this message is being put together, so the count shown is that of
    // finished work.
    clerk_.tell(
        fmt::format("指定畢業學分資料轉入完畢，共更新{:6}筆資料", copy_standards(store_, source_, target)),
        Icon::question);
  }

  Term source_ = office_.term.previous();
};

const Offer<GrayrulScreen> door{form::grayrul};

}  // namespace
}  // namespace ostrel::credits
