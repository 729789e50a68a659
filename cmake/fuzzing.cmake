# kit_fuzzer(NAME SOURCES... LIBS... SEEDS dir... [MAX_LEN n]): a libFuzzer target
# NAME_fuzzer built with clang (libFuzzer, AddressSanitizer, UBSan) from the
# given sources and the libraries' own source lists, outside ALL
# (`cmake --build . --target NAME_fuzzer`), and its bounded run, the test
# NAME_fuzz_bounded with the label "fuzz", which ./test runs as a step of
# its own after the other tests (KIT_FUZZ_SECONDS, default 40). New inputs
# go to a corpus in the build tree; the seed folders are only read. A fixed
# seed makes the bounded run on a fresh build repeat itself. MAX_LEN caps the
# inputs' size (a few large seeds would otherwise raise it for every input
# and slow the run down).
function(kit_fuzzer name)
  cmake_parse_arguments(KF "" "MAX_LEN" "SOURCES;LIBS;SEEDS;INCLUDES" ${ARGN})
  find_program(KIT_CLANGXX clang++)
  if(NOT KIT_CLANGXX)
    return()
  endif()
  set(sources ${KF_SOURCES})
  set(includes)
  foreach(lib ${KF_LIBS})
    get_target_property(lib_dir ${lib} SOURCE_DIR)
    get_target_property(lib_sources ${lib} SOURCES)
    foreach(source ${lib_sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${lib_dir}/${source})
      endif()
      list(APPEND sources ${source})
    endforeach()
    get_target_property(lib_includes ${lib} INCLUDE_DIRECTORIES)
    list(APPEND includes ${lib_includes})
  endforeach()
  foreach(lib ${KF_INCLUDES})
    get_target_property(lib_includes ${lib} INCLUDE_DIRECTORIES)
    list(APPEND includes ${lib_includes})
  endforeach()
  list(REMOVE_DUPLICATES includes)
  list(TRANSFORM includes PREPEND -I)
  set(fuzzer ${CMAKE_CURRENT_BINARY_DIR}/${name}_fuzz)
  add_custom_command(OUTPUT ${fuzzer}
      COMMAND ${KIT_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined ${includes} ${sources} -o ${fuzzer}
      DEPENDS ${sources}
      COMMAND_EXPAND_LISTS
      COMMENT "Building the ${name} fuzzer with clang")
  add_custom_target(${name}_fuzzer DEPENDS ${fuzzer})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(seeds)
  foreach(dir ${KF_SEEDS})
    string(APPEND seeds " '${dir}'")
  endforeach()
  set(max_len)
  if(KF_MAX_LEN)
    set(max_len " -max_len=${KF_MAX_LEN}")
  endif()
  add_test(NAME ${name}_fuzz_bounded
      COMMAND sh -c "[ -x '${fuzzer}' ] || { echo 'the fuzzer is built by ./test (or the target ${name}_fuzzer)'; exit 77; }; exec env ASAN_OPTIONS=detect_leaks=0 '${fuzzer}' -seed=1 -max_total_time=$\{KIT_FUZZ_SECONDS:-40} -timeout=10 -rss_limit_mb=1024${max_len} '${corpus}'${seeds}")
  # Not built (it is outside ALL): the run is skipped, not failed.
  set_tests_properties(${name}_fuzz_bounded PROPERTIES LABELS fuzz TIMEOUT 900 SKIP_RETURN_CODE 77)
endfunction()
