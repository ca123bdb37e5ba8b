/*
 * A screen with two maintenance jobs: reorganising the data files of a folder, and exchanging the
 * fourth and fifth characters of course codes. The first shows the file in hand as it goes and
 * closes the screen when done; the second asks first and leaves the screen open.
 */
#include "framework/corvel/corvel.h"
#include "maintenance/course_code_swap.h"
#include "maintenance/reorganisation.h"
#include "platform/files/paths.h"

namespace ostrel::maintenance {
namespace {

class PackScreen : public Screen {
 public:
  explicit PackScreen(Office& office)
      : Screen(office, "資料重整視窗"), folder_(path_text(office.app_root / "data")) {
    const Button swap = Button{"", [this] { swap_codes(); }}.named("swap").tip("課程代碼第四、五碼對調");
    lay_out(Column{Box{"檔案路徑", folder_}.width(50),
                   Row{Label{"[處理中的檔案]"}, Label{[this] { return current_; }}.width(20), Stretch{}},
                   Label{"請務必通知網路線上<系統>的其他使用者下線，否則重整完畢後會造成資料錯誤!"}
                       .colour(Qt::red)
                       .wrapped(50),
                   Row{swap, Stretch{}, Button{"開始重整(&G)", [this] { reorganise(); }}}});
  }

 private:
  void reorganise() {
    const std::filesystem::path folder = office_.path(folder_.trimmed());
    if (!std::filesystem::is_directory(folder)) throw Failure("找不到資料夾 " + path_text(folder));
    const auto left_alone = reorganise_folder(office_, folder, [this](std::string_view name) {
      // The label reads this text through a function, so the new name appears only with the reload
      // that follows.
      current_ = Text(name);
      reload();
    });
    std::string said = "檔案重整完畢";
    // The files that the reorganisation passed over come back as paths and are named one to a
    // line.
    for (const auto& file : left_alone) said += "\n" + path_text(file.filename()) + " 有索引檔，未重整";
    clerk_.tell(said, Icon::question, "訊息視窗");
    close();
  }

  void swap_codes() {
    if (!clerk_.ask("課程代碼第四碼為英文字母者，將與第五碼對調\n"
                    "(recrslt、scotab、sltcor、stusco 與重修資料檔)\n確定要對調嗎?"))
      return;
    // The swap has returned, and so is finished, before the first of its lines is told.
    for (std::string& said : swap_course_codes(office_)) clerk_.tell(std::move(said));
  }

  Text folder_;
  Text current_;
};

const Offer<PackScreen> pack{"pack"};

}  // namespace
}  // namespace ostrel::maintenance
