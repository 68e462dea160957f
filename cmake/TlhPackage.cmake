# The installed documentation (the manual pages, the licence as a Debian copyright file, the
# package's changelog) and the Debian package that `cpack` makes in a build tree: the program
# and the sample tool in /usr/bin, the screen library in /usr/share/tallyholm, the manual
# pages in /usr/share/man/man1, the documentation in /usr/share/doc/tallyholm and the systemd
# user unit of `tallyholm serve` in /usr/lib/systemd/user.
include(GNUInstallDirs)

set(TLH_PACKAGE_MAINTAINER "Tallyholm developers <tallyholm@example.org>" CACHE STRING
    "Who answers for the Debian package, as \"Name <address>\"")
# The Debian revision of the package: its first packaging of this version.
set(TLH_PACKAGE_RELEASE 1)
set(TLH_PACKAGE_VERSION ${PROJECT_VERSION}-${TLH_PACKAGE_RELEASE})
set(TLH_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tallyholm)
find_program(TLH_GZIP gzip REQUIRED)

# A file of the build tree compressed as Debian keeps documentation: at the highest level, with
# no name or time inside, so the same text always gives the same bytes.
function(tlh_gzip_file file out)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND ${TLH_GZIP} -9nkf ${file}
    DEPENDS ${file}
    VERBATIM
  )
  set(${out} ${file}.gz PARENT_SCOPE)
endfunction()

# ---- manual pages ----
set(tlh_doc_files)
foreach(page tallyholm tallyholm_mksample)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  tlh_gzip_file(${CMAKE_BINARY_DIR}/man/${page}.1 gzipped)
  install(FILES ${gzipped} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND tlh_doc_files ${gzipped})
endforeach()

# ---- copyright and changelog ----
# The copyright file is the licence in the machine-readable format: the text of LICENSE below
# its copyright line, each line indented, each empty line a lone ".".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE tlh_license)
string(FIND "${tlh_license}" "Permission is hereby granted" tlh_grant)
string(SUBSTRING "${tlh_license}" ${tlh_grant} -1 tlh_license)
string(STRIP "${tlh_license}" tlh_license)
string(REPLACE "\n\n" "\n.\n" tlh_license "${tlh_license}")
string(REPLACE "\n" "\n " TLH_LICENSE_PARAGRAPHS " ${tlh_license}")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
               ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
tlh_gzip_file(${CMAKE_BINARY_DIR}/packaging/changelog.Debian changelog)
list(APPEND tlh_doc_files ${changelog})
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${changelog} DESTINATION ${TLH_DOC_DIR})
add_custom_target(tlh_documentation ALL DEPENDS ${tlh_doc_files})
# The systemd user unit of `tallyholm serve`.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tallyholm-serve.service
        DESTINATION lib/systemd/user)
# What lintian is told of the package: it is not an upload to Debian.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME tallyholm)

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyholm)
set(CPACK_PACKAGE_VENDOR "The Tallyholm developers")
set(CPACK_PACKAGE_CONTACT "${TLH_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TLH_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TLH_PACKAGE_RELEASE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "golf score tracker for the terminal")
# Debian shows the description as it is: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Keeps golfers, courses and rounds hole by hole, with statistics, handicaps\n\
(classic and the World Handicap System index), graphs and reports on an\n\
80 x 25 terminal screen, with the keyboard and the mouse. Its data files are\n\
those of the MS-DOS program it continues.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
