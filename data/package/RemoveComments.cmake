# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files, before it makes the package: takes the compilers'
# notes (the .comment sections) out of the programs and the metadata module, as Debian's
# own packaging tools do.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.so")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_TESSALY_OBJCOPY}" --remove-section=.comment "${program}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "objcopy failed on ${program}")
    endif()
endforeach()
