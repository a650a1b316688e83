# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening for every build that is not a sanitizer build:
# position-independent executable, full RELRO with immediate binding (ELF
# only), stack protector, fortified libc calls and control-flow protection.
# Not in the browser: WebAssembly keeps code apart from memory and checks
# every call's target itself, and its linker knows none of these.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

if(NOT KOLVARO_SANITIZE AND NOT KOLVARO_WEB)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)

    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # _FORTIFY_SOURCE only works with the optimiser on.
    add_compile_options(-U_FORTIFY_SOURCE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "KOLVARO_HAS${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            add_compile_options(${flag})
        endif()
    endforeach()
    if(WIN32)
        # MinGW's stack protector and fortified calls live in libssp; the
        # linker marks the executable for ASLR and DEP by itself.
        add_link_options(-fstack-protector-strong)
    else()
        add_link_options(-Wl,-z,relro -Wl,-z,now)
    endif()
endif()
