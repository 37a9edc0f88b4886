# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop and a distribution
# need: the desktop entry and the AppStream metainfo are there and pass their validators,
# the manual pages are compressed, the copyright file and changelog and the metadata module
# are in place.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_VALIDATE=... -DAPPSTREAMCLI=... -DMETA_MODULE=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(desktop "${PREFIX}/share/applications/tessaly.desktop")
set(metainfo "${PREFIX}/share/metainfo/org.tessaly.tessaly.metainfo.xml")
foreach(path "${PREFIX}/bin/tessaly" "${PREFIX}/${META_MODULE}" "${desktop}" "${metainfo}" "${PREFIX}/share/tessaly/help.html"
             "${PREFIX}/share/man/man1/tessaly.1.gz" "${PREFIX}/share/man/man1/tessaly-cli.1.gz"
             "${PREFIX}/share/doc/tessaly/copyright" "${PREFIX}/share/doc/tessaly/changelog.gz"
             "${PREFIX}/share/kio/servicemenus/tessaly-rename.desktop"
             "${PREFIX}/share/bash-completion/completions/tessaly-cli"
             "${PREFIX}/share/zsh/site-functions/_tessaly-cli"
             "${PREFIX}/share/fish/vendor_completions.d/tessaly-cli.fish")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(READ "${desktop}" entry)
foreach(line "Exec=tessaly %F" "MimeType=inode/directory;")
    string(FIND "${entry}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the desktop entry lacks '${line}'")
    endif()
endforeach()
# Dolphin's "Rename with Tessaly" hands over every selected item, files and folders.
file(READ "${PREFIX}/share/kio/servicemenus/tessaly-rename.desktop" menu)
foreach(line "MimeType=all/all;" "Exec=tessaly %F")
    string(FIND "${menu}" "${line}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the service menu lacks '${line}'")
    endif()
endforeach()
# The Nautilus script is a program that each user links into the Scripts menu.
set(script "${PREFIX}/share/tessaly/nautilus/Rename with Tessaly")
if(NOT EXISTS "${script}" OR IS_DIRECTORY "${script}")
    message(FATAL_ERROR "not installed: ${script}")
endif()
file(STRINGS "${script}" last REGEX "^exec ")
execute_process(COMMAND test -x "${script}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT last STREQUAL "exec tessaly -- \"$@\"")
    message(FATAL_ERROR "the Nautilus script is not executable or does not start tessaly -- \"$@\": ${last}")
endif()

if(NOT DESKTOP_VALIDATE OR NOT APPSTREAMCLI)
    message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed (scripts/install-deps installs them)")
endif()
execute_process(COMMAND "${DESKTOP_VALIDATE}" "${desktop}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
# Clean down to the pedantic notes, which leave the validator's exit code at 0.
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${metainfo}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
# The project has no web address of its own, so the metainfo names none (no homepage,
# no screenshots): one is added here, and to this check, once it exists.
file(READ "${metainfo}" component)
if(component MATCHES "<url|<screenshot")
    message(FATAL_ERROR "the metainfo names an address")
endif()
file(REMOVE_RECURSE "${PREFIX}")
