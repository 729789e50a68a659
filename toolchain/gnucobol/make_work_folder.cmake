# Lays out a working folder for trying the editor: copies of the four
# tools (renewed when they were rebuilt), and the example program, copied
# only when the folder has none yet so that edits made there are kept.
# Called with -DTOOLS_DIR=... -DEXAMPLE=... -DWORK_DIR=...
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(tool cobol.com dolink.bat dolinka.bat wlink.bat)
  if(IS_SYMLINK "${WORK_DIR}/${tool}")
    file(REMOVE "${WORK_DIR}/${tool}")
  endif()
  file(COPY_FILE "${TOOLS_DIR}/${tool}" "${WORK_DIR}/${tool}" ONLY_IF_DIFFERENT)
endforeach()
get_filename_component(example_name "${EXAMPLE}" NAME)
if(NOT EXISTS "${WORK_DIR}/${example_name}")
  file(COPY "${EXAMPLE}" DESTINATION "${WORK_DIR}")
endif()
