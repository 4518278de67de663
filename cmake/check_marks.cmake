# Run by the mark_check target: the settings strings are read and written through the catalogue's
# entries (core/mark_catalogue.h), never by a position typed in the code.
# - Outside the files below, no source calls the positional readers (getmark, get2mark, getNmark,
#   markChar, markText) or the positional setMark (set, position, width, value).
# - Nowhere, those files included, does such a call take a position written as a number.
# Usage: cmake -DSOURCE_DIR=<src> -P check_marks.cmake
cmake_policy(VERSION 3.25)

# Files that take a position from outside the code: the store and its catalogue, the parameter
# console (the user types it), the script host (a site's program names it), the parameter screen's
# load and save (each control's position, from the catalogue). The sample company writer is
# listed while its settings table is being rewritten elsewhere.
set(POSITIONAL_FILES
  core/settings.h
  core/settings.cpp
  core/mark_catalogue.h
  core/mark_catalogue.cpp
  core/parameter_console.cpp
  framework/screens/screen_scripts.h
  framework/screens/screen_scripts.cpp
  admin/parameter_registry.cpp
  admin/system_parameters.cpp)
set(POSITIONAL_FOLDERS platform/script/)

set(reader "(getmark|get2mark|getNmark|markChar|markText)[ \t]*\\(")
# One argument: anything but a comma or parentheses, or one pair of parentheses with no comma in
# them at the top; a positional setMark has at least three.
set(argument "([^,()]|\\([^()]*\\))*")
set(positional_write "setMark[ \t]*\\(${argument},${argument},")
set(literal_first "(getmark|get2mark)[ \t]*\\([ \t]*[0-9]")
set(literal_second "(getNmark|markChar|setMark)[ \t]*\\([^,;]*,[ \t]*[0-9]")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  set(positional FALSE)
  if(source IN_LIST POSITIONAL_FILES)
    set(positional TRUE)
  endif()
  foreach(folder IN LISTS POSITIONAL_FOLDERS)
    string(FIND "${source}" "${folder}" at)
    if(at EQUAL 0)
      set(positional TRUE)
    endif()
  endforeach()
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "(getmark|get2mark|getNmark|markChar|markText|setMark)")
  foreach(line IN LISTS lines)
    # A comment may name a reader; a comment that holds a quote is left in, which only errs strict.
    string(REGEX REPLACE "//[^\"]*$" "" code "${line}")
    string(STRIP "${code}" stripped)
    if(stripped STREQUAL "" OR stripped MATCHES "^\\*")
      continue()
    endif()
    if(code MATCHES "${literal_first}" OR code MATCHES "${literal_second}")
      string(APPEND faults "  ${source}: a position written as a number: ${stripped}\n")
    elseif(NOT positional AND (code MATCHES "${reader}" OR code MATCHES "${positional_write}"
                               OR code MATCHES "setMark[ \t]*\\([ \t]*$"))
      string(APPEND faults "  ${source}: a settings string read or written by position: ${stripped}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Settings positions outside the catalogue (name a core::Mark entry instead):\n${faults}")
endif()
