# Runs vellumark-sheet with ARGUMENTS in OUTPUT_FOLDER and checks its exit
# status against STATUS and, when EXPECTED names a file, its output against
# that file (line ends aside: the Windows console writes CR LF).
file(REMOVE_RECURSE ${OUTPUT_FOLDER})
file(MAKE_DIRECTORY ${OUTPUT_FOLDER})
execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGUMENTS}
  WORKING_DIRECTORY ${OUTPUT_FOLDER}
  RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Errors)
if(NOT Result STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${Result}, expected ${STATUS}\n${Output}${Errors}")
endif()
string(REPLACE "\r\n" "\n" Output "${Output}")
if(EXPECTED)
  file(READ ${EXPECTED} Wanted)
  if(NOT Output STREQUAL Wanted)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${Output}")
  endif()
elseif(STATUS EQUAL 0 AND ARGUMENTS MATCHES "^check;")
  # A good file is named as given, and said to be good.
  list(GET ARGUMENTS -1 Checked)
  if(NOT Output STREQUAL "${Checked}: no problems found.\n")
    message(FATAL_ERROR "a good file gave findings or no word:\n${Output}")
  endif()
endif()
if(ARGUMENTS MATCHES "-o;")
  file(READ ${OUTPUT_FOLDER}/sheet.html Page LIMIT 16)
  if(NOT Page STREQUAL "<!DOCTYPE html>\n")
    message(FATAL_ERROR "no page written: ${Page}")
  endif()
endif()
if(STATUS EQUAL 2 AND Errors STREQUAL "")
  message(FATAL_ERROR "status 2 without a word on standard error")
endif()
