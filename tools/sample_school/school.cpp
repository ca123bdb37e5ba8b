/*
 * Builds the part of the sample that does not depend on any cohort: departments, courses and
 * teachers. Course lists are put together in memory with codes given in turn, entered in the
 * store, and kept in the returned school for the later steps. Since codes come from the order of
 * the calls, moving or inserting a course renumbers those after it in its list. The last function
 * tells in which grade and semester a course is held.
 */
#include "sample_school/school.h"

#include "sample_school/people.h"

namespace ostrel::sample {
namespace {

struct Programme {
  const char* code;
  const char* name;
  const char* short_name;
  const char* english;
  std::array<const char*, 9> subjects;  ///< three in each grade
  std::array<const char*, 3> practice;
};

// clang-format off
constexpr Programme programmes[] = {
    {"301", "機械科", "機械", "Mechanical Engineering",
     {"機械製造", "機械製圖", "精密量測", "機件原理", "機械力學", "氣油壓概論", "機械材料", "機械設計", "模具概論"},
     {"機械基礎實習", "機械加工實習", "數值控制實習"}},
    {"305", "資訊科", "資訊", "Computer Science",
     {"基本電學", "程式設計", "電腦繪圖", "電子學", "數位邏輯", "資料結構", "微處理機", "電腦網路", "資料庫"},
     {"基本電學實習", "電子學實習", "單晶片實習"}},
    {"401", "商業經營科", "商經", "Business Management",
     {"商業概論", "會計學", "數位科技", "經濟學", "行銷學", "成本會計", "商業溝通", "稅務法規", "財務管理"},
     {"門市經營實習", "會計軟體實習", "商業專題實習"}},
    {"308", "電機科", "電機", "Electrical Engineering",
     {"電工概論", "電工法規", "電機製圖", "電工機械", "工業電子", "自動控制", "電力系統", "輸配電", "綠能科技"},
     {"室內配線實習", "工業配線實習", "機電整合實習"}},
    {"408", "餐飲管理科", "餐飲", "Food and Beverage Management",
     {"餐旅概論", "食物學", "餐飲衛生", "餐飲服務", "飲料調製", "營養學", "餐飲管理", "菜單設計", "餐飲英語"},
     {"中餐烹調實習", "烘焙實習", "西餐烹調實習"}},
    {"406", "廣告設計科", "廣設", "Advertising Design",
     {"設計概論", "色彩原理", "基礎圖學", "造形原理", "文字造形", "攝影", "廣告企劃", "包裝設計", "展示設計"},
     {"繪畫基礎實習", "數位影像實習", "設計專題實習"}}};

constexpr const char* general_subjects[3][4] = {{"歷史", "物理", "音樂", "健康與護理"},
                                                {"地理", "化學", "美術", "資訊科技"},
                                                {"公民與社會", "生物", "生涯規劃", "法律與生活"}};
constexpr const char* elective_subjects[2][2] = {{"日語會話", "創意思考"}, {"應用文", "創業入門"}};
// clang-format on

/// Gives courses their codes in turn.
struct CourseList {
  Text department;
  // The number given last, not the next one: a list that starts at 50 gives 51 first.
  int last_number = 0;
  std::vector<Corse> courses;

  // The reference points into the vector, so it must be used before the next call, which may move
  // the courses elsewhere.
  Corse& add(const Text& name, int kind, int type) {
    return courses.emplace_back(Corse{.cr_no = fmt::format("{}{:02}", department, ++last_number),
                                      .cr_name = name,
                                      .cr_kind = kind,
                                      .cr_mlslt = type,
                                      .cr_name1 = name.left(8)});
  }

  /// One course for each semester of a grade.
  void add_pair(const Text& name, int grade, int credits, int kind, int type) {
    // With 3 credits, Ⅰ gets 3 and 0 and Ⅱ gets 0 and 3 in the given grade, so that each is taught
    // in one semester only. The two take consecutive codes.
    add(name + "Ⅰ", kind, type).credit_text(grade) = CreditText::of(credits, 0);
    add(name + "Ⅱ", kind, type).credit_text(grade) = CreditText::of(0, credits);
  }

  // One code serves all six semesters, unlike the pairs above.
  void add_core(const Text& name, const Text& english, int credits) {
    Corse& course = add(name, course_kind::general, course_type::required);
    course.cr_namee = english;
    course.cr_wt1 = course.cr_wt2 = course.cr_wt3 = CreditText::of(credits, credits);
  }
};

// The three core subjects must stay first, because the semester codes are entered for the first
// three courses of this list.
std::vector<Corse> common_courses() {
  CourseList list{all_departments};
  list.add_core("國文", "Chinese", 3);
  list.add_core("英文", "English", 2);
  list.add_core("數學", "Mathematics", 3);
  for (int grade = 1; grade <= 3; ++grade) {
    for (const char* name : general_subjects[grade - 1])
      list.add_pair(name, grade, 2, course_kind::general, course_type::required);
  }
  list.add_pair("閱讀與寫作", 1, 2, course_kind::general, course_type::elective);
  list.add("班會", course_kind::activity, course_type::no_credit);
  list.add("職場實習", course_kind::practice, course_type::certified);

  constexpr std::array names{"智育", "德育", "體育", "群育", "實習", "軍訓"};
  // The code given in turn is replaced by the fixed one of the aggregate, so names must stand in
  // the same order as aggregate::scored. The replaced numbers are used up all the same; coming
  // last, these rows leave no gap before an ordinary course.
  for (std::size_t each = 0; each < names.size(); ++each)
    list.add(names[each], course_kind::general, course_type::required).cr_no = aggregate::scored[each];
  return list.courses;
}

// Shares the department code of the common courses, hence the start at 50. Those use the numbers
// 01 to 31, and the eight courses here take 51 to 58.
std::vector<Corse> elective_courses() {
  CourseList list{all_departments, 50};
  for (int grade = 2; grade <= 3; ++grade) {
    for (const char* name : elective_subjects[grade - 2])
      list.add_pair(name, grade, 2, course_kind::general, course_type::elective);
  }
  return list.courses;
}

// Each grade takes seven numbers, six for its three pairs and one for the practice course, which
// therefore gets 07, 14 and 21.
std::vector<Corse> own_courses(const Programme& programme) {
  CourseList list{programme.code};
  for (int grade = 1; grade <= 3; ++grade) {
    for (int each = 0; each < 3; ++each) {
      // Grade 2 reads subjects 3 to 5 of the nine. The third subject of each grade is the elective
      // one.
      list.add_pair(programme.subjects[(grade - 1) * 3 + each], grade, 3, course_kind::specialised,
                    each == 2 ? course_type::elective : course_type::required);
    }
    Corse& practice = list.add(programme.practice[grade - 1], course_kind::practice, course_type::required);
    practice.credit_text(grade) = CreditText::of(4, 4);
    practice.cr_sltkind = 4;
  }
  return list.courses;
}

// The dice are seeded with the department number, so a department's teachers do not depend on the
// other departments, and a larger count only adds teachers after the same first ones.
std::vector<Sir> hire_teachers(const Text& department, int count) {
  Dice dice(department.number().to_int());
  std::vector<Sir> teachers;
  for (int number = 1; number <= count; ++number) {
    // Kept apart from the person because the starting date is reckoned from it: 60 gives 1 August
    // 86. The latest possible start is in 102, well before the sample term.
    const int born = dice.between(55, 76);
    const Perdata person = invent_person(dice, born);
    teachers.push_back({.sr_no = fmt::format("{}{:02}", department, number),
                        .sr_name = person.p_name,
                        .sr_id = person.p_id,
                        .sr_bdate = person.p_birth,
                        .sr_blood = person.p_blood,
                        .sr_tel = person.p_tel,
                        .sr_add = person.p_add,
                        .sr_idate = Date::roc(born + 26, 8, 1),
                        .sr_lic1 = fmt::format("中檢字第{}號", dice.between(100'000, 999'999)),
                        .sr_mark = number == 1 ? "A" : "",  // for the blank score sheets per teacher
                        .dp_no = department});
  }
  return teachers;
}

void enter_semester_codes(Store& store, const std::vector<Corse>& courses) {
  for (const Corse& course : courses | std::views::take(3)) {
    CorseR codes{.cr_no = course.cr_no};
    // Semesters count from 1 here, and the course code is extended by 01 to 06.
    for (int semester = 1; semester <= 6; ++semester)
      codes.code(semester) = fmt::format("{}{:02}", course.cr_no, semester);
    store.insert(codes);
  }
}

}  // namespace

School found_school(Store& store, const SampleOptions& options) {
  std::vector<Corse> common = common_courses(), electives = elective_courses();
  store.insert_all(common);
  store.insert_all(electives);
  enter_semester_codes(store, common);

  School school{store, options};
  // At least three departments, however few the students, and no more than there are programmes.
  const int departments = std::clamp<int>(options.students / 3 / largest_class, 3, std::size(programmes));
  for (const Programme& programme : std::span(programmes).first(departments)) {
    // Integer division sets the number of teachers: 240 students in three departments give 7 + 80
    // / 20 = 11.
    Department department{.row = store.insert(Deptno{.dp_no = programme.code,
                                                     .dp_name = programme.name,
                                                     .dp_srtna = programme.short_name,
                                                     .dp_cno = programme.code,
                                                     .code42 = programme.code,
                                                     .dp_ename = programme.english}),
                          .courses = own_courses(programme),
                          .electives = electives,
                          .teachers = hire_teachers(programme.code, 7 + options.students / departments / 20)};
    store.insert_all(department.courses);
    store.insert_all(department.teachers);
    // Only after the department's own courses are stored: the common ones were entered once above
    // and would otherwise be entered again for each department. The electives stay in a list of
    // their own.
    department.courses.insert(department.courses.end(), common.begin(), common.end());
    // The common courses were appended at the end, so the joined list has to be put in code order
    // again.
    sort_rows(department.courses, Corse::by_code());
    school.departments.push_back(std::move(department));
  }
  return school;
}

// The aggregates have no credits of their own, so military training, conduct and physical
// education are recognised by code, the first in grade 1 only. Courses without credit, such as 班會,
// are held in every semester. Any other course needs credits in that very semester: Ⅰ of a pair is
// taught in the first and not in the second.
bool is_taught(const Corse& course, int grade, Semester semester) {
  if (course.cr_no == aggregate::military) return grade == 1;
  return course.cr_no == aggregate::conduct || course.cr_no == aggregate::physical ||
         course.cr_mlslt == course_type::no_credit || course.credit_text(grade).credits(semester) > 0;
}

}  // namespace ostrel::sample
