# The private headers of the toolkit's Wayland client, which Debian does not
# ship, taken from Debian's own qt6-wayland source of exactly the
# libqt6waylandclient6 installed: given unpacked in KOLVARO_QT_WAYLAND_SOURCE
# (the Debian package build does), or else fetched once into the user's cache
# by tools/qt/debian-source.
set(KOLVARO_QT_WAYLAND_SOURCE "" CACHE PATH
    "Debian's qt6-wayland source of the installed libqt6waylandclient6, unpacked (empty: fetched into the cache)")

# Gives `target` the headers named (file names in the source's src/client),
# as <QtWaylandClient/private/NAME>, through forwarding headers of its own.
function(kolvaro_use_qt_wayland_private_headers target)
    set(source ${KOLVARO_QT_WAYLAND_SOURCE})
    if(NOT source)
        execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/qt/debian-source qt6-wayland
                        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Debian's qt6-wayland source could not be fetched (tools/qt/debian-source)")
        endif()
    endif()

    # The source must be the one the installed library was built from.
    file(STRINGS ${source}/debian/changelog newest LIMIT_COUNT 1)
    string(REGEX MATCH "\\(([^)]+)\\)" _ "${newest}")
    set(source_version ${CMAKE_MATCH_1})
    execute_process(COMMAND dpkg-query -W -f=\${Version} libqt6waylandclient6
                    OUTPUT_VARIABLE installed_version RESULT_VARIABLE failed)
    if(failed OR NOT source_version STREQUAL installed_version)
        message(FATAL_ERROR "The qt6-wayland source in ${source} is version ${source_version}, "
                            "the installed libqt6waylandclient6 '${installed_version}': they must be the same")
    endif()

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
