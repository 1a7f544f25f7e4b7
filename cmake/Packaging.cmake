# The Debian package, made with `cpack -G DEB` from a build tree. It always
# installs under /usr, whatever prefix the tree was configured with for
# `cmake --install`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvarzel-slang-dictionary)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kvarzel)
set(CPACK_PACKAGE_CONTACT "Kvarzel <bugs@kvarzel.ru>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian dictionary of computer slang")
# Lines of the long description stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[A desktop dictionary of Russian computer slang. Pick a section on the
on-screen Russian typewriter keyboard and its words appear in the text box.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kvarzel <bugs@kvarzel.ru>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps; the fonts the windows are drawn in
# are only opened at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-paratype")

include(CPack)
