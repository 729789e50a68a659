# Lays out the Windows work folder: copies of the programs and the batch
# files (renewed when they change), and the example program, copied only
# when the folder has none yet so that edits made there are kept.
# Called with -DPROGRAMS=... -DBATCH_FILES=... -DEXAMPLE=... -DWORK_DIR=...
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(file ${PROGRAMS} ${BATCH_FILES})
  get_filename_component(name "${file}" NAME)
  file(COPY_FILE "${file}" "${WORK_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
get_filename_component(example_name "${EXAMPLE}" NAME)
if(NOT EXISTS "${WORK_DIR}/${example_name}")
  file(COPY "${EXAMPLE}" DESTINATION "${WORK_DIR}")
endif()
