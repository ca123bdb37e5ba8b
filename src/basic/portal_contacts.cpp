/*
 * Copies telephones and addresses from a DBF file into the student table, matching on the student
 * number. Students absent from the file keep their values, and file rows without a matching
 * student are ignored.
 */
#include "basic/portal_contacts.h"

#include "platform/files/dbf_rows.h"
#include "platform/store/keyed.h"

namespace ostrel::basic {
namespace {

struct PortalContact : Record {
  OSTREL_TABLE(PortalContact, "perdata", (p_no, Text, 8), (p_tel, Text, 20), (p_add, Text, 76))
};

}  // namespace

int take_portal_contacts(Store& store, const std::filesystem::path& portal_table) {
  const std::vector<PortalContact> contacts = read_dbf<PortalContact>(portal_table);
  const Keyed by_number(contacts, &PortalContact::p_no);
  auto students = store.from<Perdata>().only({&Perdata::p_no, &Perdata::p_tel, &Perdata::p_add}).edit();
  int changed = 0;
  for (Perdata& student : students) {
    const PortalContact* contact = by_number.find(student.p_no);
    if (!contact) continue;
    // std::exchange stores the new value and returns the old one for the comparison. A new
    // telephone and a new address for one student add 2, identical values add 0.
    changed += std::exchange(student.p_tel, contact->p_tel) != contact->p_tel;
    changed += std::exchange(student.p_add, contact->p_add) != contact->p_add;
  }
  students.save();
  return changed;
}

}  // namespace ostrel::basic
