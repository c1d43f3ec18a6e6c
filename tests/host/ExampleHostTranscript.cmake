# Runs the host guide's example and compares what it prints with the one
# transcript of it that docs/host-guide.md shows, where the tools' tests,
# which do the same, are not built.
#   cmake -DPROGRAM=example [-DEMULATOR=wine] -DGUIDE=docs/host-guide.md
#         [-DSYSTEM_WINDOWS=ON] -P ExampleHostTranscript.cmake
# The guide shows the run on our headless platform. SYSTEM_WINDOWS expects
# what the system's own windows and controls show instead, each difference
# named below.
cmake_minimum_required(VERSION 3.24)

file(READ "${GUIDE}" guide)
set(start_line "$ build/bin/mmlkit_example_host\n")
string(FIND "${guide}" "${start_line}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${GUIDE} shows no run of the example")
endif()
string(LENGTH "${start_line}" start_length)
math(EXPR start "${start} + ${start_length}")
string(SUBSTRING "${guide}" ${start} -1 rest)
string(FIND "${rest}" "${start_line}" again)
if(NOT again EQUAL -1)
  message(FATAL_ERROR "${GUIDE} shows more than one run of the example")
endif()
string(FIND "${rest}" "```" end)
string(SUBSTRING "${rest}" 0 ${end} expected)
if(SYSTEM_WINDOWS)
  # What a window painted: only our platform records it.
  string(REGEX REPLACE " painted=[^\n]*" "" expected "${expected}")
  # The picker starts at the current date, ours at 1 January 2000.
  string(TIMESTAMP year "%Y")
  string(TIMESTAMP month "%m")
  string(TIMESTAMP day "%d")
  math(EXPR month "${month}")
  math(EXPR day "${day}")
  string(REPLACE "\"2000-1-1\"" "\"${year}-${month}-${day}\"" expected "${expected}")
  string(REPLACE "STARTDATE=2000&1&1" "STARTDATE=${year}&${month}&${day}" expected "${expected}")
  # The system's combo box hands WS_VSCROLL to its list and keeps none.
  string(REPLACE "ComboBox \"PARIS\" id=7 (150,40)-(460,60) style=0x50200003"
                 "ComboBox \"PARIS\" id=7 (150,40)-(460,60) style=0x50000003" expected "${expected}")
endif()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_VARIABLE output RESULT_VARIABLE result)
# A Windows program ends its lines in CR LF.
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the example ended with ${result}; it printed:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the example printed:\n${output}\nthe guide shows:\n${expected}")
endif()
message(STATUS "the example prints the guide's transcript")
