/*
 * Collects the format, number range, mark and titles for student cards and labels and passes them
 * to print_cards. The boxes edit choice_, the titles and with_titles_ in place, and the print
 * button takes what they hold at that moment. The titles start from the settings and go back there
 * when their box is left, whether or not anything is printed.
 */
#include "certificates/stucard.h"

#include "framework/corvel/corvel.h"

namespace ostrel::certificates {
namespace {

/// Closes with its window; it writes only the two title lines, when a title box is left.
class StucardScreen : public Screen {
 public:
  explicit StucardScreen(Office& office) : Screen(office, "學生證列印視窗", modeless) {
    hold<Studata, Perdata, Deptno, Class, Scou>();
    std::tie(title1_, title2_) = title_lines(office.settings);
    const Choice formats{"",
                         choice_.format,
                         {{"標準套式", CardFormat::standard},
                          {"其他套式", CardFormat::other},
                          {"卡式", CardFormat::card},
                          {"雷射卡式", CardFormat::laser},
                          {"條碼標籤1", CardFormat::labels60},
                          {"條碼標籤2", CardFormat::labels95}}};
    const auto buttons = formats.widget().findChildren<QAbstractButton*>();
    // One paper for each format above, in the same order: index 3 puts the tip A4 on 雷射卡式. A
    // format added to one list alone puts the tips out of step, and more papers than buttons would
    // index past the end.
    const std::array<const char*, 6> papers{"Fanfold 8.5 x 12''",
                                            "Fanfold 8.5 x 12''",
                                            "Envelope Monarch 3 7/8 x 7 1/2",
                                            "A4",
                                            "3*20=60",
                                            "5*19=95"};
    for (std::size_t at = 0; at < papers.size(); ++at) buttons[at]->setToolTip(papers[at]);
    // Both title boxes share this condition, so they can be edited only while 加印全銜 is checked.
    const Condition titled = [this] { return with_titles_; };
    lay_out(
        Column{Row{Group{"[選擇格式]", formats.columns(2)},
                   Column{Group{"[起始學號]", Box{choice_.first_number}.mask("99!99999").named("起始學號")},
                          Group{"[終止學號]", Box{choice_.last_number}.mask("99!99999").named("終止學號")},
                          Group{"[記號]", Box{choice_.mark}.mask("!").named("記號")}}},
               Check{"加印全銜", with_titles_},
               Box{title1_}.width(40).named("title1").enabled_when(titled).on_leave(
                   [this] { office_.settings.set(s_ttlp1, title1_); }),
               Box{title2_}.width(40).named("title2").enabled_when(titled).on_leave(
                   [this] { office_.settings.set(s_ttlp2, title2_); }),
               Check{"印出全年段", choice_.all_grades}.tip("不區分一二三年級皆印出原來入學的三個年度"),
               Check{"只列印有記號的班級內的學生", choice_.marked_classes},
               Row{Stretch{}, Button{"列印(&P)", [this] { print(); }}}, status_line()});
  }

 private:
  // Unchecked, the titles are held back as nullopt, though title1_ and title2_ keep their text for
  // when the box is checked again.
  void print() {
    print_cards(office_, choice_, with_titles_ ? std::optional(std::pair(title1_, title2_)) : std::nullopt);
  }

  CardChoice choice_;
  bool with_titles_ = true;
  Text title1_, title2_;
};

const Offer<StucardScreen> menu_item{"stucard"};

}  // namespace
}  // namespace ostrel::certificates
