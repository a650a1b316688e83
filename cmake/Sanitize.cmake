# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# -DKOLVARO_SANITIZE=ON builds everything, tests included, under AddressSanitizer
# (with LeakSanitizer) and UndefinedBehaviorSanitizer. `./dev test` runs the
# whole suite in such a build too, in build-sanitize/.
option(KOLVARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KOLVARO_SANITIZE)
    # Undefined behaviour stops the program like any other error, instead of a
    # line on stderr that a passing test would hide.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
