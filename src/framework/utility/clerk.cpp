#include "framework/utility/clerk.h"

#include "framework/utility/runs.h"
#include "platform/print/printout.h"

namespace ostrel {

void Clerk::print(const Printout& printout, PrintTo destination) {
  if (printout.row_count() == 0) throw NothingFound(nothing_found_text("可以列印的資料"));
  send_to_print(printout, destination);
}

}  // namespace ostrel
