# The program finds what ships with it at ../share/ostrel from its own folder, built or installed.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/ostrel)
foreach(folder templates documents layouts pict)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/share/ostrel/${folder} SYMBOLIC)
  install(DIRECTORY ${folder} DESTINATION share/ostrel)
endforeach()

install(FILES pict/ostrel.png DESTINATION share/icons/hicolor/128x128/apps)
install(FILES cmake/ostrel.desktop DESTINATION share/applications)
