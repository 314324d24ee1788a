# The Debian package (cpack -G DEB in the build folder, or scripts/package.sh). The libraries the
# programs link are found by dpkg-shlibdeps; the packages below are what they load at run time.
set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR "Halcyra")
set(CPACK_PACKAGE_CONTACT "Halcyra <varnel@halcyra.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "notebook for fiction writers")
# Lines of the long description stay under 80 characters (lintian).
set(CPACK_PACKAGE_DESCRIPTION
    "Varnel keeps a story as a tree of articles (scenes, plot lines, characters,\n\
places), each with a rich-text page, a grid page and an image page, with story\n\
templates, paragraph styles, a spell checker, a thesaurus, compiled manuscripts\n\
and import and export of documents and folder trees.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://halcyra.invalid/varnel")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the window system plug-ins, the SVG and
# image readers, and the thesaurus data.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, qt6-image-formats-plugins, mythes-en-us")
# Qt's own texts (standard buttons, file dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
