# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the completion scripts of tessaly-cli for bash, zsh and fish into OUT.
# Run as: cmake -DCLI=path/to/tessaly-cli -DOUT=folder -P WriteCompletions.cmake
file(MAKE_DIRECTORY "${OUT}")
# A sanitizer build's program reports leaks at exit; the scripts are what matters here.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
foreach(pair "bash;tessaly-cli" "zsh;_tessaly-cli" "fish;tessaly-cli.fish")
    list(GET pair 0 shell)
    list(GET pair 1 name)
    execute_process(COMMAND "${CLI}" completion ${shell} OUTPUT_FILE "${OUT}/${name}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "tessaly-cli completion ${shell} failed (${rc})")
    endif()
endforeach()
