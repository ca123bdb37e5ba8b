/*
 * Copies the build's sample installation with all its subfolders, replacing files of the same name
 * under the root.
 */
#include "tests/support/sample.h"

#include "tests/support/folders.h"

namespace ostrel::testing {

void copy_sample_school(const std::filesystem::path& root) {
  using std::filesystem::copy_options;
  std::filesystem::copy(build_folder() / "share" / "sample", root,
                        copy_options::recursive | copy_options::overwrite_existing);
}

}  // namespace ostrel::testing
