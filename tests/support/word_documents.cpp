/*
 * Reads Office files with Python's zipfile and ElementTree rather than with the program's own
 * code. Each function writes a script into a temporary folder, runs it there through the shell
 * with its output sent to a file, and returns that file's bytes. The folder vanishes on return.
 */
#include "tests/support/word_documents.h"

#include <cstdlib>

#include <fmt/format.h>

#include "tests/support/folders.h"

namespace ostrel::testing {

std::string document_text(const std::filesystem::path& file) {
  const TempFolder folder;
  write_bytes(folder / "show.py", R"(
import sys, zipfile, xml.etree.ElementTree as tree
w = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
package = zipfile.ZipFile(sys.argv[1])
assert 'word/styles.xml' in package.namelist() and '[Content_Types].xml' in package.namelist()
body = tree.fromstring(package.read('word/document.xml')).find(w + 'body')
text = lambda node: ''.join(t.text or '' for t in node.iter(w + 't'))
for node in body:
    if node.tag == w + 'p':
        if node.find(w + 'pPr/' + w + 'pageBreakBefore') is not None: print('==')
        if text(node): print(text(node))
    elif node.tag == w + 'tbl':
        for row in node.findall(w + 'tr'):
            print('|'.join('/'.join(text(p) for p in cell.findall(w + 'p')) for cell in row.findall(w + 'tc')))
)");
  // The shell changes folder first, so `file` has to be an absolute path, and one without a single
  // quote. "-X utf8" keeps the output in UTF-8 whatever the locale is.
  const int status = std::system(fmt::format("cd '{}' && /usr/bin/python3 -X utf8 show.py '{}' >shown 2>&1",
                                             folder.path().string(), file.string())
                                     .c_str());
  // Standard error went to the same file, so the traceback tells the failing test why.
  if (status != 0) return "unreadable: " + bytes_of(folder / "shown");
  return bytes_of(folder / "shown");
}

std::string unparsed_parts(const std::filesystem::path& file) {
  const TempFolder folder;
  // Expat, behind ElementTree, holds to XML 1.0: it refuses "&#11;" as it does a raw U+FFFE.
  write_bytes(folder / "parse.py", R"(
import sys, zipfile, xml.etree.ElementTree as tree
package = zipfile.ZipFile(sys.argv[1])
for name in package.namelist():
    if name.endswith('.xml') or name.endswith('.rels'):
        try: tree.fromstring(package.read(name))
        except tree.ParseError as error: print(name, error)
)");
  const int status = std::system(fmt::format("cd '{}' && /usr/bin/python3 -X utf8 parse.py '{}' >faults 2>&1",
                                             folder.path().string(), file.string())
                                     .c_str());
  // Parse errors are caught in the script and leave the status at 0; another status means that the
  // script itself failed, for instance because the file is no zip archive.
  return status == 0 ? bytes_of(folder / "faults") : "unreadable: " + bytes_of(folder / "faults");
}

}  // namespace ostrel::testing
