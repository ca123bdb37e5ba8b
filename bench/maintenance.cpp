#include <fstream>

#include "bench/harness.h"
#include "maintenance/portal_copy.h"
#include "maintenance/portal_merge.h"
#include "platform/files/replace.h"

namespace ostrel::bench {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> copied = {"class",
                                         "scou",
                                         "scol",
                                         "perdata",
                                         "stusco",
                                         "studata",
                                         "scotab",
                                         "sltcor",
                                         "corse",
                                         "sir",
                                         maintenance::description_file};

/// An empty portal folder of the run's own, gone when the run is over.
struct PortalFolder {
  explicit PortalFolder(const Run& run) : path(run.root / "portal-bench") {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~PortalFolder() { fs::remove_all(path); }

  std::vector<std::pair<fs::path, std::string>> files() const {
    std::vector<std::pair<fs::path, std::string>> contents;
    for (const auto& entry : fs::directory_iterator(path))
      contents.emplace_back(entry.path(), read_file(entry.path()));
    return contents;
  }

  const fs::path path;
};

void copy_everything(Run& run) {
  const PortalFolder portal(run);
  run.timed([&] { (void)maintenance::copy_to_portal(run.office, portal.path, copied); });
  const auto files = portal.files();
  run.floor([&] {
    for (const auto& [file, bytes] : files)
      std::ofstream(fs::path(file).replace_extension(".bare"), std::ios::binary) << bytes;
  });
}

void merge_unchanged(Run& run) {
  const PortalFolder portal(run);
  maintenance::UploadOptions options;
  options.term = run.office.term;
  for (int years_ago = 2; years_ago >= 0; --years_ago)
    options.entry_years.emplace_back(std::to_string(run.office.term.year - years_ago));
  std::vector<std::string> tables;
  for (const maintenance::MergeRule& rule : maintenance::merge_rules()) {
    tables.push_back(rule.table);
    options.ticked.insert(rule.table);
  }
  (void)maintenance::copy_to_portal(run.office, portal.path, tables);
  const auto ignore = [](const std::string&) {};
  (void)maintenance::upload_to_portal(run.office, portal.path, options, ignore);
  run.timed([&] { (void)maintenance::upload_to_portal(run.office, portal.path, options, ignore); });
  run.floor([&] {
    for (const auto& entry : fs::directory_iterator(portal.path)) (void)read_file(entry.path());
  });
}

const Job copy{"maintenance: copy every table whole to the portal", 3, copy_everything};
const Job merge{"maintenance: merge an unchanged term into the portal", 3, merge_unchanged};

}  // namespace
}  // namespace ostrel::bench
