# Lays out a working folder for trying the editor: the four tools as
# symbolic links to the built ones, and the example program, copied only
# when the folder has none yet so that edits made there are kept.
# Called with -DTOOLS_DIR=... -DEXAMPLE=... -DWORK_DIR=...
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(tool cobol.com dolink.bat dolinka.bat wlink.bat)
  file(CREATE_LINK "${TOOLS_DIR}/${tool}" "${WORK_DIR}/${tool}" SYMBOLIC)
endforeach()
get_filename_component(example_name "${EXAMPLE}" NAME)
if(NOT EXISTS "${WORK_DIR}/${example_name}")
  file(COPY "${EXAMPLE}" DESTINATION "${WORK_DIR}")
endif()
