# Targets take every source file of their folder, so a new rule, screen or test is only a new file.

# Two precompiled headers serve the whole tree: one without widgets and one with.
set(plain_headers <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

add_library(ostrel_plain STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(ostrel_plain PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(ostrel_plain PUBLIC fmt::fmt)
target_precompile_headers(ostrel_plain PRIVATE ${plain_headers})

add_library(ostrel_widgets STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(ostrel_widgets PUBLIC ostrel_plain Qt6::Widgets Qt6::PrintSupport)
target_compile_definitions(ostrel_widgets PUBLIC QT_NO_KEYWORDS)
target_precompile_headers(ostrel_widgets PRIVATE ${plain_headers} <QtWidgets>)

# The sources under a folder, its `form` sub-folder excepted.
function(ostrel_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${folder}/form/*.cpp)
  list(REMOVE_ITEM sources ${forms} "")
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# ostrel_library(NAME FOLDER [WIDGETS] [OBJECTS] [USES target...] [HIDES target...])
# Without WIDGETS the library cannot see Qt. OBJECTS keeps files that nobody names, such as screens,
# from being dropped by the linker.
function(ostrel_library name folder)
  cmake_parse_arguments(arg "WIDGETS;OBJECTS" "" "USES;HIDES" ${ARGN})
  set(base ostrel_plain)
  if(arg_WIDGETS)
    set(base ostrel_widgets)
  endif()
  set(kind STATIC)
  if(arg_OBJECTS)
    set(kind OBJECT)
  endif()
  ostrel_sources(sources ${folder})
  add_library(${name} ${kind} ${sources})
  target_link_libraries(${name} PUBLIC ${base} ${arg_USES} PRIVATE ${arg_HIDES})
  if(NOT arg_HIDES)
    target_precompile_headers(${name} REUSE_FROM ${base})
  endif()
endfunction()
