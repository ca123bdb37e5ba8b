/*
 * Edits the shared settings on copies, so that nothing reaches the office until a button passes
 * them on. Each call of working() adds a copy to values_ and returns a binding to it for one
 * field. Saving writes all the copies, applying for now leaves out the system name, and both have
 * the office follow the result.
 */
#include "framework/corvel/corvel.h"

namespace ostrel::app {
namespace {

using namespace setting;

class Pubvar1Screen : public Screen {
 public:
  explicit Pubvar1Screen(Office& office) : Screen(office, "共用變數設定", modeless) {
    const Binding system_name = working(s_ttl_s);
    // The field starts from the name that the settings report in use, in place of the copy just
    // made.
    system_name.set(office.settings.system_name());
    const Options divisions{"綜合高中(日)", "綜合高中(補校)", "職校(日)",
                            "職校(補校)",   "實用技能班(秋)", "實用技能班(春)"};
    lay_out(Form{
        {Box{"[全銜]", working(s_ttl)}},
        {Spinner{"[學年度]", working(s_year), range_of(s_year)}},
        {Choice{"[部別]", working(s_dir), divisions}.columns(3)},
        {Choice{"[學期]", working(s_ul), {"上學期", "下學期"}}},
        {Box{"[學校簡稱]", working(s_ttle3c)}.width(20),
         Box{"[學校代碼]", working(s_ttlno)}.fits(limit_of(s_ttlno)).width(10)},
        {Box{"[註銷首碼]", working(s_e_out)}.fits(limit_of(s_e_out)),
         Box{"[新增首碼]", working(s_e_new)}.fits(limit_of(s_e_new))},
        {Spinner{"[成績考次]", working(s_exam), range_of(s_exam)}},
        {Box{"[地址]", working(s_addc)}},
        {Box{"[電話]", working(s_tel)}.width(20), Box{"[傳真]", working(s_fax)}.width(20)},
        {Check{"檢查密碼", working(s_chkpwd)}},
        {Box{"[系統名稱]", system_name}},
        {Box{"[學年平均及格限制]", working(s_a1u_lim)}
             .fits(range_of(s_a1u_lim))
             .tip("針對學業(含實習)成績，下學期達60分，上學期需達幾分，學年成績才算及格"
                  "【進修學校學生成績考查要點 松工進校補充規定  950808公布】")},
        {Row{Stretch{}, Button{"儲檔(&S)", [this] { save(); }}.tip("儲檔後有效"), CloseButton{"放棄(&X)"},
             Button{"暫存(&T)", [this] { apply_for_now(); }}.tip("關機之前有效")}}});
  }

 private:
  /// A copy of the setting, which only the two buttons pass on.
  template <class T>
  Binding working(const Setting<T>& setting) {
    // The binding keeps a position, not a reference, because a later push_back may move the
    // elements. The first call, for s_ttl_s, gets 0.
    const std::size_t place = values_.size();
    values_.push_back(setting.as(office_.settings.get(setting)));
    return bound([this, place] { return from_value<T>(values_[place].value); },
                 [this, place](const T& value) { values_[place].value = value; });
  }

  void save() {
    office_.settings.set_all(values_);
    office_.follow_settings();
    close();
  }

  void apply_for_now() {
    std::vector<SettingValue> values = values_;
    std::erase_if(values, [](const SettingValue& each) { return each.name == s_ttl_s.name; });
    // Comes before set_for_now(), since a reload after it could replace the values just set.
    office_.settings.reload();
    office_.settings.set_for_now(values);
    office_.follow_settings();
    close();
  }

  // The bindings hold positions in this list, so nothing may be removed or reordered;
  // apply_for_now erases from its own copy.
  std::vector<SettingValue> values_;
};

const Offer<Pubvar1Screen> pubvar1{"pubvar1"};

}  // namespace
}  // namespace ostrel::app
