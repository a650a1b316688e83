# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# The private headers of the toolkit's Wayland client, which the game's own
# title bar is built against. Configure looks for them and fetches nothing:
#   1. the system's, where the distribution ships them (qt6-wayland-private-dev
#      in Debian 12's backports and Debian 13; qt6-base-private-dev from
#      Qt 6.10, whose qt6-base builds the Wayland client);
#   2. else Debian's own qt6-wayland source of exactly the libqt6waylandclient6
#      installed, unpacked in KOLVARO_QT_WAYLAND_SOURCE (./dev fetches it with
#      tools/qt/debian-source; the Debian package build unpacks its component).
# KOLVARO_QT_WAYLAND_PRIVATE_HEADERS records which (system, source); without
# either it is empty, and the game builds with the toolkit's title bar.
include_guard(GLOBAL)

set(KOLVARO_QT_WAYLAND_SOURCE "" CACHE PATH
    "Debian's qt6-wayland source of the installed libqt6waylandclient6, unpacked (tools/qt/debian-source qt6-wayland)")

# The header every use needs; where it is, the others are.
set(_kolvaro_probe_header qwaylandabstractdecoration_p.h)

set(_kolvaro_headers "")
# Debian 12's qt6-wayland-dev names the private include folder that only
# qt6-wayland-private-dev installs: a try_compile against it fails to generate.
set(_kolvaro_private_folders_exist TRUE)
if(TARGET Qt6::WaylandClientPrivate)
    get_target_property(_kolvaro_folders Qt6::WaylandClientPrivate INTERFACE_INCLUDE_DIRECTORIES)
    foreach(_kolvaro_folder IN LISTS _kolvaro_folders)
        if(NOT _kolvaro_folder MATCHES "\\$<" AND NOT EXISTS "${_kolvaro_folder}")
            set(_kolvaro_private_folders_exist FALSE)
        endif()
    endforeach()
endif()
if(TARGET Qt6::WaylandClientPrivate AND _kolvaro_private_folders_exist)
    # Asked of the compiler, as the plugin will be built: from Qt 6.8 the
    # target's include folders are generator expressions, not plain paths.
    include(CheckIncludeFileCXX)
    set(CMAKE_REQUIRED_LIBRARIES Qt6::WaylandClientPrivate)
    check_include_file_cxx(QtWaylandClient/private/${_kolvaro_probe_header} KOLVARO_SYSTEM_QT_WAYLAND_PRIVATE_HEADERS)
    unset(CMAKE_REQUIRED_LIBRARIES)
    if(KOLVARO_SYSTEM_QT_WAYLAND_PRIVATE_HEADERS)
        set(_kolvaro_headers system)
    endif()
endif()

if(NOT _kolvaro_headers AND KOLVARO_QT_WAYLAND_SOURCE)
    set(_kolvaro_source ${KOLVARO_QT_WAYLAND_SOURCE})
    if(NOT EXISTS ${_kolvaro_source}/debian/changelog OR NOT EXISTS ${_kolvaro_source}/src/client/${_kolvaro_probe_header})
        message(FATAL_ERROR "KOLVARO_QT_WAYLAND_SOURCE (${_kolvaro_source}) is not an unpacked Debian qt6-wayland source")
    endif()
    # The source must be the one the installed library was built from.
    file(STRINGS ${_kolvaro_source}/debian/changelog _kolvaro_newest LIMIT_COUNT 1)
    string(REGEX MATCH "\\(([^)]+)\\)" _ "${_kolvaro_newest}")
    set(_kolvaro_source_version ${CMAKE_MATCH_1})
    execute_process(COMMAND dpkg-query -W -f=\${Version} libqt6waylandclient6
                    OUTPUT_VARIABLE _kolvaro_installed_version RESULT_VARIABLE _kolvaro_failed)
    if(_kolvaro_failed OR NOT _kolvaro_source_version STREQUAL _kolvaro_installed_version)
        message(FATAL_ERROR "The qt6-wayland source in ${_kolvaro_source} is version ${_kolvaro_source_version}, "
                            "the installed libqt6waylandclient6 '${_kolvaro_installed_version}': they must be the same")
    endif()
    set(_kolvaro_headers source)
elseif(_kolvaro_headers AND KOLVARO_QT_WAYLAND_SOURCE)
    message(STATUS "The toolkit's Wayland private headers are the system's; KOLVARO_QT_WAYLAND_SOURCE is not used")
endif()

set(KOLVARO_QT_WAYLAND_PRIVATE_HEADERS "${_kolvaro_headers}" CACHE INTERNAL
    "Where the private headers of Qt's Wayland client come from: system, source or nowhere (empty)")
if(NOT KOLVARO_QT_WAYLAND_PRIVATE_HEADERS)
    message(STATUS "No private headers of Qt's Wayland client: the game builds with the toolkit's title bar on Wayland; "
                   "for its own, install qt6-wayland-private-dev or give -DKOLVARO_QT_WAYLAND_SOURCE=$(tools/qt/debian-source qt6-wayland)")
endif()

# Gives `target` the headers named (file names in the client's private
# headers), as <QtWaylandClient/private/NAME>.
function(kolvaro_use_qt_wayland_private_headers target)
    if(KOLVARO_QT_WAYLAND_PRIVATE_HEADERS STREQUAL system)
        target_link_libraries(${target} PRIVATE Qt6::WaylandClientPrivate Qt6::CorePrivate)
        return()
    endif()
    if(NOT KOLVARO_QT_WAYLAND_PRIVATE_HEADERS STREQUAL source)
        message(FATAL_ERROR "No private headers of Qt's Wayland client for ${target}")
    endif()
    # Forwarding headers of its own, into the unpacked source.
    set(source ${KOLVARO_QT_WAYLAND_SOURCE})
    set(include_dir ${CMAKE_CURRENT_BINARY_DIR}/qt-wayland-private)
    foreach(header IN LISTS ARGN)
        if(NOT EXISTS ${source}/src/client/${header})
            message(FATAL_ERROR "No ${header} in ${source}/src/client")
        endif()
        file(CONFIGURE OUTPUT ${include_dir}/QtWaylandClient/private/${header}
             CONTENT "#include \"${source}/src/client/${header}\"\n")
    endforeach()
    target_include_directories(${target} SYSTEM PRIVATE ${include_dir})
    target_link_libraries(${target} PRIVATE Qt6::WaylandClient Qt6::CorePrivate)
endfunction()
