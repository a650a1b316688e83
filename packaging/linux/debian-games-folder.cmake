# Run by CPack on the staged files of the Debian package. Debian keeps games
# in /usr/games (policy 11.11), which every user's PATH holds; installs with
# `cmake --install` keep GNUInstallDirs' bin folder.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/${CPACK_KOLVARO_BINDIR}/kolvaro ${usr}/games/kolvaro)
file(GLOB left ${usr}/${CPACK_KOLVARO_BINDIR}/*)
if(NOT left)
    file(REMOVE_RECURSE ${usr}/${CPACK_KOLVARO_BINDIR})
endif()
