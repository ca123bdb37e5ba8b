/*
 * A screen that packs the data folder, and if ticked the portal's folder, into ZIP archives. The
 * boxes start from proposed paths; pack resolves the targets, runs one backup after the other
 * under a single progress window, then tells where the archives are and closes the screen.
 */
#include <fmt/format.h>

#include "framework/corvel/corvel.h"
#include "framework/corvel/work_window.h"
#include "maintenance/backup_archive.h"
#include "maintenance/form/portal_folder_box.h"
#include "platform/files/paths.h"

namespace ostrel::maintenance {
namespace {

class PackageScreen : public Screen {
 public:
  explicit PackageScreen(Office& office)
      : Screen(office, "資料打包視窗"),
        source_(path_text(office.app_root / "data") + "/*.*"),
        target_(path_text(day_archive(office, "KTBAK"))),
        portal_target_(path_text(day_archive(office, "CWBAK"))) {
    // The portal's boxes can be used only while the tick is set.
    const Condition ticked = [this] { return with_portal_; };
    lay_out(Column{
        Group{"[說明]",
              Label{"「打包功能」會將目前資料庫中所有的資料檔全部壓縮成為一個指定的檔名(預設為日期.zip)，"
                    "這壓縮的檔案可以寄給系統維護公司作定期檢查，另外還有備份的安全概念"}
                  .wrapped(60)},
        Box{"[來源目錄與檔案]", source_}.width(50), Box{"[輸出檔名]", target_}.width(50).named("target"),
        Check{"電子翠微坊", with_portal_},
        portal_folder_box(office_, "[電子翠微坊來源目錄與檔案]", portal_folder_, FolderTyping::for_this_run)
            .enabled_when(ticked),
        Box{"[輸出檔名]", portal_target_}.width(50).named("portal_target").enabled_when(ticked),
        Row{Stretch{}, Button{"開始打包(&G)", [this] { pack(); }}}, status_line()});
  }

 private:
  void pack() {
    const auto archive = [this](const Text& typed) {
      if (typed.blank()) throw Failure("請輸入輸出檔名");
      return office_.path(typed.trimmed());
    };
    // Both targets are resolved before any packing, so a blank portal name stops the run before
    // the data archive is touched.
    const std::filesystem::path target = archive(target_);
    // Without the tick this is merely a filler that nothing reads.
    const std::filesystem::path portal_target = with_portal_ ? archive(portal_target_) : target;
    std::string said = "打包完畢：" + path_text(target);
    {
      // The block ends the progress window before the closing message is told.
      WorkWindow work(this, "打包中");
      // The data archive is finished before the portal's begins, so stopping during the second
      // leaves the first as written.
      std::string anew = back_up_data(office_, source_.trimmed(), target, following(work, "資料檔", target));
      if (with_portal_) {
        const std::string portal_anew = back_up_folder(office_, portal_folder_.trimmed(), portal_target,
                                                       following(work, "電子翠微坊", portal_target));
        said += "\n" + path_text(portal_target);
        // The line break goes in only when both archives have something to tell.
        if (!portal_anew.empty()) anew += (anew.empty() ? "" : "\n") + portal_anew;
      }
      if (!anew.empty()) said += "\n" + anew;
    }
    clerk_.tell(said);
    close();
  }

  /// 取消 leaves the archive as it was.
  GoingOn following(WorkWindow& work, std::string what, const std::filesystem::path& archive) {
    // The window is held by reference, so the function must not outlive it; the label and path are
    // copies. A share of 0.37 shows as "資料檔壓縮中 37%", and returning false is what stops the backup.
    return [this, &work, what = std::move(what), archive](double done) {
      const std::string said = fmt::format("{}壓縮中 {:.0f}%", what, done * 100);
      clerk_.progress(said);
      if (work.goes_on(said, done)) return true;
      clerk_.progress(fmt::format("已取消，{} 未變更", path_text(archive)));
      return false;
    };
  }

  Text source_;
  Text target_;
  bool with_portal_ = false;
  Text portal_folder_;
  Text portal_target_;
};

const Offer<PackageScreen> package{"package"};

}  // namespace
}  // namespace ostrel::maintenance
