# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts a build carries inside it where the platform has none to offer
# (a browser): the two Liberation faces the design draws its words with, from
# Debian's Liberation 2 faces, each cut down to the Czech alphabet. Whole, the
# two faces were a tenth of the browser's download.
# fontTools' subsetter keeps every kept glyph's outline, hinting and kerning as
# they are, and the faces' names, metrics and Unicode ranges too, so that the
# toolkit finds and draws them exactly as the whole faces (the built-in fonts
# test compares every word the window can draw).

include_guard(GLOBAL)
# Debian 12 keeps the Liberation 2 faces in a folder of their own
# (fonts-liberation2, beside version 1 in fonts-liberation); from Debian 13
# fonts-liberation is version 2 and fonts-liberation2 an empty package that
# depends on it. The faces are the build machine's, also when cross-building
# for Windows or the browser.
find_path(KOLVARO_FONT_FOLDER LiberationSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "The folder of the Liberation 2 faces")
find_program(KOLVARO_PYFTSUBSET pyftsubset REQUIRED)

# Any Czech word, in both faces: so a new caption needs no change here, and
# the toolkit's automatic hinter, which measures a face by its own letters
# (the heights of x, o, H), finds them in a face that draws only digits too
# (printable ASCII, then the Czech letters with their accents, capital and small).
set(KOLVARO_BUILT_IN_CHARACTERS
    U+0020-007E U+00C1 U+00C9 U+00CD U+00D3 U+00DA U+00DD U+00E1 U+00E9 U+00ED U+00F3 U+00FA U+00FD
    U+010C-010F U+011A U+011B U+0147 U+0148 U+0158-0161 U+0164 U+0165 U+016E U+016F U+017D U+017E)

# Writes the faces into FOLDER and sets OUTPUT_VARIABLE to their paths.
function(kolvaro_built_in_fonts folder output_variable)
    list(JOIN KOLVARO_BUILT_IN_CHARACTERS "," unicodes)
    set(made)
    foreach(face LiberationSans-Bold LiberationSerif-Bold)
        set(output ${folder}/${face}.ttf)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            # FFTM is FontForge's record of when it wrote the face: no glyph needs it.
            COMMAND ${KOLVARO_PYFTSUBSET} ${KOLVARO_FONT_FOLDER}/${face}.ttf --unicodes=${unicodes}
                    --no-prune-unicode-ranges --legacy-kern --layout-features=* --notdef-outline
                    --drop-tables+=FFTM --output-file=${output}
            DEPENDS ${KOLVARO_FONT_FOLDER}/${face}.ttf ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "Cutting ${face} down to the Czech alphabet"
            VERBATIM)
        list(APPEND made ${output})
    endforeach()
    set(${output_variable} ${made} PARENT_SCOPE)
endfunction()
