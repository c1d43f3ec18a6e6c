# Run by cmake --install: writes mmlkit.pc for the prefix being installed.
# A staged install (DESTDIR, as for the .deb) names its final prefix; any
# other finds the prefix from where the file lies, so that the installed
# folder, and the .tar.gz, may be moved.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(MMLKIT_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  set(MMLKIT_PC_PREFIX "\${pcfiledir}/${MMLKIT_PC_TO_PREFIX}")
endif()
configure_file("${MMLKIT_PC_TEMPLATE}" "${MMLKIT_PC_OUTPUT}" @ONLY)
