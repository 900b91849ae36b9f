# glimmora_library(NAME DEPS ...): a static library of every .cpp under the calling folder. A
# file web/X.cpp is the browser's own version of X.cpp (same header): the browser build takes it
# instead of X.cpp, the native build leaves it out. The build refuses an include of a game folder that is not the library's own nor one of its
# dependencies (direct or through other game libraries), and any include of app/; engine
# libraries depend on no game folder, so they may include none.
function(glimmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()  # a module folder that holds no code yet
  endif()
  file(GLOB web_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp")
  foreach(web_src IN LISTS web_srcs)
    get_filename_component(file_name "${web_src}" NAME)
    if(EMSCRIPTEN)
      list(REMOVE_ITEM srcs "${CMAKE_CURRENT_SOURCE_DIR}/${file_name}")
    else()
      list(REMOVE_ITEM srcs "${web_src}")
    endif()
  endforeach()
  add_library(${name} STATIC ${srcs})
  set_property(GLOBAL APPEND PROPERTY GLIMMORA_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC glimmora_options ${ARG_DEPS})
  glimmora_check_includes(${name} "${ARG_DEPS}")
endfunction()

# glimmora_check_includes(NAME DEPS): before NAME compiles, and again whenever one of its files
# changes, cmake/CheckIncludes.cmake checks the includes of its folder. The game folders a
# library may include are recorded on it (GLIMMORA_GAME_FOLDERS) for the libraries above it, so
# a dependency must be declared before the libraries that list it.
function(glimmora_check_includes name deps)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(allowed "")
  foreach(dep IN LISTS deps)
    if(TARGET ${dep})
      get_property(below TARGET ${dep} PROPERTY GLIMMORA_GAME_FOLDERS)
      list(APPEND allowed ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set(own "")
  if(folder MATCHES "^game/")
    set(own "${folder}")
  endif()
  set_property(TARGET ${name} PROPERTY GLIMMORA_GAME_FOLDERS ${own} ${allowed})

  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(JOIN allowed "," allowed_arg)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.includes")
  set(script "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}" "-DFOLDER=${folder}" "-DALLOWED=${allowed_arg}"
      "-DSTAMP=${stamp}" -P "${script}"
    DEPENDS ${files} "${script}"
    COMMENT "Checking the includes of ${folder}")
  add_custom_target(${name}_includes DEPENDS "${stamp}")
  add_dependencies(${name} ${name}_includes)
endfunction()

# glimmora_tests(NAME DEPS ...): one GoogleTest executable of every .cpp under the calling
# folder, each test registered with CTest.
function(glimmora_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE glimmora_options glimmora_testkit ${ARG_DEPS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GLIMMORA_CONTENT_DIR=${GLIMMORA_CONTENT_DIR}")
  # Discovered tests take one environment entry only: tests that need the baked pictures are
  # given the folder as a compile definition and install their own loader.
  if(TARGET glimmora_content)
    add_dependencies(${name} glimmora_content)
  endif()
endfunction()

# glimmora_add_subfolders(): add every direct subfolder of the calling folder that has a
# CMakeLists.txt, so a new module needs no edit here.
function(glimmora_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
