# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install`
# puts under /usr. Its dependencies are read from the program's libraries. It needs no
# maintainer scripts: dpkg runs the triggers of shared-mime-info, desktop-file-utils,
# hicolor-icon-theme and man-db for the files it installs under share/mime/packages,
# share/applications, share/icons/hicolor and share/man, which rebuild their databases.
set(RQ_PACKAGE_MAINTAINER "Velmora Packaging <packages@velmora.example>" CACHE STRING
  "The maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadquiz2015)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "${RQ_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the UK driving theory test")
# The extended description: lines under 80 characters, as Debian shows them.
set(CPACK_PACKAGE_DESCRIPTION
  "Roadquiz 2015 helps you prepare for the multiple-choice part of the UK
driving licence theory test, for motorcycles (category A), cars (B),
lorries (C) and buses (D), in English, Polish or German: study the
questions and revise the ones you got wrong, sit timed mock tests of 50
questions, follow your progress in statistics and an archive of finished
tests, print or export the results, and read the highway code and the
road signs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RQ_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RQ_VENDOR_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a font at run time; Wayland sessions run it natively with Qt's
# Wayland plugin, else through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
