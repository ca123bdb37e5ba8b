/*
 * Records an approval document or certificate number for the students who meet the chosen options,
 * and tells how many there were. The chosen kind drives the dialog: it sets the captions of three
 * boxes and offers a preset text. The boxes write straight into options_, which record() completes
 * with the department and passes on.
 */
#include "framework/corvel/corvel.h"
#include "registry/approvals.h"
#include "registry/code_names.h"
#include "registry/form/dialogs.h"
#include "registry/form/masks.h"
#include "registry/form/option_tips.h"

namespace ostrel::registry {
namespace {

// The option's own label, followed by the captions that the three boxes take while it is chosen.
struct Captions {
  const char *option, *year, *text, *date;
};

/// In the order of Approval.
constexpr std::array<Captions, 7> captions{{
    {"入學核准文號", "入學年度", "入學文號", "入學日期"},
    {"畢(結)業核准文號", "畢(結)年度", "畢(結)文號", "畢(結)日期"},
    {"資格考核准文號", "資格考年度", "資格考文號", "資格日日期"},
    {"一年段修業核准文號", "修業年度", "修業文號", "修業日期"},
    {"畢(結)業證書字號<自動續編>", "畢(結)年度", "畢(結)啟始證書字號", "畢(結)日期"},
    {"資格考證書字號<自動續編>", "資格考年度", "資格證書啟始字號", "資格考日期"},
    {"一年段修業證書字號<自動續編>", "修業年度", "修業證書啟始字號", "修業日期"},
}};

class StDocDialog : public Screen {
 public:
  explicit StDocDialog(Office& office) : Screen(office, "學籍核准文號處理視窗") {
    hold<Studata, Deptno>();
    Options kinds;
    for (const Captions& each : captions) kinds.emplace_back(each.option);
    const Choice kind = Choice{"", options_.kind, kinds}.columns(1).on_change([this] { offer_preset(); });
    const Box department =
        Box{department_}.mask(department_mask).named("department").enabled_when([this] { return limited_; });
    lay_out(Column{Row{with_tips(kind, {"若學生為轉入學生，則不給予新生入學文號"}),
                       Column{captioned(year_box("年度", options_.year), &Captions::year),
                              captioned(Box{"文號", options_.text}.width(36), &Captions::text),
                              captioned(Box{"日期", options_.date}, &Captions::date),
                              Row{Check{"指定科別", limited_}, department,
                                  Label{[this] { return fddept(store_, department_); }}.width(20)}}},
                   Row{Stretch{}, Button{"沒錯了!", [this] { record(); }}, CloseButton{"離開"}}});
  }

 private:
  /// Its label follows the option.
  Box captioned(const Box& box, const char* Captions::*which) {
    // The box must have been made with a label, because the pointer is dereferenced unchecked.
    QLabel& label = *box.label();
    label.setMinimumWidth(room_for(label, 18));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The callback refers to the label and the input widget, not to the Box, which is a temporary
    // in each call.
    on_refresh(label, [this, &label, &widget = box.widget(), which] {
      // The kinds count from 1 and the array from 0, so kind 3 reads captions.at(2), the entry for
      // 資格考核准文號.
      label.setText(qt(captions.at(static_cast<int>(options_.kind) - 1).*which));
      widget.setAccessibleName(label.text());
    });
    return box;
  }

  void offer_preset() {
    // Reloaded first, so that the preset follows the settings as they are stored now. The preset
    // then replaces whatever was typed in the text box.
    office_.settings.reload();
    options_.text = preset_text(options_.kind, office_.settings);
  }

  void record() {
    // The box keeps its text when it is disabled, so a department typed earlier must be dropped
    // here once the check is taken off.
    options_.department = limited_ ? department_ : Text();
    clerk_.tell(fmt::format("合符條件學生數：{:4}", record_approval(office_, options_)), Icon::question);
  }

  ApprovalOptions options_{
      .year = office_.term.year, .text = ApprovalDocument::preset, .date = office_.today()};
  bool limited_ = false;
  Text department_;
};

}  // namespace

void st_doc(Office& office) {
  run_dialog<StDocDialog>(office);
}

}  // namespace ostrel::registry
